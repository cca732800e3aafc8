// The 450 levels as a whole. After a change to a level or to the board's rules, run `build/release/levels record`.
#include "economy/inventory/common_service.h"
#include "engine/animation/effect_pool.h"
#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "framework/json/json.h"
#include "framework/resources/resources.h"
#include "match3/board_fixture.h"
#include "match3/level/level_check.h"
#include "match3/tutorial/lessons.h"
#include "playtest/bot/recorded_win.h"

namespace match3 {
namespace {

using playtest::RecordedWin;

constexpr int LastLevel = economy::CommonService::MaxLevel;
// It has to divide the number of levels evenly, or the last case would run past the final level.
constexpr int LevelsPerCase = 25;

// The lower of the level's own moves and the hard table's StepCount. A level without a row in the
// table keeps its own.
int FewestMovesOf(const LevelLoader& level) {
    const auto table = framework::JToken::Parse(framework::UResources::Load<std::string>("LevelHardData").value());
    for (const framework::JToken& row : table.AsArray()) {
        if (std::stoi(row["Level"].ToString()) == level.Level)
            return std::min(level.Moves, std::stoi(row["StepCount"].ToString()));
    }
    return level.Moves;
}

class RecordedWins : public BoardFixture, public testing::WithParamInterface<int> {};

TEST_P(RecordedWins, StillWin) {
    EffectPool::TurnOff();
    const std::string text = ReadFile(std::filesystem::path(PROJECT_FOLDER) / RecordedWin::File).value();
    const auto lines = Split(text, '\n');
    for (int number = GetParam(); number < GetParam() + LevelsPerCase; ++number) {
        SCOPED_TRACE(fmt::format("level {}; `levels record` makes the records afresh", number));
        const RecordedWin win = RecordedWin::Parse(lines.at(number - 1));
        ASSERT_EQ(win.level, number);
        LevelLoader level(number);
        // A win within the smaller number of moves holds for the level's plain and hard forms
        // alike.
        level.Moves = FewestMovesOf(level);
        // The outer check turns an exception from the replay into an ordinary failure, so the
        // remaining levels of this case are still played.
        EXPECT_NO_THROW(EXPECT_TRUE(playtest::ReplayLevel(level, win.seed, win.moves).won));
    }
}

INSTANTIATE_TEST_SUITE_P(From, RecordedWins, testing::Range(1, LastLevel, LevelsPerCase),
                         testing::PrintToStringParamName());

class StartingBoards : public BoardFixture, public testing::WithParamInterface<int> {};

// Breaking up a line at the start must not bring in a colour that the level's bag does not hold.
TEST_P(StartingBoards, HoldOnlyTheLevelsOwnColours) {
    EffectPool::TurnOff();
    for (int number = GetParam(); number < GetParam() + LevelsPerCase; ++number) {
        const LevelLoader level(number);
        for (const std::uint64_t seed : {1, 2, 3, 4}) {
            // Laying the board draws from this shared source, so it must be seeded first for a
            // reported seed to bring back the same board.
            Random::Source() = RandomSource(seed);
            for (const Item* cookie : Lay(level).ItemsOfKind(kind::IsCookie)) {
                EXPECT_THAT(level.UsingColors, testing::Contains(cookie->color))
                    << "level " << number << ", seed " << seed;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(From, StartingBoards, testing::Range(1, LastLevel, LevelsPerCase),
                         testing::PrintToStringParamName());

using LevelSet = BoardFixture;

// A tutorial lights up its subject, so the level must start with some; and nothing comes before it is taught.
TEST_F(LevelSet, BringsEachKindFirstAtItsTutorial) {
    std::vector<LevelLoader> levels;
    std::set<TargetType> targets;
    std::set<ItemType> pieces;
    for (int number = 1; number <= LastLevel; ++number) {
        // The reference is good only within this round, because the next emplace_back may move the
        // elements.
        const LevelLoader& level = levels.emplace_back(LevelLoader(number));
        for (const LevelTarget& target : level.LevelTargets) targets.insert(target.TargetType);
        pieces.insert(level.ItemLayerData.begin(), level.ItemLayerData.end());
    }
    EXPECT_THAT(CheckLessons(levels), testing::IsEmpty());
    EXPECT_EQ(targets.size(), 14u);
    // Nothing in play makes these, so a player meets them only where a level lays them.
    EXPECT_THAT(pieces, testing::IsSupersetOf({ItemType::MagicBox1, ItemType::MagicBox2, ItemType::Add5Moves}));
}

TEST_F(LevelSet, AKindLaidBeforeItsTutorialIsRefused) {
    // Level 9 teaches the marshmallows and level 2 the arrow biscuits; 3 to 9 are the small set below.
    const Lesson lessons[] = {{"marshmallow", 9}, {"arrow biscuit", 2, false}};
    struct Case {
        std::string_view name;
        // Keyed by level number.
        std::map<int, std::string_view> drawn;  // The others are plain.
        std::string_view fault;                 // Empty for a set that passes.
    };
    const Case cases[] = {
        {"taught where it first comes", {{9, "M ? ?"}, {8, "? r| ?"}}, ""},
        {"laid before its tutorial",
         {{9, "M ? ?"}, {6, "? M ?"}},
         "6.json: it lays the first marshmallow, which only level 9"},
        {"its tutorial lights none",
         {{8, "? r| ?"}},
         "9.json: its tutorial shows the marshmallow, which it does not lay"},
        {"laid after it, by a player who made one", {{9, "M ? ?"}, {4, "g- ? ?"}}, ""},
        {"taught nowhere", {{9, "M ? ?"}, {5, "? ?:f1 ?"}}, "5.json: it lays the first ice, which no tutorial teaches"},
    };
    for (const auto& [name, drawn, fault] : cases) {
        SCOPED_TRACE(name);
        std::vector<LevelLoader> levels;
        // Level 2, which teaches the arrow biscuits, is outside the set. Its lesson still covers
        // the breakers laid in levels 4 and 8.
        for (int number = 3; number <= 9; ++number) {
            const auto special = drawn.find(number);
            levels.push_back(DrawLevel(special == drawn.end() ? "? ? ?" : special->second));
            // The messages name a level by this number, as in "6.json", and a drawing doesn't
            // supply the one needed here.
            levels.back().Level = number;
        }
        const std::vector<std::string> faults = CheckLessons(levels, lessons);
        if (fault.empty()) {
            EXPECT_THAT(faults, testing::IsEmpty());
        } else {
            EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr(fault)));
        }
    }
    // A lesson is checked against the tutorials even when no levels are given.
    const Lesson untaught[] = {{"marshmallow", 8}};
    EXPECT_THAT(CheckLessons({}, untaught), testing::ElementsAre(testing::HasSubstr("8.json: it has no tutorial")));
}

TEST_F(LevelSet, TwoLevelsShareABoardWhenTheSameCellsHoldSomething) {
    struct Case {
        std::string_view name, a, b;
        bool isSame;
    };
    // What counts is whether a cell has something in a given layer, not what or how much. One
    // waffle equals three, but a waffle doesn't equal grass in the same cell.
    const Case cases[] = {
        {"whatever the kinds", "? M ? / C2 ? Kr", "? B1 ? / % ? C6", true},
        {"a fixed plain biscuit is no obstacle", "r ? / ? g", "? ? / ? ?", true},
        {"and any number of layers", "?:w1 ? / ?:c ?", "?:w3 ? / ?:c ?", true},
        {"an obstacle moved", "? M ? / ? ? ?", "? ? M / ? ? ?", false},
        {"another layer", "?:w1 ? / ? ?", "?:g ? / ? ?", false},
        {"a hole", "? # / ? ?", "? ? / ? ?", false},
        {"another width", "? ? / ? ?", "? ? ? ?", false},
    };
    for (const auto& [name, a, b, isSame] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(HaveSameBoard(DrawLevel(a), DrawLevel(b)), isSame);
        // Asked both ways round, since a check that walked only the first level's cells could miss
        // what the second has in addition.
        EXPECT_EQ(HaveSameBoard(DrawLevel(b), DrawLevel(a)), isSame);
    }
    LevelLoader bare = DrawLevel("? ? / ? ?");
    // An empty list must read like a layer with nothing in any cell, and must not be indexed cell
    // by cell.
    bare.WaffleLayerData.clear();
    EXPECT_TRUE(HaveSameBoard(bare, DrawLevel("? ? / ? ?"))) << "a layer that the file leaves out";
}

TEST_F(LevelSet, ALevelThatCannotBeWonIsRefusedWithTheReason) {
    using enum TargetType;
    struct Case {
        std::string_view drawing;
        LevelTarget target;
        // Empty for a level that passes.
        std::string_view reason;
    };
    // The amounts are sums over the board: waffles of 2 and 1 layers give 3, so a target of 3
    // passes and 4 does not, and chocolates of 3 and 2 give 5. One cell of grass gives 2. In the
    // refill pair a # above row 1, column 0 cuts it off, while a ~ lets pieces through.
    const Case cases[] = {
        {"? r r| Gr", {Cookie, 9, 1}, "line of three"},
        {"? ? ?", {Cookie, 9, 6}, "not in the bag"},
        {"# # ? / ? ? ?", {Cookie, 9, 1}, "nothing refills row 1, column 0"},
        {"~ # ? / ? ? ?", {Cookie, 9, 1}, ""},
        {"?:w2 ?:w1 ?", {Waffle, 3}, ""},
        {"?:w2 ?:w1 ?", {Waffle, 4}, "gives 3"},
        {"C3 C2 ?", {Chocolate, 6}, "gives 5"},
        {"?:c ? ?", {Cage, 2}, "gives 1"},
        {"% % ?", {Pollution, 3}, "gives 2"},
        {"Kr ? ?", {RockCandy, 2}, "gives 1"},
        {"Ky ? ?", {RockCandy, 1}, "rock candy's colour"},
        {"? ? ?", {Grass, 1}, "gives 0"},
        {"?:g ? ?", {Grass, 3}, "gives 2"},
        {"? ? B3", {Cookie, 9, 1}, "box_cookies"},
        {"? ? / ? ?", {Collectible, 2, 1}, ""},
        {"~ ? / ? ?", {Collectible, 2, 1}, "to enter by"},
        {"? ? / # ?", {Collectible, 2, 1}, "no exit"},
        {"? ? / ? ?", {Gingerbread, 2}, ""},
        {"? ? / # ?", {Gingerbread, 2}, "cannot appear in column 0"},
    };
    for (const auto& [drawing, target, reason] : cases) {
        SCOPED_TRACE(drawing);
        LevelLoader level = DrawLevel(drawing);
        level.LevelTargets = {target};
        // Colour 6 leaves the bag, so the second case's target can't be met and the yellow rock
        // candy has no cookies to match it.
        level.CookieWeight.back() = 0;
        // With nothing to hand out, a magic box makes the level faulty, as the B3 case expects.
        level.BoxUsingCookies.clear();
        // Pieces may enter, leave and appear in column 0 alone, so a single ~ or # there is enough
        // to spoil a level.
        level.CollectibleGenerateMarkers = level.CollectibleCollectColumnMarkers = level.GingerbreadMarkers = {0};
        // Only one may be on the board at once, yet targets of 2 must pass, because the next can
        // come when the first has gone.
        level.CollectibleMaxOnBoard = level.MaxGingerbread = 1;
        // The matcher has to make the call itself to catch what it throws, so it is given a
        // function and not a result.
        const auto check = [&] { CheckWinnable(level); };
        if (reason.empty()) {
            EXPECT_NO_THROW(check());
        } else {
            EXPECT_THAT(check, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
        }
    }
}

}  // namespace
}  // namespace match3
