// Where a helper's bubble stands: as near what it speaks of as it can, without hiding what else of the screen the
// player may look for. It looks over the screen's controls and words again only once the tree has changed, and
// searches for a place again only once one of them, the target or the bubble has moved.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/object.h"
#include "framework/common/uses_engine.h"

namespace engine {
class Text;
}

namespace framework {

class BubbleSpot {
public:
    // A rectangle in the overlay's space that the bubble had better not cover, and how much covering it costs.
    struct Shown {
        Rect rect;
        int weight;
        bool operator==(const Shown&) const = default;
    };
    static constexpr int WordWeight = 1, ControlWeight = 10, TitleWeight = 100;

    // The height of the bubble's centre in the overlay's space; the overlay's rectangle is the screen, centred on it.
    // The bubble covers none of `targets`, which are in the world, and keeps `gap` from the nearest. What covering
    // costs are the buttons and words of `screen`, the targets' own aside, and `extra`.
    float Place(const Object& overlay, const Object* screen, std::span<const Rect> targets, Vec2 size, float gap,
                std::vector<Shown> extra);
    // How many times a place was searched for.
    int Searches() const { return searches; }

private:
    struct Source {
        Ref<const Object> object;
        // None for a button.
        Ref<const Text> text;
        int weight;
    };
    struct Question {
        Rect view;
        std::vector<Rect> areas;
        Vec2 size{};
        float gap = 0;
        std::vector<Shown> keepClear;
        bool operator==(const Question&) const = default;
    };

    void Collect(const Object& overlay, const Object* screen);
    static float Search(const Question& question);

    Ref<const Object> collectedFrom;
    std::uint64_t collectedAt = 0;
    std::vector<Source> sources;
    Question asked;
    float spot = 0;
    int searches = 0;
};

}  // namespace framework
