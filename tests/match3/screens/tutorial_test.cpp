/*
 * Plays the lessons that levels and start dialogs give, checking that they can be followed, allow
 * only what they teach and do not come back once finished. The step on show is found under the
 * page's object and identified by its template path, an empty path meaning that no lesson is
 * running. Helpers from the play scripts perform the gesture a step asks for, so most tests follow
 * steps without naming cells. Which lessons were seen is stored between levels, so opening a level
 * twice in one test shows whether its lesson repeats.
 */
#include "engine/assets/assets.h"
#include "engine/render/scene_walk.h"
#include "engine/text/text.h"
#include "framework/storage/encrypted_prefs.h"
#include "match3/board/board_asset_path.h"
#include "match3/board/configure.h"
#include "match3/screens/level_screen_fixture.h"
#include "match3/tutorial/level_helper.h"
#include "match3/tutorial/level_step.h"
#include "playtest/level_help.h"

namespace match3 {
namespace {

class Tutorial : public LevelScreenFixture {
protected:
    // The step is looked up afresh on each call, because it changes as the lesson goes on. It is
    // null between steps and after the last; the page itself must be open.
    static LevelStep* Step() { return GameBoard::Ins()->GetObject()->GetInChildren<LevelStep>(); }
    static std::string StepPath() { return Step() ? std::string(Step()->GetObject()->TemplatePath()) : ""; }

    // The card, and the cat that looks over it, leave the counters, the level's title and what the step lights in
    // sight.
    static void ExpectCardClearOfCounters() {
        const Object& card = *Step()->GetObject()->Find("Card");
        // The cat rises above the card's own rectangle, so the top edge is moved up by 140 design
        // pixels, converted to world units.
        const Rect seen = Rect{card.WorldRect().min, card.WorldRect().max + Vec2(0, 140 / DesignPixelsPerUnit)};
        const auto covers = [&](const Rect& rect) { return !seen.Intersection(rect).IsEmpty(); };
        // The intersection equals the card's area only if all of it lies within the page.
        EXPECT_EQ(seen.Intersection(GameBoard::Ins()->GetObject()->WorldRect()), seen) << "off the screen";
        const Object& header = *GameBoard::Ins()->GetObject()->Find("Header");
        for (const auto* text : header.GetAllInChildren<engine::Text>()) {
            // Labels without text show nothing, so the card may lie over them.
            if (!text->GetText().empty())
                EXPECT_FALSE(covers(text->GetObject()->WorldRect())) << text->GetObject()->Path();
        }
        // A tap may light the whole board, of which only the cell that the hand taps must show.
        const std::optional<LevelStep::Gesture> tap = Step()->Wanted();
        // A tap is a gesture that starts and ends at one point. Drags, and steps that want no
        // gesture, are held to the stricter rule that all lit holes stay clear.
        if (tap && tap->from == tap->to) {
            EXPECT_FALSE(covers(Rect::Around(tap->from, {})));
        } else {
            for (const Rect& hole : Step()->GetObject()->GetInChildren<HelpShade>()->holes) EXPECT_FALSE(covers(hole));
        }
    }

