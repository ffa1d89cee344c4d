#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// A file that cannot be read or written, or stored data that makes no sense.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file that is there but that the system will not let the game open or read: no permission, an I/O error, a
/// folder in its place. Nothing is known of its bytes, so it is neither damaged nor to be replaced.
class UnreadableFile : public StorageError {
public:
    using StorageError::StorageError;
};

/// Whole files. Every failure is a `StorageError`.
namespace Files {

/// Far beyond anything the game writes; a larger file is a read failure.
inline constexpr std::size_t kLargestFile = 8 << 20;

enum class Access { Usual, OwnerOnly };

/// False only when there is certainly nothing of that name.
bool Exists(const std::string& path);
/// Throws `UnreadableFile` when the system refuses, and a plain `StorageError` for a file too large to be one of ours.
std::string Read(const std::string& path);

/// Atomic and durable: whenever the process dies, the file holds either its old bytes or all of the new.
void Write(const std::string& path, std::string_view bytes, Access access = Access::Usual);

/// Moves a damaged file to a name beside it that nothing else has, and returns that name.
std::string SetAside(const std::string& path);
/// Writes `bytes`, what was read from `path`, under such a name, and returns it; `path` stays as it is.
std::string KeepCopy(const std::string& path, std::string_view bytes, Access access = Access::Usual);

}  // namespace Files
