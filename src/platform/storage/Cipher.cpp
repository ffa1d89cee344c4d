/*
 * Enciphers, deciphers, draws random bytes and converts Base64 through OpenSSL. Both directions of
 * the cipher share `Transform` and differ only in a flag. The cipher and Base64 functions write
 * into a buffer of ample size, then cut it to the length that OpenSSL reports.
 */
#include "platform/storage/Cipher.h"

#include "platform/storage/Files.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace Cipher {
namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string Transform(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
    // OpenSSL gets the key and the vector as bare pointers and reads 16 bytes from each, so the
    // sizes must be checked here.
    if (key.size() != kBlockSize || iv.size() != kBlockSize) throw StorageError("the key material has the wrong size");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context{EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free};
    // Padding adds 1 to 16 bytes: 16 bytes of input become 32.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0, tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(iv), encrypt) ||
        !EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), int(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail)) {
        throw StorageError(encrypt ? "cannot encipher" : "cannot decipher: wrong key or damaged data");
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Transform(plain, key, iv, true);
}

std::string Decrypt(std::string_view enciphered, std::string_view key, std::string_view iv) {
    return Transform(enciphered, key, iv, false);
}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // A failure may be 0 or negative, so only 1 counts as success.
    if (RAND_bytes(Buffer(bytes), int(count)) != 1) throw StorageError("no secure random bytes to be had");
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    // The extra byte is for the terminating zero that OpenSSL writes: 4 bytes give 8 characters
    // and need room for 9. The returned length leaves the zero out.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), int(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size() / 4 * 3 + 3, '\0');
    // The decoder counts the padding as bytes.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // "TQ==" decodes to 3 bytes, less 2 for padding, so 1 remains. An error is -1 and stays
    // negative after the subtraction.
    const int count = EVP_DecodeBlock(Buffer(bytes), Bytes(text), int(text.size())) - padding;
    if (count < 0) throw StorageError("not valid Base64");
    bytes.resize(count);
    return bytes;
}

}  // namespace Cipher
