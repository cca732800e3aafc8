/*
 * Lists the download folder, and mounts a downloaded bundle over the built-in assets when its
 * resource is first asked for. Prepare turns the resource path into a file name, and Open parses,
 * checks and mounts the bundle. The members share the state: downloadedFiles holds what can be
 * opened, opened the paths already tried, and mounted the files to unmount again. A bundle that
 * fails its checks goes to the "broken" folder and out of downloadedFiles, which leaves the
 * resource to the built-in data.
 */
#include "framework/resources/res_manager.h"

#include "engine/assets/assets.h"
#include "engine/storage/files.h"
#include "engine/system/engine.h"
#include "framework/common/lasting_object.h"
#include "framework/resources/bundle.h"
#include "framework/resources/patch_index.h"

namespace framework {

namespace {

// "templates/UI/Shop.xml" serves "UI/Shop", and "templates/Scenes/Fair.xml" the scene "Fair".
bool Serves(std::string_view file, std::string_view path) {
    const std::size_t folderEnd = file.find('/');
    if (folderEnd == std::string_view::npos) return false;
    std::string_view resource = file.substr(folderEnd + 1);
    const std::size_t dot = resource.rfind('.');
    // A dot counts as the start of an extension only when no slash follows it: "UI.v2/Shop" is
    // kept whole, while "UI/Shop.xml" becomes "UI/Shop".
    if (dot != std::string_view::npos && resource.find('/', dot) == std::string_view::npos) {
        resource = resource.substr(0, dot);
    }
    // A shorter path must match from a slash on: "Scenes/Fair" serves "Fair", but "UI/BigShop"
    // does not serve "Shop". The index cannot run below zero, since a resource that ends with the
    // path without equalling it is longer.
    return resource == path || (resource.ends_with(path) && resource[resource.size() - path.size() - 1] == '/');
}

}  // namespace

ResManager& ResManager::Ins() {
    return Lasting<ResManager>("ResManager(AUTO)");
}

std::filesystem::path ResManager::FullDownloadDir() {
    std::filesystem::path folder = Engine::Get().Setup().dataFolder;
    // Appended as text, since DOWNLOAD_DIR_NAME begins with a slash and the / operator would take
    // it for an absolute path on some platforms. "data" becomes "data/Update/".
    if (!folder.empty()) folder += DOWNLOAD_DIR_NAME;
    return folder;
}

void ResManager::OnCreate() {
    ReadDownloadDir();
    Scene::Get().loaded.Add(this, [this](const std::string&) { Start(ForgetOpened()); });
}

// Clears the records of mounted files without unmounting them, which is why SetAllAside unmounts
// everything before it calls this.
void ResManager::ReadDownloadDir() {
    downloadedFiles.clear();
    opened.clear();
    mounted.clear();
    // A folder that cannot be made or listed simply holds no downloads.
    std::error_code ignored;
    std::filesystem::create_directories(FullDownloadDir(), ignored);
    // The iterator does not descend into folders, so what lies in "broken" is not listed as a
    // download.
    for (const auto& entry : std::filesystem::directory_iterator(FullDownloadDir(), ignored)) {
        if (entry.is_regular_file(ignored)) downloadedFiles.emplace(entry.path().filename(), entry.path());
    }
}

bool ResManager::HasDownloads() const {
    return std::ranges::any_of(downloadedFiles,
                               [](const auto& entry) { return entry.first != PatchIndex::INDEX_FILE_NAME; });
}

std::optional<std::filesystem::path> ResManager::ReqFile(std::string_view name) const {
    const auto found = downloadedFiles.find(name);
    if (found == downloadedFiles.end()) return std::nullopt;
    return found->second;
}

void ResManager::Prepare(std::string_view path) {
    if (downloadedFiles.empty() || opened.contains(path)) return;
    // The folder has no subfolders for resources, so "UI/Shop" is looked up as "UI_!_Shop".
    const auto file = ReqFile(ReplaceAll(std::string(path), "/", DIR_SPLIT));
    if (!file) return;
    // Marked before Open and whatever its result. A file refused for its size stays in
    // downloadedFiles, and would otherwise be tried again at every request.
    opened.emplace(path);
    Open(*file, path);
}

std::optional<std::string> ResManager::ReadDownload(const std::filesystem::path& file) {
    std::error_code error;
    // The size is asked for first, so that an oversized file is never loaded into memory. A file
    // of exactly MostDownloadBytes still passes.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    if (size > MostDownloadBytes) {
        Log::Warning("The download {} is refused: at {} bytes it is bigger than any resource", file.filename().string(),
                     size);
        return std::nullopt;
    }
    return ReadFile(file);
}

