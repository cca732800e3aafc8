// Makes the shuffle button stir now and then, and throb without a pause when the moves run low.
#pragma once

#include "engine/scene/component.h"
#include "framework/ui/tweens/ui_tweener.h"

namespace match3 {

using namespace framework;

class RefreshBtn : public Component {
public:
    static void Describe(Type<RefreshBtn>& type);

    void Change(bool intense);

private:
    void OnStart() override { Start(Blink()); }
    Routine Blink();
    void SetThrobbing(bool on);

    Ref<UITweener> tween;
    bool intensity = false;
};

}  // namespace match3
