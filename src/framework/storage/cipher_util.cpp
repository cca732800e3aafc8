/*
 * Turns text into Base64 cipher text and back, with a key given by the caller or with one loaded
 * from the game's resources. Encrypting applies the cipher and then Base64; decrypting undoes them
 * in the opposite order. The Default methods fetch their key through KeyAsset::Load, which reads
 * the file on first use and afterwards answers from a per-run cache.
 */
#include "framework/storage/cipher_util.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/per_run.h"
#include "engine/storage/files.h"
#include "framework/common/number_text.h"
#include "framework/json/json.h"

namespace framework {

const KeyAsset& KeyAsset::Load(std::string_view name) {
    auto& loaded = PerRun<StringMap<KeyAsset>>();
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

    // A file that cannot be read counts as empty text, so it reaches the same check below as a
    // file without a key or iv.
    const JObject fields =
        JObject::OptParse(ReadFile(Assets::Folder() / fmt::format("resources/{}.txt", name)).value_or(""));
    KeyAsset asset{fields["key"].OptString(), fields["iv"].OptString()};
    // Thrown before the asset is stored, so a failed load is not remembered and the next call
    // reads the file again.
    if (asset.key.empty() || asset.iv.empty()) throw ContentError(fmt::format("There is no key asset \"{}\"", name));
    return loaded.emplace(name, std::move(asset)).first->second;
}

std::string AESUtil::Encrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return Base64Encode(AesEncrypt(data, key, iv));
}
std::string AESUtil::Decrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return AesDecrypt(Base64Decode(data), key, iv);
}
std::string AESUtil::DefaultEncrypt(std::string_view text) {
    return Encrypt(text, AESKey::Default().key, AESKey::Default().iv);
}
std::string AESUtil::DefaultDecrypt(std::string_view text) {
    return Decrypt(text, AESKey::Default().key, AESKey::Default().iv);
}

std::string DESUtil::Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
    return Base64Encode(DesEncrypt(text, key, iv));
}
std::string DESUtil::Decrypt(std::string_view text, std::string_view key, std::string_view iv) {
    return DesDecrypt(Base64Decode(text), key, iv);
}
std::string DESUtil::DefaultEncrypt(std::string_view text) {
    return Encrypt(text, DESKey::Default().key, DESKey::Default().iv);
}
std::string DESUtil::DefaultDecrypt(std::string_view text) {
    return Decrypt(text, DESKey::Default().key, DESKey::Default().iv);
}

std::string MD5Util::GetMD5ForFile(const std::filesystem::path& filePath) {
    const std::optional<std::string> bytes = ReadFile(filePath);
    if (!bytes) throw std::runtime_error("Cannot read " + filePath.string());
    return GetMD5(*bytes);
}

// The qualifier is needed: unqualified, the name would find this method itself and call it without
// end.
bool MD5Util::EqualIgnoreCase(std::string_view a, std::string_view b) {
    return framework::EqualIgnoreCase(a, b);
}

}  // namespace framework
