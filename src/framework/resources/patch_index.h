// What the update server offers, and the enciphered record of what has been downloaded from it.
#pragma once

#include <string>
#include <vector>

#include "framework/json/json.h"

namespace framework {

struct Patch {
    bool NeedDelete() const { return MD5.empty(); }
    // The name comes from outside and becomes a file's: it may lead neither out of the folder nor onto the index.
    bool HasSafeName() const;

    std::string Name;
    int Version = 0;
    float Size = 0;
    std::string MD5;
};

struct PatchIndex {
    static constexpr std::string_view INDEX_FILE_NAME = ".patchIndex";

    static PatchIndex FromJson(const JObject& data, int versionCode);
    JObject ToJson() const;

    float TotalPatchSize() const;
    // Null when there is none of that name.
    const Patch* Find(std::string_view name) const;
    void Record(const Patch& patch);
    std::string AddressOf(const Patch& patch) const;

    int Version = -1;
    int PatchVersion = 0;
    // {0} is a patch's name, and {1} its version.
    std::string PatchBaseURL = "http://localhost/PatchDownload/{0}-{1}";
    std::string PatchInfo = "默认补丁包更新公告";
    std::vector<Patch> Patches;
};

struct MainPakIndex {
    static MainPakIndex FromJson(const JObject& data, int versionCode);

    int Version = 10000;
    std::string URL;
    std::string Info = "默认整包更新公告";
};

}  // namespace framework
