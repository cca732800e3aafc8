/*
 * Tests the parser that splits marked-up text into plain characters and a markup entry for each
 * character, found under the same index.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace engine {
namespace {

TEST(RichText, StripsOurTagsAndKeepsEverythingElse) {
    // Tag names match in either case and unclosed tags still vanish. Unknown names, unusable
    // values and a closing tag with no opener stay as text.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#F30D0D>5</Color> left", "5 left"},
        {"<B><i>a</I></b><size=30>b</size><material=1>c</material>", "abc"},
        {"<color=red>never closed", "never closed"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"<cat> </b> <size=big> <color=#12> <", "<cat> </b> <size=big> <color=#12> <"},
        {"a\r\nb\rc\n", "a\nb\nc\n"},
    };
    for (const auto& [source, plain] : cases) EXPECT_EQ(utf8::Encode(ParseRichText(source).characters), plain);
}

TEST(RichText, ClosingATagRestoresTheOneAroundIt) {
    const RichText text = ParseRichText("<color=#FF0000>猫<b><color=#0000FF80>b</color>c</b></color>d");
    ASSERT_EQ(text.characters, U"猫bcd");
    // The last two digits are the alpha: 0x80 is 128 of 255.
    EXPECT_EQ(text.markup[1].color, Color::Rgb(0x0000FF, 128 / 255.0f));
    EXPECT_EQ(text.markup[2].color, Color::Rgb(0xFF0000));
    EXPECT_TRUE(text.markup[2].bold);
    // With both tags closed, the colour is unset again, not merely back to some default.
    EXPECT_FALSE(text.markup[3].color || text.markup[3].bold);
}

}  // namespace
}  // namespace engine
