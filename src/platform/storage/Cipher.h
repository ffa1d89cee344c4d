#pragma once

#include <string>
#include <string_view>

/// Byte strings in, byte strings out. Every failure is a `StorageError`.
namespace Cipher {

/// Of the key, the initialisation vector and a block.
inline constexpr std::size_t kBlockSize = 16;

/// AES-128 in CBC mode with PKCS7 padding.
std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string Decrypt(std::string_view enciphered, std::string_view key, std::string_view iv);

std::string SecureRandomBytes(std::size_t count);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

}  // namespace Cipher
