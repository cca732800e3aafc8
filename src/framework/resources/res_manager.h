// Knows the download folder, and lays a downloaded bundle over the built-in data when its resource is first asked for.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/strings.h"
#include "engine/scene/component.h"
#include "framework/common/uses_engine.h"

namespace framework {

class ResManager : public Component {
public:
    static constexpr std::string_view DOWNLOAD_DIR_NAME = "/Update/";
    // Stands for "/" in a downloaded file's name.
    static constexpr std::string_view DIR_SPLIT = "_!_";

    static ResManager& Ins();
    // Empty in a run that has no data folder.
    static std::filesystem::path FullDownloadDir();

    void ReadDownloadDir();
    std::optional<std::filesystem::path> ReqFile(std::string_view name) const;

    // Call before reading the resource from Assets. False when a download stands in for it but does not hold it.
    bool Prepare(std::string_view path);
    // Calls back on a later frame, together with everyone who waits for that path; at once for an open download.
    void WhenReady(const std::string& path, Action action);

private:
    void OnCreate() override;
    bool Open(const std::filesystem::path& file, std::string_view path);
    Routine Serve(std::string path);
    Routine ForgetOpened();

    StringMap<std::filesystem::path> downloadedFiles;
    StringMap<bool> opened;  // Prepare's answer, by resource path.
    StringMap<std::vector<Action>> asyncLoadingQueue;
};

}  // namespace framework
