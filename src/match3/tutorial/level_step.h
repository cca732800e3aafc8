// One step of a tutorial. It lights up real cells and controls wherever they are, and a hand shows what to do.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "framework/ui/widgets/bubble_spot.h"
#include "match3/tutorial/help_shade.h"

namespace match3 {

class Node;

enum class HelpTask { Read, Swap, TapControl, TapCell };

constexpr auto EnumNames(HelpTask) {
    using enum HelpTask;
    return std::to_array<EnumName<HelpTask>>(
        {{"Read", Read}, {"Swap", Swap}, {"TapControl", TapControl}, {"TapCell", TapCell}});
}

class LevelStep : public Component {
public:
    // In the world. A tap ends where it begins.
    struct Gesture {
        Vec2 from, to;
    };

    static void Describe(Type<LevelStep>& type);

    // What the hand shows; nothing for a step that is only read.
    std::optional<Gesture> Wanted() const;
    void OnNextClick();

private:
    void OnCreate() override { Place(); }
    // Dialogs slide and windows change shape, so nothing is placed once and for all.
    void OnLateUpdate() override { Place(); }
    void Place();
    void PlaceCard(const std::optional<Gesture>& gesture);
    std::vector<Rect> Holes() const;
    std::vector<Rect> Openings() const;
    Object& Control() const;

    Ref<HelpShade> shade;
    Ref<Object> hand;
    // What the step says, and how far the cat over it looks up above its edge. On the board's page it stands as the
    // guides' bubbles do: beside what it lights, clear of the counters and of as much of the board as it can.
    Ref<Object> card;
    float peek = 0;
    framework::BubbleSpot spot;
    HelpTask task = HelpTask::Read;
    // The cells to light. The hand begins on the first.
    std::vector<int> cells;
    // Lights whatever on the board shows a sprite whose name begins like this.
    std::string showing;
    // The name of an object to light, on the screen that the step lies on.
    std::string control;
    float age = 0;
};

}  // namespace match3
