/*
 * Checks that text survives decoding and encoding for characters of one to four bytes, and that a
 * malformed byte is replaced without swallowing the valid characters beside it.
 */
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace engine::utf8 {
namespace {

TEST(Utf8, ReadsAndWritesCharactersOfEveryLength) {
    const std::string text = "aé猫🐈";
    EXPECT_EQ(Decode(text), U"aé猫🐈");
    EXPECT_EQ(Encode(U"aé猫🐈"), text);
}

TEST(Utf8, MalformedBytesBecomeReplacementsAndSpareTheirNeighbours) {
    EXPECT_EQ(Decode("\x80z"), U"\uFFFDz");
    EXPECT_EQ(Decode("\xE7zz"), U"\uFFFDzz");
    // A sequence cut short gives one replacement per byte, so two here.
    EXPECT_EQ(Decode("z\xE7\x8C"), U"z\uFFFD\uFFFD");
    EXPECT_EQ(Decode("\xC0\xAF"), U"\uFFFD\uFFFD") << "overlong";
    EXPECT_EQ(Decode("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "surrogate";
}

}  // namespace
}  // namespace engine::utf8
