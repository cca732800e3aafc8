#include <openssl/evp.h>

#include <memory>

#include "framework/json/json.h"
#include "stages.h"

namespace bake {
namespace {

constexpr size_t DesBlockSize = 8;

const unsigned char* Bytes(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string ReadKeyField(const fs::path& file, const std::string& field) {
    const std::optional<std::string> value = framework::JObject::OptParse(ReadFile(file))[field].GetString();
    if (!value || value->size() != DesBlockSize) {
        throw ContentError({file}, "\"" + field + "\" must be a text of eight letters");
    }
    return *value;
}

std::vector<unsigned char> EncipherDes(const std::string& plain, const std::string& key, const std::string& iv) {
    // Triple DES with one key three times is single DES, without OpenSSL's legacy provider.
    const std::string tripleKey = key + key + key;
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::vector<unsigned char> result(plain.size() + DesBlockSize);
    int body = 0;
    int tail = 0;
    if (!EVP_EncryptInit_ex(cipher.get(), EVP_des_ede3_cbc(), nullptr, Bytes(tripleKey), Bytes(iv)) ||
        !EVP_EncryptUpdate(cipher.get(), result.data(), &body, Bytes(plain), static_cast<int>(plain.size())) ||
        !EVP_EncryptFinal_ex(cipher.get(), result.data() + body, &tail)) {
        throw std::runtime_error("cannot encipher the configuration");
    }
    result.resize(body + tail);
    return result;
}

std::string ToBase64(const std::vector<unsigned char>& bytes) {
    std::vector<unsigned char> text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

}  // namespace

void BakeConfiguration(Context& context, const fs::path& folder) {
    const fs::path keys = context.source / "tables/DESKey.json";
    for (const fs::path& file : ListFiles(folder, ".json")) {
        context.problems.Guard({file}, [&] {
            const auto cipherText = EncipherDes(ReadFile(file), ReadKeyField(keys, "key"), ReadKeyField(keys, "iv"));
            context.output.Write("resources" / file.filename().replace_extension(".txt"), ToBase64(cipherText));
        });
    }
}

}  // namespace bake
