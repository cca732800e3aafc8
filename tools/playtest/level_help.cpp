/*
 * Reads the gesture that the shown tutorial step wants and performs it as a tap or a drag.
 */
#include "playtest/level_help.h"

#include "framework/ui/stack/ui_mod.h"
#include "match3/tutorial/level_step.h"
#include "playtest/view.h"

namespace playtest {

using namespace framework;

namespace {

constexpr float ReadingTime = 0.5f;

Ref<match3::LevelStep> ShownStep() {
    // The booster's hint is a group of its own, over the page that holds the step.
    const std::vector<UIGroup> groups = ModMenu::Ins()->Groups();
    const std::size_t above = IsOpen("UI/PropHint") ? 1 : 0;
    // Keeps the unsigned index below from wrapping. With three groups and the hint open, it is 3 -
    // 1 - 1 = 1, the page under the hint.
    if (groups.size() <= above) return nullptr;
    return groups[groups.size() - 1 - above].Objects().back()->GetInChildren<match3::LevelStep>();
}

}  // namespace

bool FollowLevelHelp(Session& session) {
    const Ref<match3::LevelStep> step = ShownStep();
    if (!step) return false;
    session.Wait(ReadingTime);
    // Frames ran during the wait, and the step may have gone with them.
    if (!step) return false;

    const auto gesture = step->Wanted();
    if (!gesture) {
        // Without a gesture or a "Next" button the caller is free to act for itself.
        if (!step->GetObject()->Find("Next")) return false;
        session.Tap("Next");
    } else if (gesture->from == gesture->to) {
        session.Tap(WorldToDesign(gesture->from));
    } else {
        session.Drag(WorldToDesign(gesture->from), WorldToDesign(gesture->to));
    }
    return true;
}

}  // namespace playtest
