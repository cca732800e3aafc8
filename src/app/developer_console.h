// The scene's place for the developer console. It stays empty in a build without BISCUIT_CONSOLE.
#pragma once

#include "engine/scene/component.h"

namespace app {

class DeveloperConsole : public engine::Component {
    void OnCreate() override;
};

}  // namespace app
