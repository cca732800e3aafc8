/*
 * Scrolls a list so that the focused button can be seen. When a FocusScrollViewButton gets the
 * focus, its FocusScrollViewItem works out a target for the content in UpdatePos, and OnUpdate
 * eases the content towards it until the focus is lost. The button also adjusts the search for the
 * next control to suit lists. A FocusGridCellItem instead asks its grid to scroll to its index.
 */
#include "framework/ui/focus/focus_scrolling.h"

#include "engine/assets/type.h"
#include "engine/core/time.h"
#include "engine/ui/grid_view.h"

namespace framework {
namespace {

constexpr float FollowSpeed = 8, NeighbourItemBonus = 1000;
// The cosine of the widest angle off the arrow at which a button of a list is still a candidate.
constexpr float LeastDotInList = 0.45f;
constexpr float CellScrollTime = 0.15f, CellViewFraction = 0.5f;

Rect RectInParent(const Object& object) {
    return {object.LocalRect().min + object.LocalPosition(), object.LocalRect().max + object.LocalPosition()};
}

}  // namespace

void FocusScrollViewFix::Describe(Type<FocusScrollViewFix>& type) {
    type.Field("mRect", &FocusScrollViewFix::mRect);
}

Vec2 FocusScrollViewFix::TopLeft() const {
    return RectInParent(mRect ? *mRect : *GetObject()).At({0, 1});
}

void FocusScrollViewItem::Describe(Type<FocusScrollViewItem>& type) {
    type.Field("mRect", &FocusScrollViewItem::mRect);
    type.Field("mViewRect", &FocusScrollViewItem::mViewRect);
    type.Field("mView", &FocusScrollViewItem::mView);
    type.Field("mViewFix", &FocusScrollViewItem::mViewFix);
}

// In the content's space.
Rect FocusScrollViewItem::Edges() const {
    const Rect edges = RectInParent(*mRect);
    const Vec2 shift = mViewFix ? mViewFix->TopLeft() : Vec2(0);
    return {edges.min + shift, edges.max + shift};
}

void FocusScrollViewItem::UpdatePos() {
    if (!mRect) mRect = GetObject();
    if (!mView) mView = GetObject()->GetInParents<ScrollView>();
    if (!mViewFix) mViewFix = GetObject()->GetInParents<FocusScrollViewFix>();
    if (!mView) return;
    if (!mViewRect) mViewRect = mView->Viewport();

    const Object& content = *mView->Content();
    // This is the viewport as a rectangle in the content's space. With height 400, pivot 1 and
    // position 100, y runs from -500 to -100; an item from -650 to -550 gives before.y = 150, so
    // the target is 250 and the item ends flush with the lower edge.
    const Vec2 size = mViewRect->Size(), corner = -content.AnchoredPosition() - size * content.Pivot();
    const Rect visible{corner, corner + size}, edges = Edges();
    const Vec2 before = visible.min - edges.min, beyond = visible.max - edges.max;

    targetPos = content.AnchoredPosition();
    if (mView->horizontal) {
        targetPos.x += before.x > 0 ? before.x : std::min(beyond.x, 0.0f);
    } else {
        // An item cut off at both ends is aligned at its top; sideways, at its left.
        targetPos.y += beyond.y < 0 ? beyond.y : std::max(before.y, 0.0f);
    }
    IsCanMove = true;
}

void FocusScrollViewItem::OnUpdate() {
    if (!IsCanMove || !mView) return;
    Object& content = *mView->Content();
    // Each frame covers a share of the distance left, 0.08 for a frame of 0.01 s. From 0.125 s on
    // the share is clamped to 1, so a long frame lands on the target and not past it.
    content.SetAnchoredPosition(Lerp(content.AnchoredPosition(), targetPos, Clamp01(Time::Delta() * FollowSpeed)));
}

void FocusScrollViewButton::Describe(Type<FocusScrollViewButton>& type) {
    type.Base<FocusItem>();
    type.Field("mItem", &FocusScrollViewButton::mItem);
}

void FocusScrollViewButton::OnStart() {
    if (!mItem) mItem = GetObject()->GetInParents<FocusScrollViewItem>();
}

void FocusScrollViewButton::OnFocused() {
    FocusItem::OnFocused();
    if (mItem) mItem->UpdatePos();
}

void FocusScrollViewButton::OnLostFocuse() {
    FocusItem::OnLostFocuse();
    // The manager calls this before the next control's OnFocused, so when both buttons share an
    // item, UpdatePos switches the glide on again.
    if (mItem) mItem->IsCanMove = false;
}

float FocusScrollViewButton::LeastDot() const {
    return LeastDotInList;
}

float FocusScrollViewButton::InLineBonus(const FocusItem& candidate, float) const {
    const auto* button = dynamic_cast<const FocusScrollViewButton*>(&candidate);
    if (!button) return IsRelated(candidate) ? SiblingBonus : 0;
    if (!button->mItem) {
        Log::Error("FocusScrollViewButton : {} ViewItem is NULL", button->GetObject()->Name());
        return 0;
    }
    // Items count as neighbours when their objects have the same parent, so another button of the
    // same item gains the bonus too.
    return mItem && button->mItem->GetObject()->Parent() == mItem->GetObject()->Parent() ? NeighbourItemBonus : 0;
}

// Twice, since the first may find the grid still being laid out.
Routine FocusGridCellItem::ScrollToCell(Ref<GridView> grid, int index) {
    grid->SmoothScrollTo(index, CellScrollTime, CellViewFraction);
    co_await NextFrame();
    grid->SmoothScrollTo(index, CellScrollTime, CellViewFraction);
}

void FocusGridCellItem::OnFocused() {
    // The index is taken once, so both scrolls aim at the same cell; outside a GridView nothing
    // happens.
    if (GridView* grid = GetObject()->GetInParents<GridView>()) Start(ScrollToCell(grid, grid->IndexOf(GetObject())));
}

}  // namespace framework
