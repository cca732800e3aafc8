/*
 * Plays from the home screen by looking, choosing one action and looking again, until nothing is
 * wanted and home has stayed idle. Each turn refreshes the timers that tell idle from stuck, and
 * then acts on what is in front: the story first, then home, a level or a dialog. No plan is kept
 * between turns, so an action without effect is chosen again at a later look. Campaign and
 * ReturnHome run the same loop with different wishes.
 */
#include "playtest/campaign.h"

#include <fmt/ranges.h>

#include "activities/sign_in/activity_service.h"
#include "client/core/services.h"
#include "economy/energy/strength_service.h"
#include "economy/inventory/common_service.h"
#include "economy/inventory/misc_config.h"
#include "engine/core/random.h"
#include "framework/common/time_util.h"
#include "framework/ui/stack/ui_mod.h"
#include "playtest/bot/solve.h"
#include "playtest/level_help.h"
#include "playtest/view.h"
#include "story/guide/block_click.h"
#include "story/guide/follow_toy.h"
#include "story/home_screen/main_board.h"
#include "story/missions/main_task_item.h"
#include "story/plot/plot_service.h"

namespace playtest {

using namespace framework;
using client::Services;

namespace {

// In seconds of game time.
constexpr float Glance = 0.15f, QuietTime = 2.5f, Patience = 12, StuckTime = 300;
constexpr int MostAttempts = 100;
// How far a toy is carried when a guide asks for it to be moved, in design pixels, towards the middle of the floor.
constexpr float CarryDistance = 200;

// The controls that lead on and cost nothing, in the order in which a player would reach for them.
constexpr std::string_view WaysOn[] = {"Celebrate", "Continue", "Take",  "Ok",   "Close", "GiveUp",
                                       "Home",      "Cancel",   "Later", "Back", "Next",  "CloseVideo"};

bool CanAfford(const story::PlotData* plot) {
    return plot->Price() <= Services::Common->GetItemAmount(economy::ItemType::MovePoint);
}

bool HasEnergy() {
    return !Services::Strength->IsZero() || Services::Strength->InFree();
}

// The screen that has the player's attention, leaving aside tips and guides.
std::string TopScreen() {
    // Without a menu module the group is empty, and the screen's name comes out as an empty string
    // that matches none of the names compared with it.
    const UIGroup top = ModMenu::Ins() ? ModMenu::Ins()->CurrentGroup() : UIGroup();
    for (auto screen = top.Objects().rbegin(); screen != top.Objects().rend(); ++screen) {
        if ((*screen)->TemplatePath() != "UI/TopPanel") return std::string((*screen)->TemplatePath());
    }
    return {};
}

bool IsStoryShowing() {
    return ModPlot::Ins()->CurrentGroup().IsOpen();
}

// A guide whose control is not on screen lets the player do as they like until it is.
bool IsGuideStandingAside() {
    // The callers ask IsStoryShowing first, since back() needs an object in the group. A "Next"
    // button that can be reached means the guide is still talking, and so not standing aside.
    const auto* step = ModPlot::Ins()->CurrentGroup().Objects().back()->Get<story::BlockClick>();
    return step && !step->Control() && !FindControl("Next");
}

// The wishes, such as WantsLevel, are worked out afresh from the services at each call. The fields
// hold only what has to be remembered from one look to the next.
class Player {
public:
    Player(Session& playing, int level, bool buysMissions)
        : session(playing), goal(level), followsStory(buysMissions) {}

    void Play(const std::function<bool()>& interrupt) {
        if (!session.WaitFor([] { return story::MainBoard::Group().IsOpen(); }, StuckTime))
            Fail("the home screen is gone");
        // Idle looks must follow one another: at 0.15 seconds each, 16 make 2.4 and the 17th makes
        // 2.55, which passes the 2.5 of QuietTime. The pause lets a late popup show itself. A wish
        // still open keeps the loop going however quiet it is.
        while (quietFor < QuietTime || WantsMission() || WantsLevel() || WantsLastCat()) {
            session.Wait(Glance);
            // Asked after the wait and before anything is tapped, so an interrupt leaves the game
            // as it was found at this look.
            if (interrupt && interrupt()) return;
            quietFor = IsIdleAtHome() ? quietFor + Glance : 0;
            CheckProgress();
            Act();
        }
    }

private:
    bool WantsMission() const {
        return followsStory && std::ranges::any_of(Services::Plot->PlayablePlots(), CanAfford);
    }
    // One cat comes with the login event's last day, which the player sits out once the levels are over.
    bool WantsLastCat() const {
        return followsStory && Services::Common->CheckMaxLevel() && !Services::Activity->ActivityFinished();
    }
    // At the goal itself no further level is started, and past the last level a higher goal is
    // ignored.
    bool WantsLevel() const { return Services::Common->Level < goal && !Services::Common->CheckMaxLevel(); }

