/*
 * Reads and writes whole files with POSIX calls, reporting failures as exceptions that name the
 * path and the system's reason. New bytes go to a temporary file beside the target, are flushed,
 * and only then renamed over it, so a failure on the way leaves the target untouched. Failing to
 * open or read throws `UnreadableFile`, which callers must catch before its base `StorageError`.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Files {
namespace {

// Reads `errno`, so it must run straight after the failed call, before another call can change it.
std::string Failure(std::string_view action, const std::string& path) {
    return fmt::format("cannot {} {}: {}", action, path, std::strerror(errno));
}

[[noreturn]] void Fail(std::string_view action, const std::string& path) { throw StorageError(Failure(action, path)); }

[[noreturn]] void Refuse(std::string_view action, const std::string& path) {
    throw UnreadableFile(Failure(action, path));
}

class Descriptor {
public:
    Descriptor(const std::string& path, int flags, mode_t mode = 0) : fd(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    ~Descriptor() {
        if (IsOpen()) close(fd);
    }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return fd >= 0; }

    const int fd;
};

void WriteNew(const std::string& path, std::string_view bytes, Access access) {
    // Left over from a process that was killed while it wrote.
    unlink(path.c_str());
    // The mode is set at creation, so an owner-only file is never open to others, even while it is
    // being written.
    const Descriptor file{path, O_WRONLY | O_CREAT | O_EXCL, access == Access::OwnerOnly ? 0600u : 0644u};
    if (!file.IsOpen()) Fail("create", path);
    while (!bytes.empty()) {
        const ssize_t written = write(file.fd, bytes.data(), bytes.size());
        // An interrupted write goes round again with the same bytes; a partial one drops only what
        // was written.
        if (written < 0 && errno != EINTR) Fail("write", path);
        if (written > 0) bytes.remove_prefix(std::size_t(written));
    }
    // Must come before the rename, or a power cut could leave the new name on missing contents.
    if (fsync(file.fd) != 0) Fail("flush", path);
}

/// Makes a rename last. Some file systems refuse, and the rename has happened all the same.
void SyncDirectoryOf(const std::string& path) {
    // "/data/keys.json" gives "/data/."; a path without a slash gives ".", because `npos + 1`
    // wraps to 0.
    const Descriptor directory{path.substr(0, path.rfind('/') + 1) + ".", O_RDONLY | O_DIRECTORY};
    if (directory.IsOpen()) fsync(directory.fd);
}

}  // namespace

bool Exists(const std::string& path) {
    struct stat status {};
    // An entry that cannot be examined counts as present, so its name is not taken for free.
    return lstat(path.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::string Read(const std::string& path) {
    // Without `O_NONBLOCK`, opening a pipe that has no writer would hang.
    const Descriptor file{path, O_RDONLY | O_NONBLOCK};
    if (!file.IsOpen()) Refuse("open", path);
    std::string bytes;
    char block[16384];
    while (const ssize_t count = read(file.fd, block, sizeof block)) {
        if (count < 0 && errno != EINTR) Refuse("read", path);
        if (count > 0) bytes.append(block, std::size_t(count));
        // Checked after each block, so an oversized file stops the loop early; exactly
        // `kLargestFile` bytes still pass.
        if (bytes.size() > kLargestFile) throw StorageError(path + " is too large");
    }
    return bytes;
}

void Write(const std::string& path, std::string_view bytes, Access access) {
    // In the same folder, since a rename cannot cross file systems.
    const std::string temporary = path + ".tmp";
    try {
        WriteNew(temporary, bytes, access);
        if (std::rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (const StorageError&) {
        unlink(temporary.c_str());
        throw;
    }
    SyncDirectoryOf(path);
}

namespace {

std::string FreeNameBeside(const std::string& path) {
    constexpr int kMostCopies = 10000;
    for (int copy = 1; copy <= kMostCopies; ++copy) {
        std::string aside = fmt::format("{}.damaged-{}", path, copy);
        if (!Exists(aside)) return aside;
    }
    throw StorageError("no name is left to set aside " + path);
}

}  // namespace

std::string SetAside(const std::string& path) {
    std::string aside = FreeNameBeside(path);
    // A rename replaces whatever holds the new name, hence the search for a free one first.
    if (std::rename(path.c_str(), aside.c_str()) != 0) Fail("set aside", path);
    SyncDirectoryOf(path);
    return aside;
}

std::string KeepCopy(const std::string& path, std::string_view bytes, Access access) {
    std::string aside = FreeNameBeside(path);
    Write(aside, bytes, access);
    return aside;
}

}  // namespace Files
