// A scroll view of any number of equal cells. Only those in view exist: one that leaves is bound to another index.
#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"

namespace engine {

class GridView : public ScrollView {
public:
    static void Describe(Type<GridView>& type);

    int Count() const { return count; }
    // Both bind every cell in view before they return. SetCount keeps the scroll position, Reset goes to the start.
    void SetCount(int newCount);
    void Reset(int newCount);
    void Refresh() { SetCount(count); }

    // Puts the cell's start edge at that fraction of the viewport, as nearly as the ends allow.
    void ScrollTo(int index, float viewFraction = 0) { SmoothScrollTo(index, 0, viewFraction); }
    void SmoothScrollTo(int index, float seconds, float viewFraction = 0);

    // Null for an index that is out of view.
    Object* CellAt(int index) const;
    // Of the cell that is, or holds, the object; -1 when there is none.
    int IndexOf(const Object* object) const;

    // A cell now shows this index.
    Event<Object*, int> onBind;

    // An object of the same template, which is hidden and cloned.
    Ref<Object> cell;
    // The cell's own size times its scale unless set.
    std::optional<Vec2> cellSize;
    Vec2 spacing{};
    Insets padding;
    // Cells side by side across the direction of scrolling; 0 for as many as fit.
    int across = 0;

protected:
    void OnCreate() override;
    void OnViewChanged() override;

private:
    static constexpr int Unused = -1;

    struct Slot {
        Ref<Object> object;
        int index = Unused;
    };

    Vec2 CellSize() const;
    int Across();
    float LineStart(int line) const;
    void ResizeContent();
    void BindCell(int index);
    void Place(const Slot& slot);

    std::vector<Slot> slots;
    int count = 0;
};

}  // namespace engine
