// Knows the download folder, and lays a downloaded bundle over the built-in data when its resource is first asked for.
#pragma once

#include <filesystem>
#include <optional>
#include <set>

#include "engine/core/strings.h"
#include "engine/scene/component.h"
#include "framework/common/uses_engine.h"

namespace framework {

class ResManager : public Component {
public:
    static constexpr std::string_view DOWNLOAD_DIR_NAME = "/Update/";
    // Stands for "/" in a downloaded file's name.
    static constexpr std::string_view DIR_SPLIT = "_!_";
    // Twenty times the biggest built-in file: a bigger download is refused unread.
    static constexpr std::uintmax_t MostDownloadBytes = std::uintmax_t{64} << 20;

    static ResManager& Ins();
    // Empty in a run that has no data folder.
    static std::filesystem::path FullDownloadDir();

    // Where a download of that name goes when it is set aside.
    static std::filesystem::path SetAsideFile(std::string_view name);
    // Sets every download aside, for a start that cannot be made with them.
    void SetAllAside(std::string_view reason);

    void ReadDownloadDir();
    bool HasDownloads() const;
    std::optional<std::filesystem::path> ReqFile(std::string_view name) const;
    // A downloaded file's bytes; nothing when it is missing or bigger than any resource can be.
    static std::optional<std::string> ReadDownload(const std::filesystem::path& file);

    // Whether an opened download serves the resource at that path.
    bool IsDownloaded(std::string_view path) const;
    // That download does not load: it is set aside, logged, and the built-in resource serves from now on.
    void GiveUp(std::string_view path, std::string_view reason);

    // Call before reading the resource from Assets. A download for it that does not open is set aside.
    void Prepare(std::string_view path);
    // Calls back on a later frame, together with everyone who waits for that path; at once for an open download.
    void WhenReady(const std::string& path, Action action);

private:
    void OnCreate() override;
    void Open(const std::filesystem::path& file, std::string_view path);
    // Moves the download of that name into the broken folder, so that no later start opens it again.
    void SetAside(const std::string& name);
    Routine Serve(std::string path);
    Routine ForgetOpened();

    StringMap<std::filesystem::path> downloadedFiles;
    std::set<std::string, std::less<>> opened;    // The resource paths whose download was opened.
    StringMap<std::vector<std::string>> mounted;  // The files of each opened download, by resource path.
    StringMap<std::vector<Action>> asyncLoadingQueue;
};

}  // namespace framework
