/*
 * Plays the two gift animations as routines that a caller can await until the gift has landed.
 * Tweens run side by side while the timed waits between them set the rhythm, and the last tween of
 * each routine is awaited before the object is destroyed.
 */
#include "story/guide/gift_reveals.h"

#include "engine/assets/type.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "story/guide/control_finder.h"
#include "story/home_screen/main_board.h"

namespace story {

using namespace framework;

void ObtainToy::Describe(Type<ObtainToy>& type) {
    type.Field("box", &ObtainToy::box);
    type.Field("toy", &ObtainToy::toy);
}

Routine ObtainToy::StartTween(Sprite icon) {
    constexpr float Beat = 0.25f, Squash = 0.8f, JumpHeight = 1, PackedScale = 0.2f, FlightTime = 1;
    const Ref<Object> gift = toy->GetObject();

    toy->sprite = icon;
    gift->SetActive(false);
    box->SetLocalScale(0);
    tween::Scale(box, 1, 2 * Beat).SetEase(Ease::OutBack);
    // The box takes 0.5 seconds to grow, which leaves 0.25 seconds of rest before it is squashed.
    co_await Seconds(3 * Beat);

    // One loop squashes the box and the other restores it. The wait of one beat ends at the
    // deepest point, and there the gift appears.
    tween::ScaleY(box, Squash, Beat).SetLoops(2, LoopType::Yoyo);
    co_await Seconds(Beat);
    gift->SetActive(true);
    tween::MoveY(gift, JumpHeight, 2 * Beat).SetEase(Ease::OutBack);
    // From makes the tween start at 0.2 and end at the gift's present scale.
    tween::Scale(gift, PackedScale, 2 * Beat).From().SetEase(Ease::OutBack);
    co_await Seconds(2 * Beat);

    tween::Fade(box->GetOrAdd<AlphaGroup>(), 0, FlightTime).SetEase(Ease::InCubic);
    tween::Scale(gift, PackedScale, FlightTime).SetEase(Ease::InBack);
    // Only the move is awaited; the fade and the shrinking last just as long, so they are over as
    // well when the object goes.
    co_await tween::Move(gift, MainBoard::Ins()->decorateBtn->Position(), FlightTime).SetEase(Ease::InBack);
    GetObject()->Destroy();
}

void ObtainCatFood::Describe(Type<ObtainCatFood>& type) {
    type.Field("catFood", &ObtainCatFood::catFood);
    type.Field("screen", &ObtainCatFood::screen);
    type.Field("target", &ObtainCatFood::target);
}

Routine ObtainCatFood::StartTween() {
    constexpr float GrowTime = 0.54f, ShowTime = 0.9f, FlightTime = 0.9f;

    tween::Scale(catFood, 0, GrowTime).From().SetEase(Ease::OutBack);
    co_await Seconds(ShowTime);

    // Without a showing button the food shrinks where it is, and the routine takes the same time.
    if (const Object* button = FindControl(screen, target)) {
        tween::Move(catFood, button->Position(), FlightTime).SetEase(Ease::InBack);
    }
    co_await tween::Scale(catFood, 0, FlightTime).SetEase(Ease::InBack);
    GetObject()->Destroy();
}

}  // namespace story
