/*
 * Reads, finds and lists files below the root, and reports failures under the relative path that
 * the caller gave.
 */
#include "platform/storage/ContentFolder.h"

#include "platform/storage/Files.h"

#include <filesystem>

std::string ContentFolder::ReadText(const std::string& path) const {
    try {
        return Files::Read(FullPath(path));
    } catch (const StorageError& error) {
        throw ContentError(path + ": " + error.what());
    }
}

bool ContentFolder::Has(const std::string& path) const { return Files::Exists(FullPath(path)); }

std::vector<std::string> ContentFolder::List(const std::string& directory, std::string_view extension) const {
    std::error_code error;
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(FullPath(directory), error)) {
        const std::filesystem::path name = entry.path().filename();
        if (name.string().ends_with(extension)) paths.push_back((directory / name).generic_string());
    }
    // When the directory cannot be opened, the loop runs zero times and the error is reported
    // here.
    if (error) throw ContentError(directory + ": " + error.message());
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}
