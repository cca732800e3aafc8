// UResources for what a language may replace: the language's folder is searched first.
#pragma once

#include "framework/resources/atlas.h"
#include "framework/resources/resources.h"
#include "framework/text/localization.h"

namespace framework {

class LResources {
public:
    // From the language's folder, else the English one, else the bare path.
    template <class T>
    static Loaded<T> Load(std::string_view path) {
        return FirstFound(path, [](std::string_view full) { return UResources::Load<T>(full); });
    }
    static std::optional<std::filesystem::path> ReqFile(std::string_view path) {
        return FirstFound(path, UResources::ReqFile);
    }
    // The named sprite of an atlas.
    static Sprite LoadSprite(std::string_view atlasPath, std::string_view name) {
        return FirstFound(atlasPath, [&](std::string_view full) { return Atlas(std::string(full)).GetSprite(name); });
    }

    // These go from the language's folder straight to the bare path.
    template <class T>
    static void LoadAsync(const std::string& path, Owner owner, UResources::Callback<T> onDone) {
        UResources::LoadAsync<T>(Localization::ConvertAssetPath(path), owner, [=](const Loaded<T>& loaded) {
            if (!loaded) return UResources::LoadAsync<T>(path, owner, onDone);
            if (onDone) onDone(loaded);
        });
    }
    static Fetch LoadStreamingAsset(std::string_view path) {
        const Fetch fetch = UResources::LoadStreamingAsset(Localization::ConvertAssetPath(path));
        return fetch.Succeeded() ? fetch : UResources::LoadStreamingAsset(path);
    }
    static void LoadStreamingAssetAsync(const std::string& path, const UResources::FetchCallback& onDone) {
        UResources::LoadStreamingAssetAsync(Localization::ConvertAssetPath(path), [=](const Fetch& fetch) {
            if (!fetch.Succeeded()) return UResources::LoadStreamingAssetAsync(path, onDone);
            if (onDone) onDone(fetch);
        });
    }

private:
    template <class Find>
    static std::invoke_result_t<Find, std::string_view> FirstFound(std::string_view path, Find find) {
        if (auto found = find(Localization::ConvertAssetPath(path))) return found;
        if (auto found = find(std::string("en/").append(path))) return found;
        return find(path);
    }
};

}  // namespace framework
