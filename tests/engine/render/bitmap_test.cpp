#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace engine {
namespace {

Bitmap Row(std::initializer_list<std::uint8_t> alphas) {
    Bitmap row({static_cast<int>(alphas.size()), 1});
    int x = 0;
    for (const std::uint8_t alpha : alphas) row.At(x++, 0) = {alpha, alpha, alpha, alpha};
    return row;
}

TEST(Bitmap, ShrinkingGivesEachPixelTheMeanOfWhatItCovers) {
    struct Case {
        Bitmap from;
        IVec2 to;
        std::vector<std::uint8_t> expected;
    };
    const Case cases[] = {
        {Row({0, 255, 255, 255}), {2, 1}, {128, 255}},
        // Three into two: the middle pixel is split between them.
        {Row({0, 255, 0}), {2, 1}, {85, 85}},
        {Row({30, 60, 90}), {1, 1}, {60}},
        // Asked to grow, it keeps its size.
        {Row({10, 20}), {4, 1}, {10, 20}},
    };
    for (const Case& test : cases) {
        const Bitmap shrunk = test.from.Shrunk(test.to);
        std::vector<std::uint8_t> alphas;
        for (const Pixel& pixel : shrunk.pixels) alphas.push_back(pixel.a);
        EXPECT_EQ(alphas, test.expected);
    }
    Bitmap square({2, 2});
    square.At(1, 1) = {200, 100, 0, 200};
    EXPECT_EQ(square.Shrunk({1, 1}).At(0, 0), (Pixel{50, 25, 0, 50})) << "both ways at once";
}

TEST(Bitmap, ShrinkingWhileDecodingMatchesShrinkingAfter) {
    Bitmap picture({64, 48});
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) picture.At(x, y) = {static_cast<std::uint8_t>(x * 4), 0, 0, 255};
    const std::optional<Bitmap> decoded = Bitmap::Decode(picture.EncodePng(), 0.375f);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size, IVec2(24, 18));
    EXPECT_EQ(decoded->pixels, picture.Shrunk({24, 18}).pixels);
}

}  // namespace
}  // namespace engine