    void Drag(int from, int to) {
        // Cells are indexes into the board's nodes, while the session drags in design coordinates,
        // so the world position has to be converted.
        const auto at = [](int cell) { return playtest::WorldToDesign(Board::Ins()->Nodes()[cell]->Position()); };
        session.Drag(at(from), at(to));
        Wait(0.6f);
    }
};

class EveryTutorial : public Tutorial, public testing::WithParamInterface<int> {};

// Fails when a level's biscuits, the permitted swaps and the step's hand no longer agree.
TEST_P(EveryTutorial, CanBeFollowedToItsEndAndShowsOnce) {
    const int level = GetParam();
    OpenLevel(level);
    for (int step = 1; step <= LevelHelper::StepCount(level); ++step) {
        // A missing step stops the test here, since the card check below reads through Step() and
        // needs one.
        ASSERT_TRUE(session.WaitFor([&] { return StepPath() == BoardAssetPath::LevelStep(level, step); }, 30)) << step;
        // Gives the card time to come to rest before its position is measured.
        Wait(0.4f);
        ExpectCardClearOfCounters();
        playtest::FollowLevelHelp(session);
    }
    AwaitTurn();
    Wait(2);
    EXPECT_EQ(StepPath(), "");

    // The lesson was followed to its end, so opening the same level again must show no step.
    OpenLevel(level);
    EXPECT_EQ(StepPath(), "");
}

// A level without steps would skip the loop and pass without testing a lesson, so only levels that
// teach something belong in this list.
INSTANTIATE_TEST_SUITE_P(Levels, EveryTutorial,
                         testing::Values(1, 2, 3, 4, 5, 7, 9, 12, 13, 14, 20, 24, 25, 27, 29, 32, 376));

TEST_F(Tutorial, EveryStepHasATemplate) {
    // Goes through all levels rather than the list above, so a step added to any level without its
    // template is found.
    for (int level = 1; level <= economy::CommonService::MaxLevel; ++level) {
        for (int step = 1; step <= LevelHelper::StepCount(level); ++step) {
            EXPECT_TRUE(Assets::FindTemplate(BoardAssetPath::LevelStep(level, step))) << level << ' ' << step;
        }
    }
}

TEST_F(Tutorial, OnlyTheTaughtSwapGoesThrough) {
    OpenLevel(1);
    Tap("Next");
    const int moves = Board::Ins()->moveLeft;
    // The taught swap is 17 to 10. Of these four, 10 to 9 and 3 to 10 share cell 10, 17 to 24
    // starts at the right cell in the wrong direction, and 30 to 31 touches neither. None may
    // advance the step, and the single move spent at the end shows that none cost anything.
    for (const auto& [from, to] : {std::pair(10, 9), std::pair(17, 24), std::pair(3, 10), std::pair(30, 31)}) {
        Drag(from, to);
        EXPECT_EQ(StepPath(), "LevelHelps/Level1Step2") << from;
    }
    Drag(17, 10);
    EXPECT_EQ(Board::Ins()->moveLeft, moves - 1);
}

// Praise comes as the next step darkens the board, and must not come out muddy.
TEST_F(Tutorial, PraiseIsDrawnOverTheShadeAndUnderWhatTheStepSays) {
    OpenLevel(1);
    GameBoard::Ins()->ShowInspiringText(3);
    Wait(0.5f);
    // A drawable usually lies deeper than the object that identifies it, so the test is tried on
    // the object and then on its parents up to the root.
    const auto isIn = [](const Object* object, const auto& test) {
        for (; object; object = object->Parent()) {
            if (test(*object)) return true;
        }
        return false;
    };
    // Where each is first drawn, back to front.
    std::map<std::string, std::size_t> first;
    const std::vector<SceneWalk::Item> drawn = SceneWalk::Visible();
    // The list runs from back to front and is walked in reverse, so the last value written for a
    // name is its lowest index, the place where it is first drawn.
    for (std::size_t i = drawn.size(); i-- > 0;) {
        const Object* object = drawn[i].drawable->GetObject();
        if (dynamic_cast<const HelpShade*>(drawn[i].drawable)) first["shade"] = i;
        if (isIn(object, [](const Object& o) { return o.TemplatePath() == "SpecialText/Great"; })) first["praise"] = i;
        if (isIn(object, [](const Object& o) { return o.Name() == "Card" && o.Parent()->Get<LevelStep>(); })) {
            first["card"] = i;
        }
    }
    // Must come before the comparisons: operator[] would add a missing name with index 0 and could
    // make an order look right.
    ASSERT_EQ(first.size(), 3);
    EXPECT_LT(first["shade"], first["praise"]);
    EXPECT_LT(first["praise"], first["card"]);
}

// Each move brings the next step, whatever the board then holds; the hints and the start boosters wait for the last.
TEST_F(Tutorial, TheHintsAndTheStartBoostersWaitForTheLastStep) {
    story::MainBoard::BackToHome();
    Services::Common->Level = 5;
    // OpenLevel passes no start boosters, so its steps are written out here with an AddMoves that
    // is not taken from stock.
    GameBoard::Show(LevelLoader(5), {StartProp{.type = Goods::AddMoves, .fromStock = false}});
    AwaitTurn();
    ASSERT_EQ(StepPath(), "LevelHelps/Level5Step1");
    playtest::FollowLevelHelp(session);
    AwaitTurn();
    Frames(2);
    EXPECT_EQ(StepPath(), "LevelHelps/Level5Step2");
    EXPECT_TRUE(playtest::FindControl("Next"));
    const int moves = Board::Ins()->moveLeft;
    // One second more than the hint delay, so an empty hint list means that the hints are held
    // back and not merely late. The moves are unchanged because the booster waits as well.
    Wait(Configure::HintDelay + 1);
    EXPECT_TRUE(Board::Ins()->hintItems.empty());
    EXPECT_EQ(Board::Ins()->moveLeft, moves);

    Tap("Next");
    EXPECT_EQ(StepPath(), "");
    Wait(Configure::HintDelay + 1);
    EXPECT_FALSE(Board::Ins()->hintItems.empty());
    // With the last step gone, the waiting booster adds its 5 moves.
    EXPECT_EQ(Board::Ins()->moveLeft, moves + 5);
}

TEST_F(Tutorial, LeftHalfWayItRunsAgainAndGivesOnlyToEmptyHands) {
    SetStock(Goods::Hammer, 3);
    // The lesson is opened but not followed, so the second opening must begin at step 1 again.
    // With 3 hammers in hand nothing is given; with none, the gift is 4.
    OpenLevel(12);
    EXPECT_EQ(Stock(Goods::Hammer), 3);

    SetStock(Goods::Hammer, 0);
    OpenLevel(12);
    EXPECT_EQ(StepPath(), "LevelHelps/Level12Step1");
    EXPECT_EQ(Stock(Goods::Hammer), 4);
}

TEST_F(Tutorial, ADamagedRecordOfThoseSeenIsSetAsideAndTheyRunAgain) {
    AllowError("is damaged");
    // The text breaks off inside a value, so it cannot be parsed as JSON.
    framework::EncryptedPrefs::SetString("LevelHelps", R"({"1": tr)");
    OpenLevel(1);
    EXPECT_TRUE(session.WaitFor([] { return StepPath() == "LevelHelps/Level1Step1"; }, 30));
    EXPECT_TRUE(Logged("\"LevelHelps\" is damaged"));
}

TEST_F(Tutorial, TheBackKeyLeavesTheTaughtBoosterArmed) {
    OpenLevel(12);
    Tap("Mallet");
    Press(engine::Key::Escape);
    // The next step needs the booster that was just armed, so Escape must not disarm it.
    EXPECT_EQ(Board::Ins()->booster, BoosterType::SingleBreaker);
}

TEST_F(Tutorial, ABoosterArmedBeforeItBeginsDoesNotBlockTheFirstStep) {
    SetStock(Goods::Hammer, 1);
    Services::Common->Level = 12;
    // There is no AwaitTurn here, so the mallet is tapped before the lesson begins, which
    // OpenLevel would not allow.
    GameBoard::Show(LevelLoader(12));
    Tap("Mallet");
    ASSERT_EQ(Board::Ins()->booster, BoosterType::SingleBreaker);
    AwaitTurn();
    // The booster is already armed, and a tap that merely switched it off would leave the lesson
    // at step 1.
    Tap("Mallet");
    EXPECT_EQ(StepPath(), "LevelHelps/Level12Step2");
}

TEST_F(Tutorial, TheStartDialogTeachesItsBoosterOnce) {
    for (const auto& [level, gift] : {std::pair(15, Goods::ClearCross), {19, Goods::Rainbow}, {21, Goods::Bomb}}) {
        SetStock(gift, 0);
        OpenStart(level);
        EXPECT_EQ(Stock(gift), 4);
        // "Play" stays out of reach until the lesson's booster has been chosen.
        EXPECT_FALSE(playtest::FindControl("Play"));
        EXPECT_TRUE(playtest::FollowLevelHelp(session));
        Tap("Play");
        AwaitTurn();
        // Of the 4 given, the start uses one.
        EXPECT_EQ(Stock(gift), 3);

        // Empty hands are the condition for the gift, so 0 after the second opening shows that the
        // lesson itself is over.
        SetStock(gift, 0);
        OpenStart(level);
        EXPECT_FALSE(playtest::FollowLevelHelp(session));
        EXPECT_EQ(Stock(gift), 0);
    }
}

}  // namespace
}  // namespace match3