bool ResManager::IsDownloaded(std::string_view path) const {
    return mounted.contains(path);
}

void ResManager::GiveUp(std::string_view path, std::string_view reason) {
    const auto files = mounted.find(path);
    if (files == mounted.end()) return;
    // Unmounted before the file is moved, so that the caller's next load of the path finds the
    // built-in resource.
    for (const std::string& file : files->second) Assets::Unmount(file);
    mounted.erase(files);

    const std::string name = ReplaceAll(std::string(path), "/", DIR_SPLIT);
    SetAside(name);
    Log::Error("The download {} does not load, so it was set aside for the built-in resource: {}", name, reason);
}

std::filesystem::path ResManager::SetAsideFile(std::string_view name) {
    return FullDownloadDir() / "broken" / name;
}

void ResManager::SetAside(const std::string& name) {
    std::error_code ignored;  // If it cannot be moved, it is only ignored until the next start.
    // A rename does not create folders, so "broken" has to exist before the move.
    std::filesystem::create_directories(SetAsideFile(name).parent_path(), ignored);
    std::filesystem::rename(FullDownloadDir() / name, SetAsideFile(name), ignored);
    if (const auto found = downloadedFiles.find(name); found != downloadedFiles.end()) downloadedFiles.erase(found);
}

void ResManager::SetAllAside(std::string_view reason) {
    for (const auto& [path, files] : mounted) {
        for (const std::string& file : files) Assets::Unmount(file);
    }
    // The names are copied first, because SetAside erases from downloadedFiles, which must not
    // happen while a loop walks it.
    std::vector<std::string> names;
    for (const auto& [name, file] : downloadedFiles) {
        // The index says what was fetched, and so what is not to be fetched again.
        if (name != PatchIndex::INDEX_FILE_NAME) names.push_back(name);
    }
    for (const std::string& name : names) SetAside(name);
    Log::Error("The downloads were set aside, as the game could not start with them: {}", reason);
    ReadDownloadDir();
}

// Mounts only after every check has passed, so a bundle is laid over the built-in data whole or
// not at all. A std::runtime_error from the parsing or from a check sets the file aside.
void ResManager::Open(const std::filesystem::path& file, std::string_view path) {
    try {
        const std::optional<std::string> bytes = ReadDownload(file);
        // An unreadable or oversized file is left where it is, not set aside; nothing is mounted
        // for it.
        if (!bytes) return;
        Bundle bundle = Bundle::Parse(*bytes);
        // Served by a download that lacks it, the resource would be missing altogether.
        const std::string_view asset = Split(path, '/').back();
        // Only the last part of the path counts here: for "UI/Shop" the bundle must list "Shop".
        if (std::ranges::count(bundle.assets, asset) == 0) {
            throw std::runtime_error(fmt::format("it does not list {} among its assets", asset));
        }
        std::vector<std::string> files;
        for (const auto& [name, content] : bundle.files) {
            // Or a bundle named for one resource could stand in for another, past the checks that other one gets.
            if (!Serves(name, path)) throw std::runtime_error(fmt::format("it holds {}, which is not its own", name));
            files.push_back(name);
        }
        Assets::Mount(std::move(bundle.files));
        mounted.emplace(path, std::move(files));
    } catch (const std::runtime_error& error) {
        SetAside(file.filename().string());
        Log::Error("The download {} is broken, so it was set aside for the built-in resource: {}",
                   file.filename().string(), error.what());
    }
}

void ResManager::WhenReady(const std::string& path, Action action) {
    if (opened.contains(path)) return action();
    // Only the first caller for a path starts a routine. Later ones join its queue and are
    // answered in the same frame, in the order in which they asked.
    const auto [entry, isFirst] = asyncLoadingQueue.try_emplace(path);
    entry->second.push_back(std::move(action));
    if (isFirst) Start(Serve(path));
}

// Takes the path by value, since the routine goes on after its caller's string may be gone. It
// opens nothing itself: the callbacks do so when they load.
Routine ResManager::Serve(std::string path) {
    co_await NextFrame();
    // Taken out first: a callback may ask for the same path again.
    const std::vector<Action> waiting = std::move(asyncLoadingQueue.extract(path).mapped());
    for (const Action& action : waiting) Guarded(action);
}

// After a scene load, the next Prepare of a path opens its download again. The mounted records
// stay, so IsDownloaded keeps its answers.
Routine ResManager::ForgetOpened() {
    co_await NextFrame();
    opened.clear();
}

}  // namespace framework
