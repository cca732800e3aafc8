/*
 * Floats a short text up from a point in the world, using one shared object that is created on
 * demand and reused. Show restarts the flight even if an earlier one is unfinished, and Hide ends
 * it.
 */
#include "story/views/snail_tip.h"

#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "framework/ui/stack/ui_mod.h"

namespace story {

using namespace framework;

namespace {

constexpr Vec2 Offset{2.1f, 0.3f};
constexpr float FadeInTime = 0.2f, HoldTime = 0.8f, FadeOutTime = 0.4f, Rise = 0.5f, RiseTime = 0.4f;

}  // namespace

void SnailTip::Describe(Type<SnailTip>& type) {
    type.Field("contentText", &SnailTip::contentText);
    type.Field("fader", &SnailTip::fader);
}

void SnailTip::Show(std::string text, Vec2 worldPosition) {
    if (!instance) instance = ModTip::Ins()->Spawn("UI/SnailTip")->Get<SnailTip>();
    instance->Float(std::move(text), worldPosition + Offset);
}

void SnailTip::Hide() {
    if (!instance) return;
    instance->flight.Kill();
    instance->GetObject()->SetActive(false);
}

void SnailTip::Float(std::string text, Vec2 from) {
    // Otherwise the earlier flight would go on moving the object, and its completion would hide
    // the new text.
    flight.Kill();
    GetObject()->SetActive(true);
    GetObject()->SetPosition(from);
    contentText->SetText(std::move(text));
    fader->alpha = 0;
    // The whole flight lasts 1.4 seconds: 0.2 in, 0.8 held, 0.4 out. The rise overlaps the first
    // 0.4.
    flight = Sequence(this)
                 .Append(tween::Fade(fader, 1, FadeInTime))
                 .AppendInterval(HoldTime)
                 .Append(tween::Fade(fader, 0, FadeOutTime))
                 .Insert(0, tween::MoveY(GetObject(), from.y + Rise, RiseTime))
                 .OnComplete(this, Hide);
}

}  // namespace story
