// Lists that follow the focus.
#pragma once

#include "framework/ui/focus/focus_item.h"

namespace engine {
class GridView;
class ScrollView;
}  // namespace engine

namespace framework {

// Marks a section of a scroll view's content. The places of the items inside count from its top left corner.
class FocusScrollViewFix : public Component {
public:
    static void Describe(Type<FocusScrollViewFix>& type);
    // In its parent's space.
    Vec2 TopLeft() const;

private:
    Ref<Object> mRect;
};

// The part of a scroll view's content that has to be in view while a button in it has the focus.
class FocusScrollViewItem : public Component {
public:
    static void Describe(Type<FocusScrollViewItem>& type);

    // Sets the content gliding, by as little as brings the item into view.
    void UpdatePos();

    bool IsCanMove = false;

private:
    void OnUpdate() override;
    Rect Edges() const;

    Ref<Object> mRect, mViewRect;
    Ref<ScrollView> mView;
    Ref<FocusScrollViewFix> mViewFix;
    Vec2 targetPos{};
};

// Prefers the buttons of the neighbouring items, however far away they are.
class FocusScrollViewButton : public FocusItem {
public:
    static void Describe(Type<FocusScrollViewButton>& type);

    void OnFocused() override;
    void OnLostFocuse() override;

private:
    void OnStart() override;
    float LeastDot() const override;
    float InLineBonus(const FocusItem& candidate, float distance) const override;

    Ref<FocusScrollViewItem> mItem;
};

// Brings its cell to the middle of the recycling grid, so that the cells around it exist.
class FocusGridCellItem : public FocusItem {
public:
    void OnFocused() override;

private:
    static Routine ScrollToCell(Ref<GridView> grid, int index);
};

}  // namespace framework
