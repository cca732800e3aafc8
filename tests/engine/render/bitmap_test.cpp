/*
 * Checks that bitmaps shrink by averaging the area each pixel covers, and that decoding PNG or QOI
 * data at a scale gives the same pixels as shrinking afterwards. Row and Busy make pictures, and
 * EncodeQoi packs them with the qoi library, whose implementation QOI_IMPLEMENTATION compiles into
 * this source; a program may do that in one source only. Pixels are compared exactly, so both ways
 * of shrinking have to round alike.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#include <qoi.h>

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
    // In the first case 0 and 255 average to 127.5, which becomes 128. In the second each result
    // covers one and a half pixels: (0 * 1 + 255 * 0.5) / 1.5 = 85.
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
    // One pixel in four is filled, so each channel comes out at a quarter: 200 gives 50 and 100
    // gives 25.
    square.At(1, 1) = {200, 100, 0, 200};
    EXPECT_EQ(square.Shrunk({1, 1}).At(0, 0), (Pixel{50, 25, 0, 50})) << "both ways at once";
}

TEST(Bitmap, ShrinkingWhileDecodingMatchesShrinkingAfter) {
    Bitmap picture({64, 48});
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) picture.At(x, y) = {static_cast<std::uint8_t>(x * 4), 0, 0, 255};
    // 0.375 of 64 by 48 is 24 by 18, so a result pixel spans 8/3 source pixels each way and shares
    // some of them with its neighbours.
    const std::optional<Bitmap> decoded = Bitmap::Decode(picture.EncodePng(), 0.375f);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size, IVec2(24, 18));
    EXPECT_EQ(decoded->pixels, picture.Shrunk({24, 18}).pixels);
}

// Runs, small steps, large steps, repeats from far back and changes of alpha, so that every kind of chunk is read.
Bitmap Busy(IVec2 size) {
    Bitmap picture(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // x / a is a whole-number division, so a value holds for a pixels and then jumps by
            // 37: value(7, 5) at x = 14, y = 2 is 2 * 37 + 10 = 84.
            const auto value = [&](int a, int b) { return static_cast<std::uint8_t>((x / a * 37 + y * b) % 256); };
            picture.At(x, y) =
                x < 5 ? Pixel{10, 20, 30, 255} : Pixel{value(1, 3), value(2, 1), value(7, 5), value(9, 11)};
        }
    }
    return picture;
}

std::string EncodeQoi(const Bitmap& picture) {
    const qoi_desc description{static_cast<unsigned>(picture.size.x), static_cast<unsigned>(picture.size.y), 4,
                               QOI_SRGB};
    int length = 0;
    // qoi_encode allocates with malloc, so the buffer has to go back through free. It also sets
    // length, which the copy needs because the data may hold zero bytes.
    const std::unique_ptr<void, decltype(&std::free)> encoded(qoi_encode(picture.pixels.data(), &description, &length),
                                                              &std::free);
    return {static_cast<const char*>(encoded.get()), static_cast<std::size_t>(length)};
}

TEST(Bitmap, PagesDecodeRowByRowWholeOrShrunk) {
    const Bitmap picture = Busy({61, 37});
    const std::string file = EncodeQoi(picture);
    const std::optional<Bitmap> whole = Bitmap::Decode(file);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size, picture.size);
    EXPECT_EQ(whole->pixels, picture.pixels);

    const std::optional<Bitmap> shrunk = Bitmap::Decode(file, 0.375f);
    ASSERT_TRUE(shrunk);
    // 61 and 37 do not scale to whole numbers at 0.375, so the expected size is taken from
    // ScaledSize.
    EXPECT_EQ(shrunk->pixels, picture.Shrunk(Bitmap::ScaledSize(picture.size, 0.375f)).pixels);

    // A QOI header has 14 bytes: the first two cuts end after it and the last one inside it. A
    // partial picture must be refused, whole or scaled.
    for (const std::size_t kept : {file.size() / 2, std::size_t{20}, std::size_t{10}}) {
        EXPECT_FALSE(Bitmap::Decode(file.substr(0, kept))) << "cut to " << kept << " bytes";
        EXPECT_FALSE(Bitmap::Decode(file.substr(0, kept), 0.5f)) << "cut to " << kept << " bytes";
    }
}

}  // namespace
}  // namespace engine
