// Shakes the scene's camera for a blast, and always brings it back to where it stood.
#pragma once

#include "framework/common/singleton.h"

namespace match3 {

using namespace framework;

class GameMainCamera : public Singleton<GameMainCamera> {
public:
    void Shake();
    void ResetPos() { GetObject()->SetLocalPosition(originPos); }

private:
    void OnCreate() override;

    Vec2 originPos{};
};

}  // namespace match3
