// A guide step's hold on the screen: it follows the real control, lights it, points at it, and takes every tap that
// lands elsewhere. While the control is missing or anything else covers it the step stands aside, so that a guide can
// never lock the player in.
#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/scene/object.h"
#include "framework/ui/stack/back_key.h"
#include "framework/ui/widgets/bubble_spot.h"

namespace story {

class DarkHole;

class BlockClick : public engine::Drawable, public framework::BackKeyHandler {
public:
    static void Describe(engine::Type<BlockClick>& type);

    BlockClick() { hit = true; }

    // For a control that has no fixed name.
    void Follow(engine::Object* object) { followed = object; }
    // Null while the step stands aside.
    engine::Object* Control() const { return current; }
    void SetClickArea();

    void Draw(engine::Painter&) override {}
    bool Contains(engine::Vec2 local) const override;
    bool OnBackKey() override;

private:
    static constexpr float WideSpotlight = 5, SettledSpotlight = 2.3f;

    void OnCreate() override;
    void OnLateUpdate() override { SetClickArea(); }
    bool IsCovered(const engine::Object& control);
    void Appear();
    void PlaceHints();

    // See FindControl.
    std::string screen, control;
    // The step only explains: the control cannot be pressed, and a tap anywhere goes to the overlay's own button.
    bool explains = false;
    bool darkMask = true;
    engine::Ref<engine::Object> content, hand, bubble;
    engine::Ref<DarkHole> darkHole;
    // Between the control and the bubble.
    float bubbleGap = 0;
    // It stays where the template put it.
    bool isBubblePinned = false;
    framework::BubbleSpot spot;
    engine::Ref<const engine::Object> checked;
    engine::Rect checkedRect;
    std::uint64_t checkedStamp = 0;
    double settledAt = 0;
    bool covered = false;

    engine::Ref<engine::Object> followed, current;
    engine::Rect target;  // In the world.
    float spotlight = SettledSpotlight;
};

}  // namespace story
