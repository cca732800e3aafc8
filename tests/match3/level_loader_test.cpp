/*
 * Checks how a level file's text becomes the lists and numbers of a LevelLoader, and that a faulty
 * file is reported with its reason and left unplayable. Both tests start from the same sound
 * sample, which the second one spoils in one place at a time.
 */
#include "match3/level/level_loader.h"
#include "engine/core/random.h"
#include "support/engine_fixture.h"

namespace match3 {
namespace {

using namespace engine;
using testing::ElementsAre;
using LevelFile = support::EngineFixture;

// A cell holds a tile's id plus one, and 0 for nothing, so 2 stands for tile "1". Numbers come
// both bare and as strings, and the unknown layer with its 99 must be passed over.
const std::string Sample = R"({
  "width": 2, "height": "2",
  "tilesets": [{"tiles": {
    "0": {"image": "tiles/light_tile.png"}, "1": {"image": "pieces/blue_row_breaker.big.png"},
    "2": {"image": "red_rock_candy"}, "3": {"image": "collectible_20.png"}, "7": {"image": "fence_left.png"}}}],
  "layers": [
    {"name": "item_layer", "data": [2, 3, 4, 8]}, {"name": "notes", "data": [99]},
    {"name": "tile_layer", "data": [1, 1, 1, 0]}, {"name": "fence_layer", "data": [0, 8, 0, 0]}],
  "properties": {
    "cookies": "1,0,1,0,0,1", "cookies_weight": "5,9,5,9,9,1", "gingerbread": "", "max_pest": "", "moves": " 12",
    "target_1": "2,30,3", "target_2": "7", "target_3": "5,2,20", "target_4": "4,6,1,1",
    "collectible_collect_marker": "0,,1", "collectible_max_on_board": 2}
})";

TEST_F(LevelFile, IsReadIntoListsAndNumbers) {
    using enum ItemType;
    const LevelLoader level = LevelLoader::Parse(3, Sample);
    EXPECT_EQ(level.Moves, 12);
    // The last cell holds 8, the fence tile, which is no item and so reads as None.
    EXPECT_THAT(level.ItemLayerData, ElementsAre(Cookie1RowBreaker, RockCandy5, Collectible20, None));
    EXPECT_EQ(level.TileLayerData.back(), TileType::None);
    EXPECT_EQ(level.FenceLayerData[1], FenceType::Left);
    EXPECT_THAT(level.UsingCookies, ElementsAre(Cookie1, Cookie3, Cookie6));
    // The lone "7" gives no target, and the surplus fourth number of "4,6,1,1" is dropped.
    EXPECT_THAT(level.LevelTargets,
                ElementsAre(LevelTarget{TargetType::Cookie, 30, 3}, LevelTarget{TargetType::Collectible, 2, 20},
                            LevelTarget{TargetType::Waffle, 6, 0}));
    EXPECT_THAT(level.CollectibleCollectColumnMarkers, ElementsAre(0, 1));

    // The colours in use weigh 5, 5 and 1, which makes 11. So 11,000 draws should give about 5000,
    // 5000 and 1000, and the weights of 9 belong to unused colours.
    std::map<int, int> draws;
    for (int i = 0; i < 11'000; ++i) ++draws[level.RandomColor()];
    EXPECT_EQ(draws.size(), 3u);
    EXPECT_NEAR(draws[1], 5000, 200);
    EXPECT_NEAR(draws[6], 1000, 100);
}

TEST_F(LevelFile, ThatIsFaultyIsRefusedWithTheReason) {
    // Each row holds the sound text, its faulty replacement and a part of the expected message.
    // The last breaks the JSON itself and leaves the wording open.
    const std::array<std::string_view, 3> faults[] = {
        {R"("width": 2,)", "", "\"width\" is missing"},
        {R"("width": 2)", R"("width": 11)", "does not fit"},
        {"[2, 3, 4, 8]", "[2, 3, 4]", "item_layer has 3 cells"},
        {"[0, 8, 0, 0]", "[8]", "fence_layer has 1 cells"},
        {"[2, 3, 4, 8]", "[2, 3, 4, 5]", "no tile for 5"},
        {"5,9,5,9,9,1", "0,9,0,9,9,-1", "cookie bag is empty"},
        {"5,9,5,9,9,1", "5,9", "too short"},
        {R"(" 12")", "0", "no moves"},
        {R"(" 12")", "1.5", "not a whole number"},
        {"0,,1", "2", "off the board"},
        {"0,,1", "", "no exit"},
        {"2,30,3", "2,30", "no colour"},
        {R"("7",)", R"("11,3", "gingerbread_max_on_board": 1,)", "gingerbread bag is empty"},
        {R"("tilesets")", "tilesets {", ""},
    };
    for (const auto& [sound, faulty, reason] : faults) {
        Assets::Mount({{"resources/Levels/900.txt", ReplaceAll(Sample, sound, faulty)}});
        EXPECT_FALSE(LevelLoader(900).IsPlayable()) << faulty;
        // Emptying the list here makes each case answer for its own single error.
        EXPECT_THAT(std::exchange(errors, {}),
                    ElementsAre(testing::AllOf(testing::HasSubstr("Levels/900"), testing::HasSubstr(reason))));
    }
    EXPECT_FALSE(LevelLoader(901).IsPlayable());
    ExpectError("Level config not find");
}

}  // namespace
}  // namespace match3
