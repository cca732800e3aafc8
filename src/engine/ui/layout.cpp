/*
 * Collects layouts that need work in a per-run queue and rebuilds them in batches. Invalidate puts
 * a layout in the queue, and RebuildAll empties it in rounds, because a rebuild may resize objects
 * and so queue further layouts. LayoutGroup measures its children in lines and then places them;
 * SizeFitter takes its size from the Graphic on the same object.
 */
#include "engine/ui/layout.h"

#include "engine/assets/type.h"
#include "engine/core/per_run.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// Enough for any nesting; layouts that size each other in a circle go on in the next frame.
constexpr int MostRounds = 16;

struct WaitingLayouts : std::vector<Ref<Layout>> {};

}  // namespace

void Layout::Invalidate() {
    // The flag keeps a layout from standing in the queue twice.
    if (!std::exchange(waiting, true)) PerRun<WaitingLayouts>().emplace_back(this);
}

void Layout::RebuildAll() {
    auto& queue = PerRun<WaitingLayouts>();
    for (int round = 0; round < MostRounds && !queue.empty(); ++round) {
        // Newest first, which mostly is innermost first.
        const WaitingLayouts batch = std::exchange(queue, {});
        std::for_each(batch.rbegin(), batch.rend(), [](Layout* layout) {
            if (!layout) return;
            // A layout that is off is dropped from the queue; OnEnable queues it again.
            if (layout->IsActiveAndEnabled()) Guarded([&] { layout->Rebuild(); });
            // Cleared only after Rebuild, so that a layout which resizes its own object does not
            // queue itself without end.
            layout->waiting = false;
        });
    }
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("flow", &LayoutGroup::flow);
    type.Field("wrap", &LayoutGroup::wrap);
    type.Field("spacing", &LayoutGroup::spacing);
    type.Field("padding", &LayoutGroup::padding);
    type.Field("align", &LayoutGroup::align);
    type.Field("fitWidth", &LayoutGroup::fitWidth);
    type.Field("fitHeight", &LayoutGroup::fitHeight);
}

void LayoutGroup::Rebuild() {
    struct Line {
        std::vector<Object*> members;
        Vec2 size{};
    };
    // Indices into Vec2, so that the same code serves rows and columns.
    const int along = flow == Flow::Row ? 0 : 1, across = 1 - along;
    Object* const object = GetObject();

    std::vector<Line> lines;
    for (Object* child : object->Children()) {
        if (!child->IsActiveSelf() || child->Get<IgnoreLayout>()) continue;
        // A line gets its first member at once, so its count is never 0 and a `wrap` of 0 never
        // matches. Five children with a `wrap` of 2 make lines of 2, 2 and 1.
        if (lines.empty() || std::ssize(lines.back().members) == wrap) lines.emplace_back();
        Line& line = lines.back();
        // Spacing stands only between members: widths of 30, 50 and 20 with a spacing of 10 make
        // 120.
        line.size[along] += child->Size()[along] + (line.members.empty() ? 0 : spacing[along]);
        line.size[across] = std::max(line.size[across], child->Size()[across]);
        line.members.push_back(child);
    }
    Vec2 content{};
    for (const Line& line : lines) {
        content[along] = std::max(content[along], line.size[along]);
        content[across] += line.size[across] + (&line == lines.data() ? 0 : spacing[across]);
    }
    const Vec2 fitted = content + padding.Total();
    // Must precede the reading of LocalRect and Size below, which depend on the new size.
    if (fitWidth || fitHeight)
        object->SetSize({fitWidth ? fitted.x : object->Size().x, fitHeight ? fitted.y : object->Size().y});

    // Positions are counted from the top left, rightwards and downwards.
    const Vec2 topLeft(object->LocalRect().min.x + padding.left, object->LocalRect().max.y - padding.top);
    // `align` counts upwards but the cursor downwards, hence 1 - align.y.
    const Vec2 room = object->Size() - padding.Total(), bias(align.x, 1 - align.y);
    Vec2 cursor = (room - content) * bias;
    for (const Line& line : lines) {
        // Each line is aligned by itself: in a room of 200, a line of 120 with a bias of 0.5
        // starts at 40. A line longer than the room starts below 0 unless the bias is 0.
        cursor[along] = (room[along] - line.size[along]) * bias[along];
        for (Object* child : line.members) {
            const Vec2 size = child->Size();
            Vec2 corner = cursor;
            corner[across] += (line.size[across] - size[across]) * bias[across];
            // Turns the top left corner into the bottom left one, then adds the way to the pivot.
            // From a topLeft of 0 0, a corner of 10 20 and a size of 40 30 with a centred pivot
            // give 10 -50 and then 30 -35.
            child->SetLocalPosition(topLeft + Vec2(corner.x, -corner.y - size.y) + size * child->Pivot());
            cursor[along] += size[along] + spacing[along];
        }
        cursor[across] += line.size[across] + spacing[across];
    }
}

void SizeFitter::Describe(Type<SizeFitter>& type) {
    type.Field("width", &SizeFitter::width);
    type.Field("height", &SizeFitter::height);
    type.Field("maxWidth", &SizeFitter::maxWidth);
    type.Field("minSize", &SizeFitter::minSize);
}

void SizeFitter::Rebuild() {
    Object* const object = GetObject();
    Graphic* const graphic = object->Get<Graphic>();
    if (!graphic) return;
    // The height depends on the width the content may take: `maxWidth` when the width is fitted,
    // otherwise the present one.
    const Vec2 wanted = glm::max(graphic->PreferredSize(width ? maxWidth : object->Size().x), minSize);
    // `maxWidth` is applied last and wins over a larger minSize.x.
    object->SetSize({width ? std::min(wanted.x, maxWidth) : object->Size().x, height ? wanted.y : object->Size().y});
}

}  // namespace engine