    // A guide standing aside stops counting once the screens have been the same for more than 12
    // seconds. Until then home is not idle, which gives the guide's control time to appear.
    bool IsStoryInTheWay() const { return IsStoryShowing() && !(unchangedFor > Patience && IsGuideStandingAside()); }

    bool IsIdleAtHome() const {
        return TopScreen() == "UI/MainBoard" && !IsStoryInTheWay() && !ModTip::Ins()->CurrentGroup().IsOpen() &&
               FindControl("Level");
    }

    // The order matters. A story overlay lies over everything else, and the tests further down
    // would pick controls under it. The tests below may all fail, and then the turn passes without
    // an action.
    void Act() {
        const std::string screen = TopScreen();
        if (IsStoryShowing() && FollowStory()) return;
        if (IsIdleAtHome()) return ActAtHome();
        if (screen == "UI/GameBoard") return PlayLevel();
        if (FollowLevelHelp(session)) return;
        // Affordable missions come before levels, so with one waiting this dialog is left by
        // LeaveDialog instead.
        if (screen == "UI/LevelStartDialog" && WantsLevel() && !WantsMission() && HasEnergy()) return (void)Try("Play");
        if (screen == "UI/PlotTaskDialog" && WantsMission()) return BuyMission();
        if (screen == "UI/ActivityDialog" && WantsLastCat() && Services::Activity->CheckSign() && Try("Sign")) return;
        if (screen != "UI/MainBoard" || ModTip::Ins()->CurrentGroup().IsOpen()) LeaveDialog();
    }

    // False while a guide stands aside, and the screen under it is free.
    bool FollowStory() {
        if (IsGuideStandingAside()) return false;
        const std::vector<Control> controls = ReachableControls();
        // No reachable control means that something is still moving or loading, so the turn is
        // used up and the next look decides.
        if (Try("Next") || controls.empty()) return true;
        const Object* overlay = ModPlot::Ins()->CurrentGroup().Objects().back();
        const auto* step = overlay->Get<story::BlockClick>();
        if (!step || !step->Control()) return false;
        // A guide can insist on starting a level when there is no energy for it. As the guide
        // allows no other way out, the energy has to come first.
        if (TopScreen() == "UI/LevelStartDialog" && !HasEnergy()) WaitForEnergy();
        std::vector<Control> lit = controls;
        // What can be tapped may be a part of the guide's control or something around it, so
        // nesting either way counts as a match.
        std::erase_if(lit, [&](const Control& control) {
            return !control.object->IsInside(step->Control()) && !step->Control()->IsInside(control.object);
        });
        if (lit.empty()) return true;
        const Vec2 at = lit[dice.Range(0, static_cast<int>(lit.size()))].at;
        // A step that teaches a move wants the control carried, not tapped.
        if (overlay->GetInChildren<story::FollowToy>()) {
            session.Drag(at, {at.x < engine::DesignSize.x / 2 ? at.x + CarryDistance : at.x - CarryDistance, at.y});
        } else {
            session.Tap(at);
        }
        return true;
    }

    void ActAtHome() {
        if (WantsMission()) {
            Try("Missions");
        } else if (WantsLevel()) {
            if (!HasEnergy()) WaitForEnergy();
            Try("Level");
        } else if (WantsLastCat()) {
            // The Sign button is tapped in Act only when CheckSign agrees, so when it does not,
            // the clock goes on by a day before the dialog is opened.
            if (!Services::Activity->CheckSign()) session.MoveClock(TimeUtil::OneDay);
            Try("Activity");
        }
    }

    void BuyMission() {
        for (const Control& control : ReachableControls()) {
            const auto* cell = control.object->GetInParents<story::MainTaskItem>();
            // Stops at the first mission that can be paid for, as its purchase changes the list. A
            // later turn finds the next.
            if (cell && CanAfford(cell->Plot())) return (void)Try(*control.object);
        }
    }

