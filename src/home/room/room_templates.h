// Loads the templates of which a room is made, at once or on a later frame.
#pragma once

#include "framework/resources/resources.h"
#include "home/uses_game.h"

namespace home {

// Does not call back once the owner has gone. A missing template is logged, and the room goes on without it.
inline void LoadTemplate(const std::string& path, bool async, Owner owner,
                         std::function<void(const Template&)> onLoaded) {
    UResources::Load<Template>(path, async, owner, [path, onLoaded = std::move(onLoaded)](const Template* source) {
        if (!source) return Log::Error("There is no template \"{}\"", path);
        onLoaded(*source);
    });
}

}  // namespace home
