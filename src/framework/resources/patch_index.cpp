/*
 * Converts patch lists from and to JSON, and finds, records and addresses single patches. The same
 * PatchIndex type holds a server's offer and the local record of what was fetched. In both, a
 * patch with an empty MD5 stands for a file to delete.
 */
#include "framework/resources/patch_index.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/net/encoding.h"

namespace framework {

bool Patch::HasSafeName() const {
    constexpr std::string_view Reserved[] = {"", ".", "..", PatchIndex::INDEX_FILE_NAME};
    // The length is given because the literal contains a NUL, where a plain conversion from a C
    // string would stop. The three characters are the slash, the backslash and the NUL.
    constexpr std::string_view Separators("/\\\0", 3);
    return std::ranges::count(Reserved, Name) == 0 && Name.find_first_of(Separators) == std::string::npos;
}

PatchIndex PatchIndex::FromJson(const JObject& data, int versionCode) {
    PatchIndex index{.Version = data["Version"].OptInt(versionCode),
                     .PatchVersion = data["PatchVersion"].OptInt(),
                     .PatchBaseURL = data["URL"].OptString(),
                     .PatchInfo = data["Info"].OptString()};
    for (const JToken& member : data["Patches"].OptObject()) {
        const JObject patch = member.OptObject();
        index.Patches.push_back(
            {member.Name(), patch["Version"].OptInt(), patch["Size"].OptFloat(), patch["MD5"].OptString()});
    }
    return index;
}

JObject PatchIndex::ToJson() const {
    JObject patches;
    for (const Patch& patch : Patches) {
        patches.Set(patch.Name, JObject{{"Version", patch.Version}, {"Size", patch.Size}, {"MD5", patch.MD5}});
    }
    return {{"Version", Version}, {"PatchVersion", PatchVersion}, {"PatchBaseURL", PatchBaseURL}, {"Patches", patches}};
}

float PatchIndex::TotalPatchSize() const {
    float total = 0;
    for (const Patch& patch : Patches) {
        // A deletion transfers nothing, so its size is left out.
        if (!patch.NeedDelete()) total += patch.Size;
    }
    return total;
}

const Patch* PatchIndex::Find(std::string_view name) const {
    const auto found = std::ranges::find(Patches, name, &Patch::Name);
    return found == Patches.end() ? nullptr : &*found;
}

// Overwrites the entry of the same name in place, or appends one, so recording a patch again adds
// no duplicate. A deletion is recorded too, as an entry with an empty MD5.
void PatchIndex::Record(const Patch& patch) {
    const auto found = std::ranges::find(Patches, patch.Name, &Patch::Name);
    (found == Patches.end() ? Patches.emplace_back() : *found) = patch;
}

std::string PatchIndex::AddressOf(const Patch& patch) const {
    // The name is encoded before it goes in. With "x/{0}-{1}", the patch "a b" of version 3 gives
    // "x/a%20b-3".
    const std::string named = engine::ReplaceAll(PatchBaseURL, "{0}", engine::PercentEncode(patch.Name));
    return engine::ReplaceAll(named, "{1}", std::to_string(patch.Version));
}

MainPakIndex MainPakIndex::FromJson(const JObject& data, int versionCode) {
    return {data["Version"].OptInt(versionCode), data["URL"].OptString(), data["Info"].OptString()};
}

}  // namespace framework
