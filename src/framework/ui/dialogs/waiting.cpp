/*
 * Puts up and takes down the layers shown during a wait. WaitTip is one shared object that is
 * switched on and off and fades its spinner in from a delayed routine. The two dialogs are pushed
 * as overlays instead, one on the menu stack and one on the tip stack.
 */
#include "framework/ui/dialogs/waiting.h"

#include "engine/assets/type.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "framework/ui/stack/ui_mod.h"

namespace framework {
namespace {

constexpr float SpinnerDelaySeconds = 1;
constexpr float SpinnerFadeSeconds = 0.1f;
constexpr float TurnSeconds = 1.5f;

}  // namespace

void WaitTip::Describe(Type<WaitTip>& type) {
    type.Field("canvasGroup", &WaitTip::canvasGroup);
}

void WaitTip::Show() {
    Ins()->GetObject()->SetActive(true);
    Ins()->Start(Ins()->Appear());
}

void WaitTip::Hide() {
    Ins()->GetObject()->SetActive(false);
}

void WaitTip::OnCreate() {
    Singleton::OnCreate();
    canvasGroup->alpha = 0;
    GetObject()->SetActive(false);
}

void WaitTip::OnDisable() {
    // A fade still under way would go on raising the alpha; at 0 the next wait begins unseen
    // again.
    tween::KillAll(canvasGroup);
    canvasGroup->alpha = 0;
}

Routine WaitTip::Appear() {
    co_await RealSeconds(SpinnerDelaySeconds);
    tween::Fade(canvasGroup, 1, SpinnerFadeSeconds);
}

void WaitingDialog::Describe(Type<WaitingDialog>& type) {
    type.Field("waitIconGo", &WaitingDialog::waitIconGo);
}

UIGroup WaitingDialog::Show() {
    return ModMenu::Ins()->Overlay({"UI/WaitingDialog"});
}

void WaitingDialog::OnCreate() {
    // A full turn at constant speed ends just as it began, so the loops join without a jerk.
    tween::Rotate(waitIconGo, 360, TurnSeconds).SetEase(Ease::Linear).SetLoops(Tween::Endless);
}

UIGroup HideRaycastDialog::Show() {
    return ModTip::Ins()->Overlay({"UI/HideRaycastDialog"});
}

}  // namespace framework
