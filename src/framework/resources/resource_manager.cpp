/*
 * Loads the listed pictures in a routine that starts with the component, and puts each into its
 * image.
 */
#include "framework/resources/resource_manager.h"

#include "engine/assets/type.h"
#include "engine/system/engine.h"
#include "framework/resources/resources.h"

namespace framework {
namespace {

constexpr int HighestLowScreen = 699;

}  // namespace

void ResourceManager::ReplacementTexture::Describe(Type<ReplacementTexture>& type) {
    type.Field("TextAssetPath", &ReplacementTexture::TextAssetPath);
    type.Field("TextureRef", &ReplacementTexture::TextureRef);
}

void ResourceManager::Describe(Type<ResourceManager>& type) {
    type.Children("ReplacementTexture", &ResourceManager::ReplacementTextures);
}

Routine ResourceManager::Replace() {
    // The limit is inclusive: a height of 699 reads from "360p/", one of 700 from the plain path.
    const std::string folder = Engine::Get().Setup().screenSize.y <= HighestLowScreen ? "360p/" : "";
    for (const auto& [path, image] : ReplacementTextures) {
        // Waiting before each picture spreads the decoding over as many frames.
        co_await NextFrame();
        const Sprite picture = Fetch{Assets::ReadText(folder + path).value_or("")}.Picture();
        // A file that is missing or no picture leaves the image as it was, and an image that is
        // gone is skipped.
        if (picture && image) image->sprite = picture;
    }
}

}  // namespace framework
