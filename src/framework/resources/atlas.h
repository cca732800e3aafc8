// A family of sprites that screens pick from by name: the atlas "Mall/Gift" holds every sprite "Mall/Gift/<name>".
#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "framework/common/uses_engine.h"

namespace framework {

class Atlas {
public:
    explicit Atlas(std::string atlasPath) : path(std::move(atlasPath)) {}

    // Empty when there is none.
    Sprite GetSprite(std::string_view name) const;

private:
    std::string path;
};

}  // namespace framework
