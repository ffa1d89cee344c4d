/*
 * Makes a directory with a unique name in the system's temporary folder, and removes it when the
 * object goes.
 */
#include "platform/host/TemporaryDirectory.h"

#include "platform/storage/Files.h"

#include <cstdlib>
#include <filesystem>

TemporaryDirectory::TemporaryDirectory() : path(std::filesystem::temp_directory_path() / "valdrost-XXXXXX") {
    // `mkdtemp` writes the unique ending over the X's in place, so `path` then holds the real
    // name.
    if (!mkdtemp(path.data())) throw StorageError("cannot make the directory " + path);
}

TemporaryDirectory::~TemporaryDirectory() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
