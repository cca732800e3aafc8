#include "framework/ui/widgets/bubble_spot.h"

#include <algorithm>
#include <limits>

#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace framework {

namespace {

// How far the bubble moves at a time while it looks for a free place, in design pixels.
constexpr float BubbleStep = 12;

}  // namespace

float BubbleSpot::Place(const Object& overlay, const Object* screen, std::span<const Rect> targets, Vec2 size,
                        float gap, std::vector<Shown> extra) {
    if (screen != collectedFrom.Get() || Object::TreeStamp() != collectedAt) Collect(overlay, screen);

    const Matrix toLocal = overlay.WorldMatrix().Inverse();
    Question question{overlay.LocalRect(), {}, size, gap, std::move(extra)};
    for (const Rect& target : targets) question.areas.push_back(toLocal.Bounds(target));
    const Vec2 view = question.view.Size();
    const auto isPartOfATarget = [&](const Rect& rect) {
        return std::ranges::any_of(question.areas, [&](const Rect& area) { return rect.Intersection(area) == rect; });
    };
    for (const Source& source : sources) {
        if (!source.object || !source.object->IsActive() || (source.text && source.text->GetText().empty())) continue;
        const Rect rect = toLocal.Bounds(source.object->WorldRect());
        // Backgrounds and the targets' own parts are no loss.
        if (rect.IsEmpty() || rect.Size().x * rect.Size().y > view.x * view.y / 4 || isPartOfATarget(rect)) continue;
        question.keepClear.push_back({rect, source.weight});
    }
    if (question != asked || searches == 0) {
        asked = std::move(question);
        spot = Search(asked);
        ++searches;
    }
    return spot;
}

// A dialog's title weighs most, a control more than a word. What the overlay shows itself moves with the bubble.
void BubbleSpot::Collect(const Object& overlay, const Object* screen) {
    collectedFrom = screen;
    collectedAt = Object::TreeStamp();
    sources.clear();
    if (!screen) return;
    for (const Button* button : screen->GetAllInChildren<Button>()) {
        if (!button->GetObject()->IsInside(&overlay)) sources.push_back({button->GetObject(), nullptr, ControlWeight});
    }
    for (const Text* text : screen->GetAllInChildren<Text>()) {
        const Object* object = text->GetObject();
        if (!object->IsInside(&overlay)) {
            sources.push_back({object, text, object->Name() == "Title" ? TitleWeight : WordWeight});
        }
    }
}

// It tries places ever further from each target, first on the side that has more room. On a crowded screen it hides
// as little as it can.
float BubbleSpot::Search(const Question& question) {
    const float reach = question.view.max.y - question.size.y / 2;
    float best = 0, bestFurther = 0;
    int least = std::numeric_limits<int>::max();
    for (const Rect& area : question.areas) {
        const Vec2 center = area.Center();
        const float nearest = (area.Size().y + question.size.y) / 2 + question.gap;
        const float side = center.y > 0 ? -1.0f : 1.0f;
        if (least == std::numeric_limits<int>::max()) best = std::clamp(center.y + side * nearest, -reach, reach);
        for (float further = 0; further < question.view.Size().y && (least > 0 || further < bestFurther);
             further += BubbleStep) {
            for (const float way : {side, -side}) {
                const float y = center.y + way * (nearest + further);
                const Rect spot = Rect::Around({0, y}, question.size);
                const auto covers = [&](const Rect& shown) { return !spot.Intersection(shown).IsEmpty(); };
                if (std::abs(y) > reach || std::ranges::any_of(question.areas, covers)) continue;
                int loss = 0;
                for (const Shown& shown : question.keepClear) loss += covers(shown.rect) ? shown.weight : 0;
                if (loss < least || (loss == least && further < bestFurther)) {
                    least = loss;
                    best = y;
                    bestFurther = further;
                }
            }
        }
    }
    return best;
}

}  // namespace framework
