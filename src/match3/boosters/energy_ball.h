// The ball on the level's page that destroyed pieces fill. Tapped when full, it clears one colour.
#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "framework/common/uses_engine.h"

namespace match3 {

using namespace framework;

class EnergyBall : public Component {
public:
    static constexpr int FullEnergyTarget = 120;
    static constexpr int UnlockLevel = 7;

    static void Describe(Type<EnergyBall>& type);

    // One charge.
    void AddEnergy();
    // Full, and not locked.
    bool IsReady() const;
    void OnBtnClick();

    // The lock, which the page shows below UnlockLevel.
    Ref<Object> luck;

private:
    void SetMaskByCount();

    // Its fill covers the charge that is still missing.
    Ref<Image> maskImg;
    Ref<Object> lightObj;
    int curCount = 0;
    Tween fill;
};

}  // namespace match3
