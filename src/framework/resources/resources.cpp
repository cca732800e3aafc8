/*
 * Reads scenes, packaged files and web content by path or address, with downloads and cached
 * copies first. Scenes go through ResManager, which mounts their bundles; packaged files are read
 * as raw bytes, from the download folder or the asset folder. Web content is looked up in a cache
 * whose file names come from a hash of the address. The load functions only read that cache, and
 * SaveAsset is what fills it.
 */
#include "framework/resources/resources.h"

#include <thread>

#include "engine/net/web_client.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/system/engine.h"
#include "framework/common/utf16.h"

namespace framework {
namespace {

Fetch FetchFile(const std::filesystem::path& file) {
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) return {.error = "Cannot read " + file.filename().string()};
    return {.bytes = *std::move(bytes)};
}

Fetch FetchDownload(const std::filesystem::path& file) {
    std::optional<std::string> bytes = ResManager::ReadDownload(file);
    if (!bytes) return {.error = "Cannot read " + file.filename().string()};
    return {.bytes = *std::move(bytes)};
}

// Both arguments are taken by value, so that they live in the routine until the next frame.
Routine AnswerNextFrame(Fetch fetch, UResources::FetchCallback onDone) {
    co_await NextFrame();
    if (onDone) onDone(fetch);
}

std::int32_t UrlHash(std::string_view url) {
    std::uint32_t halves[] = {5381, 5381};
    const std::u16string units = ToUtf16(url);
    // Even and odd UTF-16 units feed separate halves, up to the first NUL. For "ab" they become
    // (5381 * 33) ^ 97 = 177604 and (5381 * 33) ^ 98 = 177607. The arithmetic is unsigned so that
    // it wraps; cached files are found by this value, so a change to it would orphan them.
    for (size_t i = 0; i < units.size() && units[i] != 0; ++i) halves[i % 2] = (halves[i % 2] * 33) ^ units[i];
    return static_cast<std::int32_t>(halves[0] + halves[1] * 1566083941u);
}

bool Exists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

}  // namespace

Sprite Fetch::Picture() const {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    return bitmap ? Sprite(*std::move(bitmap)) : Sprite();
}

bool UResources::ReqScene(const std::string& name) {
    ResManager::Ins().Prepare(name);
    return Assets::FindTemplate("Scenes/" + name) != nullptr;
}

void UResources::ReqSceneAsync(const std::string& name, std::function<void(bool)> onDone) {
    const Action answer = [name, onDone = std::move(onDone)] {
        const bool canLoad = ReqScene(name);
        if (onDone) onDone(canLoad);
    };
    // Without a download there is nothing to open, so the answer comes before this returns.
    if (!ReqFile(name)) return answer();
    ResManager::Ins().WhenReady(name, answer);
}

Fetch UResources::LoadStreamingAsset(std::string_view path) {
    // The download is named by the stem alone: "language.txt" is looked up as "language", and any
    // folder in the path is dropped.
    const std::optional<std::filesystem::path> downloaded = ReqFile(std::filesystem::path(path).stem().string());
    return downloaded ? FetchDownload(*downloaded) : FetchFile(Assets::Folder() / path);
}

void UResources::LoadStreamingAssetAsync(std::string path, FetchCallback onDone) {
    // The file is read right here; only the callback waits for the next frame.
    ResManager::Ins().Start(AnswerNextFrame(LoadStreamingAsset(path), std::move(onDone)));
}

std::filesystem::path UResources::CacheFile(const std::string& dir, const std::string& url) {
    // The prefix and the number are simply joined, so a folder needs its closing slash in `dir`.
    // The number can be negative: "img_" may give "img_-5".
    return dir + std::to_string(UrlHash(url));
}

Fetch UResources::LoadAsset(const std::string& dir, const std::string& url) {
    if (Exists(CacheFile(dir, url))) return FetchFile(CacheFile(dir, url));

    // A client of its own, so that waiting here runs nobody else's completions.
    WebClient web;
    Fetch fetch;
    // Capturing the local by reference works because the loop below does not let this function
    // return before the client is idle.
    web.Send(WebRequest::Get(url), [&](const WebResponse& response) { fetch = {response.body, response.error}; });
    for (web.Poll(); !web.IsIdle(); web.Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return fetch;
}

void UResources::LoadAssetAsync(const std::string& dir, const std::string& url, FetchCallback onDone) {
    if (Exists(CacheFile(dir, url))) {
        ResManager::Ins().Start(AnswerNextFrame(FetchFile(CacheFile(dir, url)), std::move(onDone)));
        return;
    }
    Engine::Get().Web().Send(WebRequest::Get(url), [onDone = std::move(onDone)](const WebResponse& response) {
        if (onDone) onDone({response.body, response.error});
    });
}

bool UResources::SaveAsset(const std::string& dir, const std::string& url, const Fetch& fetch) {
    const std::filesystem::path file = CacheFile(dir, url);
    // A cached file is never overwritten. New content for an address is stored only after
    // RemoveAsset.
    if (Exists(file) || WriteFile(file, fetch.bytes)) return true;
    Log::Error("Cannot write {}", file.string());
    return false;
}

bool UResources::RemoveAsset(const std::string& dir, const std::string& url) {
    std::error_code error;
    // Removing a file that does not exist is no error, so the result is then true as well.
    std::filesystem::remove(CacheFile(dir, url), error);
    return !error;
}

}  // namespace framework
