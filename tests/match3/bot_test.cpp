/*
 * Checks that the bot ranks first the move that serves the level's target, and that a game depends
 * on nothing but its level and seed.
 */
#include "playtest/bot/bot.h"

#include "match3/board_fixture.h"

namespace match3 {
namespace {

using BotPlay = BoardFixture;

TEST_F(BotPlay, ChoosesTheMoveThatServesTheTarget) {
    using enum TargetType;
    struct Case {
        std::string_view drawing;
        LevelTarget target;
        int row;
    };
    // Each drawing has a move in the top row and one in the bottom row, so the target decides
    // between them. The last two share a drawing: the breaker is worth firing only when breakers
    // count.
    const Case cases[] = {
        {"r r . r / # # # # / g g . g", {Cookie, 9, 2}, 2},
        {"r:w1 r . r / # # # # / g g . g", {Waffle, 9}, 0},
        {"r r . r / # # # # / g:c g . g", {Cage, 9}, 2},
        {"r r . r / # # # # / g:g g . g", {Grass, 9}, 2},
        {"r r . r / Kg # # # / g g . g", {RockCandy, 9}, 2},
        {"r r . r / # # # # / Gg g . g", {Gingerbread, 9}, 2},
        {"r r . r / T1 . . . / g g . g", {Collectible, 9, 1}, 2},
        {"r| . . . / # # # # / g g . g", {ColumnRowBreaker, 1}, 0},
        {"r| . . . / # # # # / g g . g", {Cookie, 9, 1}, 2},
    };
    for (const auto& [drawing, target, row] : cases) {
        LevelLoader level = DrawLevel(drawing);
        level.LevelTargets = {target};
        level.CollectibleCollectColumnMarkers = {0};
        EXPECT_EQ(playtest::Bot(Lay(level)).RankMoves().at(0).row, row) << drawing;
    }
}

// Levels are tuned in long series, so a game must not depend on those before it.
TEST_F(BotPlay, TheSameSeedGivesTheSameGame) {
    const auto play = [level = LevelLoader(30)](std::uint64_t seed) {
        const playtest::LevelResult result = playtest::PlayLevel(level, seed);
        // The shared source's next number is compared as well, which tells apart games that end
        // alike but drew differently.
        return std::tuple(result.movesMade, result.targetLefts, Random::Source().Next());
    };
    const auto first = play(1);
    // Seed 2 is played between the two games of seed 1, so anything it leaves behind would show.
    EXPECT_NE(play(2), first);
    EXPECT_EQ(play(1), first);
}

}  // namespace
}  // namespace match3
