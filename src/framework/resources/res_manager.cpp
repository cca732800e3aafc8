#include "framework/resources/res_manager.h"

#include "engine/assets/assets.h"
#include "engine/storage/files.h"
#include "engine/system/engine.h"
#include "framework/common/lasting_object.h"
#include "framework/resources/bundle.h"

namespace framework {

ResManager& ResManager::Ins() {
    return Lasting<ResManager>("ResManager(AUTO)");
}

std::filesystem::path ResManager::FullDownloadDir() {
    std::filesystem::path folder = Engine::Get().Setup().dataFolder;
    if (!folder.empty()) folder += DOWNLOAD_DIR_NAME;
    return folder;
}

void ResManager::OnCreate() {
    ReadDownloadDir();
    Scene::Get().loaded.Add(this, [this](const std::string&) { Start(ForgetOpened()); });
}

void ResManager::ReadDownloadDir() {
    downloadedFiles.clear();
    opened.clear();
    mounted.clear();
    // A folder that cannot be made or listed simply holds no downloads.
    std::error_code ignored;
    std::filesystem::create_directories(FullDownloadDir(), ignored);
    for (const auto& entry : std::filesystem::directory_iterator(FullDownloadDir(), ignored)) {
        if (entry.is_regular_file(ignored)) downloadedFiles.emplace(entry.path().filename(), entry.path());
    }
}

std::optional<std::filesystem::path> ResManager::ReqFile(std::string_view name) const {
    const auto found = downloadedFiles.find(name);
    if (found == downloadedFiles.end()) return std::nullopt;
    return found->second;
}

void ResManager::Prepare(std::string_view path) {
    if (downloadedFiles.empty() || opened.contains(path)) return;
    const auto file = ReqFile(ReplaceAll(std::string(path), "/", DIR_SPLIT));
    if (!file) return;
    opened.emplace(path);
    Open(*file, path);
}

std::optional<std::string> ResManager::ReadDownload(const std::filesystem::path& file) {
    std::error_code error;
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
    for (const std::string& file : files->second) Assets::Unmount(file);
    mounted.erase(files);

    const std::string name = ReplaceAll(std::string(path), "/", DIR_SPLIT);
    SetAside(name);
    Log::Error("The download {} does not load, so it was set aside for the built-in resource: {}", name, reason);
}

void ResManager::SetAside(const std::string& name) {
    const std::filesystem::path aside = FullDownloadDir() / "broken";
    std::error_code ignored;  // If it cannot be moved, it is only ignored until the next start.
    std::filesystem::create_directories(aside, ignored);
    std::filesystem::rename(FullDownloadDir() / name, aside / name, ignored);
    if (const auto found = downloadedFiles.find(name); found != downloadedFiles.end()) downloadedFiles.erase(found);
}

void ResManager::Open(const std::filesystem::path& file, std::string_view path) {
    try {
        const std::optional<std::string> bytes = ReadDownload(file);
        if (!bytes) return;
        Bundle bundle = Bundle::Parse(*bytes);
        // Served by a download that lacks it, the resource would be missing altogether.
        const std::string_view asset = Split(path, '/').back();
        if (std::ranges::count(bundle.assets, asset) == 0) {
            throw std::runtime_error(fmt::format("it does not list {} among its assets", asset));
        }
        std::vector<std::string> files;
        for (const auto& [name, content] : bundle.files) files.push_back(name);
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
    const auto [entry, isFirst] = asyncLoadingQueue.try_emplace(path);
    entry->second.push_back(std::move(action));
    if (isFirst) Start(Serve(path));
}

Routine ResManager::Serve(std::string path) {
    co_await NextFrame();
    // Taken out first: a callback may ask for the same path again.
    const std::vector<Action> waiting = std::move(asyncLoadingQueue.extract(path).mapped());
    for (const Action& action : waiting) Guarded(action);
}

Routine ResManager::ForgetOpened() {
    co_await NextFrame();
    opened.clear();
}

}  // namespace framework
