/*
 * Puts a bubble over a target and links the two, so that the target can take its own bubble down.
 * SetDecorate removes the target's former tip, records this one, and then sets the place and the
 * delayed entrance.
 */
#include "home/room/decorate_tip.h"

#include "client/events/event_manager.h"
#include "engine/assets/type.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "framework/common/utils.h"
#include "story/missions/plot_task_dialog.h"

namespace home {
namespace {

constexpr Vec2 AboveTarget{0, 1};
// Keeps tips clear of the buttons down both sides of the home screen.
constexpr float FurthestFromMiddle = 0.3f * DesignSize.x;

}  // namespace

void IDecorateControl::Describe(Type<IDecorateControl>& type) {
    type.Field("decorateTip", &IDecorateControl::decorateTip);
}

void IDecorateControl::DestroyTip() {
    // The reference is emptied along with the tip, so a repeated call finds nothing to do.
    if (shownTip) std::exchange(shownTip, nullptr)->Destroy();
}

void DecorateTip::Describe(Type<DecorateTip>& type) {
    type.Field("icon", &DecorateTip::icon);
    type.Handler("OnClick", &DecorateTip::OnClick);
}

void DecorateTip::OnCreate() {
    client::EventManager::PhotoMode.Register(this, [this](bool on) { GetObject()->SetActive(!on); });
}

void DecorateTip::SetDecorate(IDecorateControl& target) {
    Object* const self = GetObject();
    target.DestroyTip();
    target.shownTip = self;
    self->SetPosition(target.Position() + AboveTarget);
    // Clamps the local x, so it has to come after SetPosition has put the tip over the target. The
    // height is left alone.
    SetLocalPositionX(self, std::clamp(self->LocalPosition().x, -FurthestFromMiddle, FurthestFromMiddle));
    tween::Scale(icon, 0, 0.5f).From().SetEase(Ease::OutCirc).SetDelay(1);
}

void DecorateTip::OnClick() {
    story::PlotTaskDialog::Show();
}

}  // namespace home
