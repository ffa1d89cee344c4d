#pragma once

#include <sys/resource.h>

#include <cstddef>

/// While it lives, no file of this process may grow past `bytes`: a disk that is full for larger files only. The
/// system's signal for a write beyond it is left to the game, which must ignore it and see the write fail with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes) {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{bytes, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &usual); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit usual{};
};
