/*
 * Checks how the start language is chosen, how keys turn into text, and how numbers, prices and
 * glyphs follow the language. The language is shared state: each test sets it before looking
 * anything up, and tables are loaded for the language that is current then. Missing texts fall
 * back to something readable and are logged, except where a lookup is only a try.
 */
#include "framework/text/localization.h"
#include "engine/storage/files.h"
#include "engine/text/glyph_atlas.h"
#include "framework/storage/encrypted_prefs.h"
#include "framework/text/localized_util.h"
#include "support/engine_fixture.h"
#include "support/temporary_folder.h"

namespace framework {
namespace {

using LocalizationTest = support::EngineFixture;

TEST_F(LocalizationTest, TheStartLanguageIsTheStoredOneOrOneThatWeHaveTextsFor) {
    struct Case {
        std::string stored, file, device;
        LanguageEnum language;
    };
    using enum LanguageEnum;
    // A stored language wins over the Update/language file, and the file over the device. The
    // stored value may be a name in any case or a number, as 1001 for zht. French has no texts of
    // its own, so from the file or the device it becomes en, while a stored fr is kept. A name
    // nobody knows passes the choice on: Klingon in the file leaves it to zh_TW, which gives zht.
    const Case cases[] = {
        {"", "", "fr_FR", en},         {"", "", "zh_CN.UTF-8", zh},  {"", "", "zh_HK", zht},
        {"fr", "zh", "en_US", fr},     {"EN", "", "zh_CN", en},      {"1001", "", "en_US", zht},
        {"unkonwn", "", "zh_CN", zh},  {"", " zht\n", "en_US", zht}, {"", "fr", "zh_CN", en},
        {"", "Klingon", "zh_TW", zht},
    };
    for (const Case& each : cases) {
        const support::TemporaryFolder folder;
        if (!each.file.empty()) ASSERT_TRUE(WriteFile(folder.Path() / "Update/language", each.file));
        // Each case gets a fresh engine, so no stored language or file is left over from the one
        // before.
        running.emplace(EngineSetup{.dataFolder = folder.Path(), .deviceLanguage = each.device});
        EncryptedPrefs::SetString("lang", each.stored);
        EXPECT_EQ(Localization::StartLanguage(), each.language)
            << each.stored << "|" << each.file << "|" << each.device;
        // The engine must end before the folder that it uses, which is removed at the end of this
        // pass.
        running.reset();
    }
    ExpectError("Klingon");
}

TEST_F(LocalizationTest, LookupFormatsOnlyWithArgumentsAndBreaksLinesLast) {
    Assets::Mount({{"resources/en/A.txt", R"({"Count": "{0}$$$cats", "Empty": "", "Twice": "first"})"},
                   {"resources/B.txt", R"({"Twice": "second"})"}});
    // For French, table A is found under en and B outside the language folders; C is found nowhere
    // and is logged.
    Localization::SetLanguage(LanguageEnum::fr);
    for (const char* table : {"A", "B", "C"}) LocalizedDict::Ins().Load(table);
    ExpectError("发现重复的keyTwice");
    ExpectError("没有找到当前语言对应的资源C");

    // Without arguments the braces stay as they are, and only $$$ becomes a line break.
    EXPECT_EQ(LocalizedUtil::T("Count"), "{0}\r\ncats");
    EXPECT_EQ(LocalizedUtil::T("Count", 1.5f), "1,5\r\ncats");
    // Breaks are replaced after formatting, so a $$$ that comes in with an argument turns into one
    // as well.
    EXPECT_EQ(LocalizedUtil::T("Count", "a$$$b"), "a\r\nb\r\ncats");
    EXPECT_EQ(LocalizedUtil::T("Twice"), "second");
    // An empty text counts as missing: the key itself is shown and logged.
    EXPECT_EQ(LocalizedUtil::T("Empty"), "Empty");
    ExpectError("没有找到相应的本地化字符串:Empty");
}

TEST_F(LocalizationTest, NamesThatAreNoKeysAndPricesInThePlayersCurrency) {
    Assets::Mount({{"resources/fr/A.txt", R"({"Tin": "Boîte", "Empty": ""})"}});
    Localization::SetLanguage(LanguageEnum::fr);
    LocalizedDict::Ins().Load("A");
    // Neither words nor a key without a text are logged as missing.
    EXPECT_EQ(LocalizedUtil::TIfKey("Tin"), "Boîte");
    EXPECT_EQ(LocalizedUtil::TIfKey("Tin of treats"), "Tin of treats");
    EXPECT_EQ(LocalizedUtil::TIfKey("Empty"), "Empty");

    using enum LanguageEnum;
    // The first amount is the price in yuan, used for zh alone; the other languages take the
    // dollar amount, written with their own decimal sign.
    for (const auto& [language, price] : {std::pair(zh, "￥6"), std::pair(zht, "$0.99"), std::pair(fr, "$0,99")}) {
        Localization::SetLanguage(language);
        EXPECT_EQ(LocalizedUtil::PriceText(6, 0.99f), price);
    }
}

TEST_F(LocalizationTest, AChosenLanguageReplacesTheTextsAndIsRemembered) {
    Localization::Use(LanguageEnum::en);
    // Replaces the English texts already in use and stores the choice, which is what StartLanguage
    // finds below.
    Localization::Choose(LanguageEnum::zht);
    EXPECT_EQ(LocalizedUtil::T("COMMON_DIALOG_OK"), "確定");
    EXPECT_EQ(Localization::StartLanguage(), LanguageEnum::zht);
}

TEST_F(LocalizationTest, TraditionalChineseIsDrawnInItsOwnForms) {
    for (const std::u32string_view text : {U"骨", U"，"}) {
        // The language is set before shaping because the same character maps to a different glyph
        // depending on it. Comparing glyph ids shows the difference without drawing.
        const auto glyphIn = [&](LanguageEnum language) {
            Localization::SetLanguage(language);
            return GlyphAtlas::Get().GetFonts().Shape(text).front().id;
        };
        EXPECT_NE(glyphIn(LanguageEnum::zht), glyphIn(LanguageEnum::zh));
        EXPECT_EQ(glyphIn(LanguageEnum::en), glyphIn(LanguageEnum::zh));
    }
}

TEST(CompositeFormat, ItemsTakeWidthsAndNumberStyles) {
    const FormatArg args[] = {7, 1234567, 0.125f, "cat"};
    // Doubled braces stand for single ones, so {{{0}}} gives {7}. 0.125 lies exactly between two
    // results and F2 rounds it up to 0.13; P1 multiplies by 100 first. A positive width pads on
    // the left and a negative one on the right.
    const std::pair<const char*, const char*> cases[] = {{"{3} {{{0}}} {3}", "cat {7} cat"},
                                                         {"{0:D3} {0:00}", "007 07"},
                                                         {"{1:N0}", "1,234,567"},
                                                         {"{2:F2} {2:0.####} {2:P1}", "0.13 0.125 12.5%"},
                                                         {"[{0,3}][{0,-3}]", "[  7][7  ]"}};
    for (const auto& [format, text] : cases) EXPECT_EQ(CompositeFormat(format, args), text);
    // The four arguments have the indexes 0 to 3, so {4} is out of range. The others are an open
    // brace, a stray closing one, a name instead of an index, and an unknown number style.
    for (const char* format : {"{4}", "{0", "0}", "{name}", "{0:Q}"})
        EXPECT_THROW(CompositeFormat(format, args), FormatError) << format;
}

}  // namespace
}  // namespace framework
