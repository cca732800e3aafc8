// The ciphers, digest and text encoding of saved entries and the build configuration. Strings here hold raw bytes.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A key of the wrong length, or input that is not what the matching encoder writes.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// AES-CBC with a key of 16, 24 or 32 bytes. The last block is filled with zeros, and deciphering drops every zero
// at the end.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// DES-CBC with PKCS #7 padding.
std::string DesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string DesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// 32 lowercase hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

// The standard alphabet with "=" fill. Decoding skips white space.
std::string Base64Encode(std::string_view bytes);
std::string Base64Decode(std::string_view text);

}  // namespace engine