    void PlayLevel() {
        // The count goes back to 0 in CheckProgress when the progress changes, so this allows 100
        // tries in a row and fails on the 101st.
        if (++attempts > MostAttempts) Fail(fmt::format("it has not been won in {} attempts", MostAttempts));
        Solve(session);
        // Solve has limits of its own, so time on a level is not held against the search for a way
        // on.
        stalledFor = 0;
    }

    void WaitForEnergy() {
        // Moves the clock by as many intervals as the full store has units, rather than waiting
        // them out. The energy is then awaited, since the game needs frames to notice.
        session.MoveClock(economy::MiscConfig::StrengthInterval * Services::Strength->MaxStrength());
        if (!session.WaitFor(HasEnergy, StuckTime)) Fail("no energy came back");
    }

    // A dialog that outstays the player's patience gets any of its controls.
    void LeaveDialog() {
        // The named controls are tried in the order of the list, and the first one found ends the
        // turn. After 12 seconds on the same screens a random control is tapped, whatever it does.
        if (unchangedFor < Patience) {
            for (const std::string_view name : WaysOn) {
                if (Try(name)) return;
            }
        } else if (const std::optional<Vec2> at = AnyReachableControl(dice)) {
            session.Tap(*at);
            session.Wait(Glance);
        }
    }

    // These tap a control once it has come to rest; false when it cannot be reached.
    bool Try(std::string_view name) {
        return TapIfStill([&] { return FindControl(name); });
    }
    bool Try(Object& control) {
        // A frame passes between the two times the control is located, and it may be gone by the
        // second, so the reference is tested each time.
        return TapIfStill([object = Ref(&control)] { return object ? TapPoint(*object) : std::nullopt; });
    }

    // True means that the control was found, not that it was tapped. One that moved 3 design
    // pixels in the frame is tapped; one that moved 5 is left for a later look, and the caller
    // does not go on to another control meanwhile.
    bool TapIfStill(const std::function<std::optional<Vec2>()>& locate) {
        constexpr float StillSpeed = 4;
        const std::optional<Vec2> before = locate();
        if (!before) return false;
        session.RunFrame();
        if (const std::optional<Vec2> now = locate(); now && glm::distance(*before, *now) < StillSpeed)
            session.Tap(*now);
        return true;
    }

    void CheckProgress() {
        const std::vector<std::string> open = OpenScreens();
        // The exchange stores the new list and hands back the old one, so a single line both
        // compares and remembers.
        unchangedFor = std::exchange(screens, open) == open ? unchangedFor + Glance : 0;
        // Counts glances and not the time spent inside actions: 300 seconds come to about 2000
        // turns without progress.
        stalledFor += Glance;
        const std::tuple now(Services::Common->Level, Services::Plot->GroupIndex(),
                             Services::Plot->PlayablePlots().size());
        if (std::exchange(progress, now) != now) stalledFor = attempts = 0;
        if (stalledFor > StuckTime) Fail("nothing leads on");
    }

    [[noreturn]] static void Fail(std::string_view reason) {
        std::vector<std::string> names;
        for (const Control& control : ReachableControls()) names.push_back(control.object->Name());
        throw Failure(fmt::format("stuck at level {}: {}; the screens are {} and the controls {}",
                                  Services::Common->Level, reason, OpenScreens(), names));
    }

    Session& session;
    const int goal;
    const bool followsStory;
    // Its own, so that its choices leave the game's sequence alone.
    RandomSource dice{session.Options().seed};
    // The level, the plot's group and the number of playable plots at the last look. A change in
    // any of them counts as progress.
    std::tuple<int, int, size_t> progress;
    std::vector<std::string> screens;
    float quietFor = 0, unchangedFor = 0, stalledFor = 0;
    int attempts = 0;
};

}  // namespace

void Campaign(Session& session, int level, const std::function<bool()>& interrupt) {
    Player(session, level, true).Play(interrupt);
}

void ReturnHome(Session& session) {
    // A goal of 0 wants no level, and without the story there are no missions or login days to
    // want, so only what is already open gets dealt with.
    Player(session, 0, false).Play({});
}

}  // namespace playtest
