/*
 * Ties a ScrollAxis to the position of a content object behind a clipped viewport. Pointer events
 * only change the axis; OnLateUpdate advances it, and Sync carries sizes and outside moves into it
 * and its offset back to the content. Sync alone moves the content while scrolling and tells the
 * subclass and the listeners.
 */
#include "engine/ui/scroll_view.h"

#include "engine/assets/type.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

constexpr float WheelNotch = 160;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("viewport", &ScrollView::viewport);
    type.Field("content", &ScrollView::content);
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("changed", &ScrollView::onValueChanged);
}

Object* ScrollView::Viewport() {
    SetUp();
    return viewport;
}

Object* ScrollView::Content() {
    SetUp();
    return content;
}

void ScrollView::GlideTo(float offset, float seconds) {
    // Pending layouts may still change the content's size. The first Sync then gives the axis the
    // range that clamps the target, and the second shows the result of a jump at once.
    Layout::RebuildAll();
    Sync();
    axis.GlideTo(offset, seconds);
    Sync();
}

float ScrollView::NormalizedPosition() const {
    // Content that fits has no range and counts as being at its start: 0 when horizontal, 1 when
    // vertical.
    const float fromStart = axis.Range() > 0 ? axis.Offset() / axis.Range() : 0;
    return horizontal ? fromStart : 1 - fromStart;
}

void ScrollView::SetNormalizedPosition(float position) {
    Layout::RebuildAll();
    // Worked out from the sizes, as the axis learns its new range only in the next Sync. A
    // vertical range of 600 and a position of 0.25 give an offset of 450.
    const float range = Along(Content()->Size() * content->LocalScale() - viewport->Size());
    SetOffset(std::max(range, 0.0f) * (horizontal ? position : 1 - position));
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    axis.Grab();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Into the viewport's own space, so that the content keeps up with the pointer at any scale.
    axis.Drag(Forward(viewport->WorldMatrix().Inverse().Vector(event.worldDelta)));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    axis.Release();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    axis.Nudge((event.scroll.x - event.scroll.y) * WheelNotch);
}

// A hidden view never hears that the pointer let go.
void ScrollView::OnDisable() {
    axis.Release();
    // Jumping to its own offset stops the motion and brings content from beyond an end back within
    // the range.
    axis.JumpTo(axis.Offset());
}

void ScrollView::Sync() {
    SetUp();
    axis.SetLengths(Along(viewport->Size()), Along(content->Size() * content->LocalScale()));
    Vec2 position = content->AnchoredPosition();
    // A position other than the one last shown means that other code moved the content. The axis
    // takes it over, clamped and at rest, before its own offset is written back.
    if (Forward(position) != shownOffset) axis.JumpTo(Forward(position));

    const float offset = axis.Offset();
    (horizontal ? position.x : position.y) = horizontal ? -offset : offset;
    content->SetAnchoredPosition(position);

    const bool moved = std::exchange(shownOffset, offset) != offset;
    const bool resized = std::exchange(shownViewSize, viewport->Size()) != viewport->Size();
    if (moved || resized) OnViewChanged();
    if (moved) onValueChanged(NormalizedPosition());
}

void ScrollView::OnLateUpdate() {
    if (axis.IsFlung() && Input::PointerWentDown() && viewport->WorldRect().Contains(Input::PointerWorld())) {
        // Grabbing clears the speed and letting go clears the hold, so the press stops the content
        // where it is.
        axis.Grab();
        axis.Release();
    }
    if (axis.IsMoving()) axis.Advance(Time::RealDelta());
    // While the content is flung it takes no hits, so the press that stops it chooses nothing in
    // it.
    contentGroup->hit = !axis.IsFlung();
    Sync();
}

void ScrollView::SetUp() {
    // Set last below, this marks the work as done. Viewport() and Content() may come here before
    // OnCreate does.
    if (contentGroup) return;
    if (!viewport) viewport = content ? content->Parent() : GetObject();
    viewport->GetOrAdd<Clip>();
    viewport->GetOrAdd<HitArea>();
    if (!content) {
        content = Object::Create("Content", viewport);
        content->FillParent();
    }

    const int index = horizontal ? 0 : 1;
    // Read before the anchors change and set again after them, since a size may depend on the
    // anchors.
    const Vec2 size = content->Size();
    Rect anchors = content->Anchors();
    Vec2 pivot = content->Pivot(), position = content->AnchoredPosition();
    // Pins the content to its starting edge, the left at 0 or the top at 1. With the position at
    // 0, this matches the initial offset of 0.
    anchors.min[index] = anchors.max[index] = pivot[index] = horizontal ? 0 : 1;
    position[index] = 0;
    content->SetAnchors(anchors);
    content->SetPivot(pivot);
    content->SetSize(size);
    content->SetAnchoredPosition(position);
    contentGroup = content->GetOrAdd<AlphaGroup>();
}

}  // namespace engine
