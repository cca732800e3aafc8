/*
 * Has ResManager prepare the atlas path before loading the sprite below it by name.
 */
#include "framework/resources/atlas.h"

#include "framework/resources/resources.h"

namespace framework {

Sprite Atlas::GetSprite(std::string_view name) const {
    ResManager::Ins().Prepare(path);
    return UResources::Load<Sprite>(fmt::format("{}/{}", path, name));
}

}  // namespace framework
