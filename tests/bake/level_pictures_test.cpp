/*
 * Bakes a small sheet of board sprites along with levels that name tile pictures, then decodes the
 * PNG files that come out and compares single pixels. A level decides which pictures are made: a
 * sprite that no level names gives none, and a name that no sprite shows fails the bake at the
 * level's line.
 */
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "bake/bake_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using LevelPictures = BakeFixture;

// Straight alpha, as the editor reads it.
class Png {
public:
    // Four channels are asked for whatever the file holds, which is what lets At step by 4 bytes a
    // pixel. Bytes that do not decode throw, so a missing file fails the test here.
    explicit Png(const std::string& bytes) {
        pixels.reset(stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                           static_cast<int>(bytes.size()), &width, &height, nullptr, 4));
        if (!pixels) throw std::runtime_error("not a PNG");
    }
    std::array<int, 4> At(int x, int y) const {
        const stbi_uc* pixel = pixels.get() + 4 * (y * width + x);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    int width = 0, height = 0;

private:
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels{nullptr, stbi_image_free};
};

TEST_F(LevelPictures, ShowEachTileThatALevelNamesInOneCell) {
    Sheet("board.svg", R"(
        <rect data-sprite="Board/LightTile" data-box="-50 -50 100 100" x="-50" y="-50" width="100" height="100"
              fill="#0000FF"/>
        <rect data-sprite="Board/gingerbread_2" data-box="-52 -52 104 104" x="-24" y="-24" width="48" height="24"
              fill="#00FF00" opacity=".5"/>
        <rect data-sprite="Board/pest" data-box="0 0 10 10" width="10" height="10"/>)");
    Source("Levels/1.json", R"({"tilesets": [{"tiles": {"0": {"image": "../pictures/light_tile.png"}}}]})");
    // As the editor saves a map: its tiles are a list.
    Source("Levels/2.json", R"({"tilesets": [{"tiles": [{"id": 4, "image": "green_gingerbread.png"}]}]})");
    ASSERT_TRUE(Bake("--level-pictures pictures"));

    // The tray's tile overlaps its neighbours by 2 on each side; a cell keeps only its own square.
    const Png tile(Read("pictures/light_tile.png"));
    EXPECT_EQ(std::pair(tile.width, tile.height), std::pair(96, 96));
    EXPECT_THAT(tile.At(0, 0), ElementsAre(0, 0, 255, 255));
    const Png gingerbread(Read("pictures/green_gingerbread.png"));
    // The cell runs from -48 to 48, so pixel (48, 30) is the point (0, -18), inside the
    // half-opaque rectangle: green stays 255 and alpha is .5 * 255, rounded to 128. Pixel (48, 60)
    // is the point (0, 12), below it.
    EXPECT_THAT(gingerbread.At(48, 30), ElementsAre(0, 255, 0, 128));
    EXPECT_THAT(gingerbread.At(48, 60), ElementsAre(0, 0, 0, 0));
    EXPECT_FALSE(std::filesystem::exists(folder / "pictures/pest.png"));

    Source("Levels/3.json", R"({"tilesets": [{"tiles": {"0": {"image": "pests.png"}}}]})");
    EXPECT_FALSE(Bake("--level-pictures pictures"));
    EXPECT_THAT(log, HasSubstr("data/Levels/3.json:1: error: no board sprite shows the tile \"pests\""));
}

}  // namespace
