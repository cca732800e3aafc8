// Everything that the game reads by path. A downloaded copy comes before the built-in one.
//
//     const Template* cat = UResources::Load<Template>("Cat/Cat_102");
//     Sprite icon = UResources::Load<Sprite>("Item/Item_1");
//     std::optional<std::string> level = UResources::Load<std::string>("Levels/1");
#pragma once

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "framework/resources/res_manager.h"

namespace framework {

// How one kind of resource is read. What Find gives tests false when there is nothing at the path.
template <class T>
struct Resource;

template <>
struct Resource<Template> {
    static const Template* Find(std::string_view path) { return Assets::FindTemplate(path); }
};

template <>
struct Resource<Sprite> {
    static Sprite Find(std::string_view path) { return Assets::FindSprite(path); }
};

template <>
struct Resource<std::string> {
    static std::optional<std::string> Find(std::string_view path) { return Assets::ReadText(path); }
};

template <>
struct Resource<AudioClip> {
    static AudioClip Find(std::string_view path) { return AudioClip::Find(path); }
};

template <class T>
using Loaded = decltype(Resource<T>::Find({}));

// A finished read of a packaged file, or fetch of an address.
struct Fetch {
    bool Succeeded() const { return error.empty(); }
    // Empty when the bytes are no picture.
    Sprite Picture() const;

    std::string bytes, error;
};

class UResources {
public:
    template <class T>
    using Callback = std::function<void(const Loaded<T>&)>;
    using FetchCallback = std::function<void(const Fetch&)>;

    template <class T>
    static Loaded<T> Load(std::string_view path) {
        ResManager::Ins().Prepare(path);
        return Resource<T>::Find(path);
    }

    // Reads the text at the path with `read`, which throws when the text is not what it should be. A download whose
    // text does not read gives way to the built-in one. Nothing when there is no such text.
    template <class Read>
    static auto ReadText(std::string_view path, const Read& read) -> std::optional<decltype(read(std::string_view()))> {
        std::optional<std::string> text = Load<std::string>(path);
        if (text && ResManager::Ins().IsDownloaded(path)) {
            try {
                return read(*text);
            } catch (const std::exception& error) {
                ResManager::Ins().GiveUp(path, error.what());
                text = Load<std::string>(path);
            }
        }
        if (!text) return std::nullopt;
        return read(*text);
    }

    // Calls back on a later frame, if the owner is still there.
    template <class T>
    static void LoadAsync(const std::string& path, Owner owner, Callback<T> onDone) {
        ResManager::Ins().WhenReady(path, [=] {
            Loaded<T> loaded{};
            Guarded([&] { loaded = Load<T>(path); });
            if (onDone && owner.IsAlive()) onDone(loaded);
        });
    }

    template <class T>
    static void Load(const std::string& path, bool async, Owner owner, Callback<T> onDone) {
        if (async) return LoadAsync<T>(path, owner, std::move(onDone));
        onDone(Load<T>(path));
    }

    // The downloaded file of exactly that name.
    static std::optional<std::filesystem::path> ReqFile(std::string_view name) {
        return ResManager::Ins().ReqFile(name);
    }

    // Whether Scene::Load can have that scene, once a download of that name has been laid over the built-in data.
    static bool ReqScene(const std::string& name);
    // Answers at once, unless such a download has yet to be opened.
    static void ReqSceneAsync(const std::string& name, std::function<void(bool canLoad)> onDone);

    // A file that lies in the data folder as it is, such as "language.txt".
    static Fetch LoadStreamingAsset(std::string_view path);
    static void LoadStreamingAssetAsync(std::string path, FetchCallback onDone);

    // An address's content, from the cache whose file names begin with `dir` if SaveAsset has put it there.
    // LoadAsset holds the frame up until the answer comes.
    static Fetch LoadAsset(const std::string& dir, const std::string& url);
    static void LoadAssetAsync(const std::string& dir, const std::string& url, FetchCallback onDone);
    static bool SaveAsset(const std::string& dir, const std::string& url, const Fetch& fetch);
    static bool RemoveAsset(const std::string& dir, const std::string& url);
    static std::filesystem::path CacheFile(const std::string& dir, const std::string& url);
};

}  // namespace framework
