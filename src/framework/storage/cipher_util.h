// The game's ciphers on text, with the keys that ship in its data. All of them throw CipherError on foreign input.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/cipher.h"
#include "framework/common/uses_engine.h"

namespace framework {

struct KeyAsset {
    // From the built-in data alone: a download can never replace a key. Throws ContentError when it is missing.
    static const KeyAsset& Load(std::string_view name);

    std::string key, iv;
};

struct AESKey {
    static constexpr std::string_view DEFAULT_NAME = "AESKey";
    static const KeyAsset& Default() { return KeyAsset::Load(DEFAULT_NAME); }
};

struct DESKey {
    static constexpr std::string_view DEFAULT_NAME = "DESKey";
    static const KeyAsset& Default() { return KeyAsset::Load(DEFAULT_NAME); }
};

// The cipher text is Base64.
class AESUtil {
public:
    static std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv);
    static std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv);
    static std::string DefaultEncrypt(std::string_view text);
    static std::string DefaultDecrypt(std::string_view text);
};

// The cipher text is Base64. For raw bytes there are the engine's DesEncrypt and DesDecrypt.
class DESUtil {
public:
    static std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv);
    static std::string Decrypt(std::string_view text, std::string_view key, std::string_view iv);
    static std::string DefaultEncrypt(std::string_view text);
    static std::string DefaultDecrypt(std::string_view text);
};

class MD5Util {
public:
    static std::string GetMD5(std::string_view bytes) { return Md5Hex(bytes); }
    // Throws std::runtime_error when the file cannot be read.
    static std::string GetMD5ForFile(const std::filesystem::path& filePath);
    static bool EqualIgnoreCase(std::string_view a, std::string_view b);
};

}  // namespace framework
