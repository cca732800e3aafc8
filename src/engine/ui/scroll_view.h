// Moves its content along one direction behind a clipped viewport, by drag, fling and wheel.
#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/ui/scroll_axis.h"

namespace engine {

class AlphaGroup;

class ScrollView : public Component, public DragHandler {
public:
    static void Describe(Type<ScrollView>& type);

    // The viewport is the view's own object unless the template names another; missing content is made.
    Object* Viewport();
    // Pinned by its top (or left) edge. Code may move it too, and the view goes on from there.
    Object* Content();

    // Design pixels from the start of the content, which is its top or its left.
    float Offset() const { return axis.Offset(); }
    void SetOffset(float offset) { GlideTo(offset, 0); }
    void GlideTo(float offset, float seconds);
    // Along the axis as it points: 0 is the left or the bottom, 1 the right or the top. It overshoots with the content.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    bool IsMoving() const { return axis.IsMoving(); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    // With the normalised position, whenever the content has moved.
    Event<float> onValueChanged;
    bool horizontal = false;

protected:
    void OnCreate() override { SetUp(); }
    void OnDisable() override;
    // After the content has moved or a length has changed.
    virtual void OnViewChanged() {}

    float Along(Vec2 size) const { return horizontal ? size.x : size.y; }
    // Takes in new sizes and outside moves, and puts the content where it belongs.
    void Sync();

private:
    void OnLateUpdate() override;

    void SetUp();
    float Forward(Vec2 movement) const { return horizontal ? -movement.x : movement.y; }

    Ref<Object> viewport, content;
    Ref<AlphaGroup> contentGroup;
    ScrollAxis axis;
    float shownOffset = 0;
    Vec2 shownViewSize{};
};

}  // namespace engine
