// Gives images their pictures from encoded files, one after another, and smaller ones on a low screen.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "framework/common/uses_engine.h"

namespace framework {

class ResourceManager : public Component {
public:
    struct ReplacementTexture {
        static void Describe(Type<ReplacementTexture>& type);

        std::string TextAssetPath;
        Ref<Image> TextureRef;
    };

    static void Describe(Type<ResourceManager>& type);

private:
    void OnCreate() override { Start(Replace()); }
    Routine Replace();

    std::vector<ReplacementTexture> ReplacementTextures;
};

}  // namespace framework
