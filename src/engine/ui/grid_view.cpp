/*
 * Shows a list of any length through a pool of slots, each holding a clone of the cell and the
 * index it shows. When the count or the view changes, slots that left the view are freed first,
 * then given to the indices that came in, and those left over are hidden. Slots are added when
 * none is free and are not removed. Indices fill a line across the view before the next line
 * begins.
 */
#include "engine/ui/grid_view.h"

#include "engine/assets/template.h"
#include "engine/assets/type.h"

namespace engine {

void GridView::Describe(Type<GridView>& type) {
    type.Base<ScrollView>();
    type.Field("cell", &GridView::cell);
    type.Field("cellSize", &GridView::cellSize);
    type.Field("spacing", &GridView::spacing);
    type.Field("padding", &GridView::padding);
    type.Field("across", &GridView::across);
}

void GridView::SetCount(int newCount) {
    count = std::max(newCount, 0);
    // Freeing each slot makes OnViewChanged bind the visible cells again, even those whose index
    // stays the same. Refresh depends on this.
    for (Slot& slot : slots) slot.index = Unused;
    ResizeContent();
    Sync();
    OnViewChanged();
}

void GridView::Reset(int newCount) {
    // Emptied first, so that the way back to the start binds no cell to data that has gone.
    count = 0;
    SetOffset(0);
    SetCount(newCount);
}

void GridView::SmoothScrollTo(int index, float seconds, float viewFraction) {
    // With no cells the upper limit of the clamp below would be -1, less than the lower one.
    if (count == 0) return;
    const int line = std::clamp(index, 0, count - 1) / Across();
    // The first line rests behind the padding, and so does any other that is brought to the start.
    const float rest = std::max(viewFraction * Along(Viewport()->Size()), LineStart(0));
    GlideTo(LineStart(line) - rest, seconds);
}

Object* GridView::CellAt(int index) const {
    const auto slot = std::ranges::find(slots, index, &Slot::index);
    // A negative index is refused because -1 would match a free slot.
    return index < 0 || slot == slots.end() ? nullptr : slot->object.Get();
}

int GridView::IndexOf(const Object* object) const {
    const auto slot = std::ranges::find_if(slots, [&](const Slot& each) { return object->IsInside(each.object); });
    return slot == slots.end() ? Unused : slot->index;
}

void GridView::OnCreate() {
    ScrollView::OnCreate();
    if (!cell) throw ContentError(GetObject()->Path() + " has a grid without a cell");
    cell->SetActive(false);
}

void GridView::OnViewChanged() {
    ResizeContent();
    // At least 1, since it is divided by below.
    const float pitch = std::max(Along(CellSize() + spacing), 1.0f);
    const float viewStart = Offset() - LineStart(0), viewEnd = viewStart + Along(Viewport()->Size());
    const int first = std::max(static_cast<int>(std::floor(viewStart / pitch)), 0) * Across();
    const int end = static_cast<int>(std::ceil(viewEnd / pitch)) * Across();

    // Comes before the binding so that freed slots can be used again. Cells that stay are placed
    // anew, as sizes may have changed, but are not bound again.
    for (Slot& slot : slots) {
        if (slot.index < first || slot.index >= std::min(end, count)) slot.index = Unused;
        if (slot.index != Unused) Place(slot);
    }
    // A listener may change the count under this loop.
    for (int index = first; index < std::min(end, count); ++index) {
        if (!CellAt(index)) BindCell(index);
    }
    // Walks a copy, which stays valid if the pool grows meanwhile. Hiding comes last, so a slot
    // that was just reused is not switched off and on.
    for (const Slot& slot : std::vector(slots)) {
        if (slot.index == Unused && slot.object) slot.object->SetActive(false);
    }
}

Vec2 GridView::CellSize() const {
    return cellSize.value_or(cell->Size() * cell->LocalScale());
}

int GridView::Across() {
    if (across > 0) return across;
    // The last cell needs no spacing after it, so one is added to the room: 300 wide with cells of
    // 90 and spacing of 15 gives 315 / 105 = 3. The small extra keeps a 2.9999 from becoming 2.
    const Vec2 fitting = (Viewport()->Size() - padding.Total() + spacing) / (CellSize() + spacing);
    return std::max(Truncate((horizontal ? fitting.y : fitting.x) + 0.001f), 1);
}

float GridView::LineStart(int line) const {
    return Along(Vec2(padding.left, padding.top) + (CellSize() + spacing) * static_cast<float>(line));
}

void GridView::ResizeContent() {
    // Rounds up: 7 cells at 3 across make 3 lines. An empty grid is handled apart because the
    // formula would give it a line.
    const int lines = count == 0 ? 0 : (count - 1) / Across() + 1;
    // The start of the line after the last one includes a spacing too many, which is taken off
    // again.
    const float length = LineStart(lines) + Along(Vec2(padding.right, padding.bottom) - spacing);
    const Vec2 view = Viewport()->Size();
    Content()->SetSize(horizontal ? Vec2(length, view.y) : Vec2(view.x, length));
}

void GridView::BindCell(int index) {
    auto slot = std::ranges::find(slots, Unused, &Slot::index);
    if (slot == slots.end()) {
        Object* made = Clone(cell.Get(), Content());
        // Anchored to the top left corner, from which Place measures.
        made->SetAnchors({{0, 1}, {0, 1}});
        made->SetSize(cell->Size());
        slot = slots.insert(slots.end(), {made});
    }
    slot->index = index;
    Place(*slot);
    Object* object = slot->object;
    object->SetActive(true);
    // Called last, when the cell is placed, active and found by CellAt. A listener may grow the
    // pool and so invalidate `slot`, which is not used after this.
    onBind(object, index);
}

// Lines are centred across the view. Distances here run right and down from the content's top left corner.
void GridView::Place(const Slot& slot) {
    const int perLine = Across();
    const Vec2 size = CellSize(), pitch = size + spacing;
    // What is left of the width once the line is laid out. Two cells of 90 with spacing of 15 in a
    // room of 300 leave 105, so the line begins 52.5 further in.
    const Vec2 spare = Viewport()->Size() - padding.Total() - (pitch * static_cast<float>(perLine) - spacing);
    const Vec2 side = Vec2(padding.left, padding.top) + spare / 2.0f + pitch * static_cast<float>(slot.index % perLine);
    const float start = LineStart(slot.index / perLine);
    const Vec2 center = (horizontal ? Vec2(start, side.y) : Vec2(side.x, start)) + size / 2.0f;

    Object& object = *slot.object;
    // The y axis points up here, hence the minus. The position is that of the pivot, so it is
    // moved from the centre: with a pivot of 0, a cell 100 wide is placed 50 to the left.
    object.SetAnchoredPosition(Vec2(center.x, -center.y) +
                               (object.Pivot() - 0.5f) * object.Size() * cell->LocalScale());
}

}  // namespace engine
