/*
 * Runs the bake on texts, tables, levels and templates and checks the files it writes, or the
 * message when it refuses. A folder of texts becomes one table per language, the client
 * configuration comes out enciphered, and outputs are added, rewritten or removed as their sources
 * change.
 */
#include "bake/bake_fixture.h"

namespace {

using testing::HasSubstr;

class Resources : public BakeFixture {
protected:
    // A key has to exist in all three languages, so texts that are meant to bake are written to
    // each of them.
    void EveryLanguage(const std::string& name, const std::string& content) {
        for (const std::string language : {"en", "zh", "zht"}) Source("text/" + language + "/" + name, content);
    }
};

TEST_F(Resources, JoinsAFolderOfTextsIntoOneTable) {
    // The input mixes uneven spacing, both kinds of line break, and a quote, a comma and a brace
    // inside a string, which a simple split would trip over. The output is in order of key, not of
    // file: "A" comes from b.json and still stands first.
    EveryLanguage("ScriptText/a.json", "{\n  \"B\": \"say \\\"猫\\\", }\",\r\n\n  \"C\" : \"\\\\\"\n}\n");
    EveryLanguage("ScriptText/b.json", R"({"A": ""})");
    EveryLanguage("ScriptText/c.json", "{}");
    ASSERT_TRUE(Bake());
    EXPECT_EQ(Read("out/resources/zh/ScriptText.txt"), R"({
"A": "",
"B": "say \"猫\", }",
"C": "\\"
}
)");
}

TEST_F(Resources, NamesTheLineOfAFaultyText) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("A": "again")", "also at data/text/en/QuroText/a.json:1"},
        {R"("B": "only here")", "missing from zht"},
        {R"("B": "open)", "quote"},
        {R"("B": "\q")", "escape"},
        {R"("B": 3)", "expected"},
        {R"("B": "x", "C": "y")", "one entry"},
    };
    EveryLanguage("QuroText/a.json", R"({"A": "a"})");
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        Source("text/en/ScriptText/b.json", std::string("{\n") + line + "\n}");
        EXPECT_FALSE(Bake());
        EXPECT_THAT(log, testing::AllOf(HasSubstr("en/ScriptText/b.json:2: error"), HasSubstr(message)));
    }
}

TEST_F(Resources, TheConfigurationDeciphersWithTheKeyTable) {
    // Read as JSON, so that a field of another kind between the two does not hide the key.
    Source("tables/DESKey.json", R"({"iv": "12345678", "rounds": 1, "key": "abcdefgh"})");
    Source("config/ClientConfig.json", R"({"name": "猫咪"})");
    ASSERT_TRUE(Bake());
    // openssl takes key and vector as hexadecimal bytes, so "a" is 61 and "1" is 31. DES lives in
    // the legacy provider, and naming a provider stops the default one from loading by itself, so
    // both are named.
    ASSERT_TRUE(
        Shell("openssl enc -d -des-cbc -provider legacy -provider default -a -A -K 6162636465666768"
              " -iv 3132333435363738 -in out/resources/ClientConfig.txt -out plain"));
    EXPECT_EQ(Read("plain"), R"({"name": "猫咪"})");
}

TEST_F(Resources, OutputsFollowTheirSourcesAndOtherFilesAreLeftAlone) {
    Source("tables/Cats.json", "old");
    Source("Levels/1.json", "level");
    Source("templates/UI/Page.xml", "page");
    ASSERT_TRUE(Bake());
    EXPECT_EQ(Read("out/resources/Levels/1.txt"), "level");

    Source("tables/Cats.json", "new");
    ASSERT_TRUE(Shell("rm data/Levels/1.json && echo mine >out/notes"));
    ASSERT_TRUE(Bake());
    // One file is rewritten for the changed table and one is removed with its level; the unchanged
    // page does not count.
    EXPECT_EQ(log, "Files changed: 2\n");
    EXPECT_EQ(Read("out/resources/Cats.txt"), "new");
    EXPECT_EQ(Read("out/templates/UI/Page.xml"), "page");
    EXPECT_EQ(Read("out/notes"), "mine\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "out/resources/Levels/1.txt"));

    // Cats.json is still there, and both sources would make the same output.
    Source("tables/Cats.csv", "rival");
    EXPECT_FALSE(Bake());
    EXPECT_THAT(log, HasSubstr("also makes resources/Cats.txt"));
}

}  // namespace
