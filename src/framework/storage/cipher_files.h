// Whole files and form fields in the game's ciphers. A file that cannot be read or written throws std::runtime_error,
// and one that is not cipher text CipherError.
#pragma once

#include "engine/net/encoding.h"
#include "framework/storage/cipher_util.h"

namespace framework {

// Text and bytes alike are stored as Base64.
class AESFileUtil {
public:
    using Path = const std::filesystem::path&;
    using Text = std::string_view;

    static std::string ReadAllText(Path path, Text key, Text iv);
    static void WriteAllText(Path path, Text text, Text key, Text iv);
    static std::string ReadAllBytes(Path path, Text key, Text iv) { return ReadAllText(path, key, iv); }
    static void WriteAllBytes(Path path, Text bytes, Text key, Text iv) { WriteAllText(path, bytes, key, iv); }
};

// Text is stored as Base64, and bytes as they leave the cipher.
class DESFileUtil {
public:
    using Path = const std::filesystem::path&;
    using Text = std::string_view;

    static std::string ReadAllText(Path path, Text key, Text iv);
    static void WriteAllText(Path path, Text text, Text key, Text iv);
    static std::string ReadAllBytes(Path path, Text key, Text iv);
    static void WriteAllBytes(Path path, Text bytes, Text key, Text iv);

    // With the game's own key.
    static std::string DefaultRead(Path path);
    static void DefaultWrite(Path path, Text text);
    static void DefaultEncrypt(Path path, Path target);
    static void DefaultDecrypt(Path path, Path target);
};

// With the game's own AES key: the value alone, or the name too.
void AddEncryptedValue(FormFields& form, std::string name, std::string_view value);
void AddEncryptedField(FormFields& form, std::string_view name, std::string_view value);

}  // namespace framework
