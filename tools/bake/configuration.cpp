/*
 * Encrypts the JSON files of a folder with DES, under a key and IV read from a table among the
 * sources, and writes each result as Base64 text.
 */
#include "engine/storage/cipher.h"
#include "framework/json/json.h"
#include "stages.h"

namespace bake {
namespace {

constexpr size_t DesBlockSize = 8;

std::string ReadKeyField(const fs::path& file, const std::string& field) {
    const std::optional<std::string> value = framework::JObject::OptParse(ReadFile(file))[field].GetString();
    if (!value || value->size() != DesBlockSize) {
        throw ContentError({file}, "\"" + field + "\" must be a text of eight letters");
    }
    return *value;
}

}  // namespace

void BakeConfiguration(Context& context, const fs::path& folder) {
    const fs::path keys = context.source / "tables/DESKey.json";
    for (const fs::path& file : ListFiles(folder, ".json")) {
        context.problems.Guard({file}, [&] {
            const std::string cipherText =
                engine::DesEncrypt(ReadFile(file), ReadKeyField(keys, "key"), ReadKeyField(keys, "iv"));
            // Folders below the given one drop out of the name, so a/x.json and b/x.json both
            // claim resources/x.txt and the second one throws.
            context.output.Write("resources" / file.filename().replace_extension(".txt"),
                                 engine::Base64Encode(cipherText));
        });
    }
}

}  // namespace bake
