/*
 * Checks the JSON library from text to tree and back: which text parses, which exact text is
 * written, and how tokens convert, are looked up and merge. Many cases are rows of input and
 * expected text, so that one comparison runs the reader and the writer together. Errors are
 * compared by their full message, which makes the wording part of the tested behaviour. The
 * culture is shared state that changes number text, so the test that switches it also puts it
 * back.
 */
#include "framework/json/json.h"

#include <gmock/gmock.h>

#include "framework/common/number_text.h"
#include "framework/json/json_reader.h"
#include "framework/json/json_writer.h"

namespace framework {
namespace {

using testing::ElementsAre;

// Gives the message of the JsonException that the action throws, or "no error", so a missing throw
// shows as a plain mismatch of texts. An exception of another type passes through and fails the
// test.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const JsonException& error) {
        return error.what();
    }
    return "no error";
}

TEST(JsonText, AcceptedTextIsWrittenBackInNormalForm) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({'a': 'b"', "c": "\'\/"})", R"({"a":"b\"","c":"'/"})"},
        {"[1, /* two **/ 2 // three\n, true,null]", "[1,2,true,null]"},
        {R"({"z":1,"a":{},"z":[]})", R"({"z":[],"a":{}})"},
        {R"({"a":1}{"b":2})", R"({"a":1})"},
        {"[1e+,-0,1.5e3,2.0,0.1,16777216.0,1e-7,1e-60,1e39]", "[0,0,1500.0,2.0,0.1,1.677722E+07,1E-07,0.0,1E+39]"},
        {R"(["\u00e9é猫🐈\ud83d\udc08\ud83d\t\u0000"])",
         R"(["\u00E9\u00E9\u732B\uD83D\uDC08\uD83D\uDC08\uD83D\t\u0000"])"},
        {"[\"\xff\x7f\"]", R"(["\uFFFD\u007F"])"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(JToken::Parse(text).ToString(), written);
    // In memory the two escapes are one character; the written form above splits it again and
    // cannot show this.
    EXPECT_EQ(JToken::Parse(R"(["\ud83d\udc08"])")[0].AsString(), "🐈");
}

TEST(JsonText, RefusedTextNamesTheFault) {
    const auto token = [](const char* name) { return fmt::format("Invalid token '{}' in input string", name); };
    const auto character = [](const char* name) { return fmt::format("Invalid character '{}' in input string", name); };
    const std::string unfinished = "Input doesn't evaluate to proper JSON text";
    // A document must start with an object or array, so a lone scalar is refused. Punctuation is
    // named by its decimal character code: 34 is the double quote, 44 the comma, 93 and 125 the
    // closing brackets. In [01] the 0 already completes the number, which makes the 1 the fault.
    // Text that ends inside a value, string, escape or comment gets the message about unfinished
    // input instead.
    const std::pair<const char*, std::string> cases[] = {
        {"5", token("Number")},
        {"'a'", token("34")},
        {"true", token("True")},
        {"null", token("Null")},
        {"[1,]", token("93")},
        {R"({"a":1,})", token("125")},
        {R"({"a" 1})", token("Number")},
        {"[1}", token("125")},
        {"[,1]", token("44")},
        {"[01]", character("1")},
        {"[1.]", character("]")},
        {"[+1]", character("+")},
        {"[.5]", character(".")},
        {"[NaN]", character("N")},
        {"[1/**/]", character("/")},
        {"[猫]", character("猫")},
        {R"(["\x"])", character("x")},
        {R"(["\u12g4"])", character("g")},
        {"{} x", character("x")},
        {"[1", unfinished},
        {"[tr", unfinished},
        {R"({"a)", unfinished},
        {R"(["\u1)", unfinished},
        {"[/*", unfinished},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(ErrorOf([&] { JToken::Parse(entry.first); }), entry.second) << entry.first;
}

TEST(JsonText, TextWithoutATokenIsNotAnError) {
    // Text holding nothing but a comment gives None even though a default is passed; the default
    // is for text that fails to parse.
    EXPECT_TRUE(JToken::OptParse(" // nothing", 7).IsNone());
    EXPECT_EQ(JToken::OptParse("{", 7).AsInt(), 7);
    EXPECT_FALSE(JObject::Parse("[]"));
    EXPECT_EQ(JObject::OptParse("[1]").ToString(), "{}");
}

TEST(JsonText, NumbersTakeTheNarrowestStorage) {
    // 3000000000 is past the int maximum of 2147483647 and becomes a long. An exponent makes 1e2 a
    // float although its value is whole, and 1e39 exceeds the float range of about 3.4e38, so it
    // stays a double.
    EXPECT_THAT(JArray::Parse("[1, 0.1, 3000000000, 1e2, 1e39]")->ToList(&JToken::AsValue),
                ElementsAre(JValue(1), JValue(0.1f), JValue(3000000000L), JValue(100.0f), JValue(1e39)));
}

TEST(JsonText, NestingIsBounded) {
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(JToken::Parse(nested(512)).Copy().ToString(), nested(512));
    EXPECT_THROW(JToken::Parse(nested(513)), JsonException);

    JArray cycle;
    // The array now contains itself, so writing or copying it has no natural end and must stop
    // with an exception.
    cycle.Add(cycle);
    EXPECT_THROW(cycle.ToString(), JsonException);
    EXPECT_THROW(cycle.Copy(), JsonException);
    // Takes the array out of itself again before the handle goes away.
    cycle.Clear();
}

TEST(JsonText, DocumentsFollowEachOtherInOneStream) {
    JsonReader reader(R"({"a":1} [])");
    std::vector<JsonToken> tokens;
    while (reader.Read()) tokens.push_back(reader.Token());
    using enum JsonToken;
    // The reader carries on where JToken::Parse would stop, and Read turns false only after the
    // second document.
    EXPECT_THAT(tokens, ElementsAre(ObjectStart, PropertyName, Int, ObjectEnd, ArrayStart, ArrayEnd));
}

TEST(JsonWriter, PrettyFormIndentsWithTabs) {
    const JObject object{{"a", 1}, {"b", JArray{true, "x"}}, {"c", JObject()}};
    // An empty object still gets a line break and its own indentation before the closing brace.
    EXPECT_EQ(object.ToFormatString(), "{\n\t\"a\": 1,\n\t\"b\": [\n\t\ttrue,\n\t\t\"x\"\n\t],\n\t\"c\": {\n\t}\n}");
}

TEST(JsonWriter, NonFiniteNumbersBecomeNull) {
    EXPECT_EQ((JArray{NAN, HUGE_VAL}).ToString(), "[null,null]");
}

TEST(JsonWriter, RefusesCallsThatBreakTheDocument) {
    // One writer passes through all the states. A refused call must leave it unchanged, because
    // the following calls continue from the same place.
    JsonWriter writer;
    EXPECT_EQ(ErrorOf([&] { writer.Write(1); }), "Can't add a value here");
    writer.WriteArrayStart();
    EXPECT_EQ(ErrorOf([&] { writer.WritePropertyName("a"); }), "Can't add a property here");
    EXPECT_EQ(ErrorOf([&] { writer.WriteObjectEnd(); }), "Can't close an object here");
    writer.WriteObjectStart();
    EXPECT_EQ(ErrorOf([&] { writer.WriteArrayStart(); }), "Expected a property");
    EXPECT_EQ(ErrorOf([&] { writer.WriteArrayEnd(); }), "Can't close an array here");
    writer.WriteObjectEnd();
    writer.WriteArrayEnd();
    EXPECT_EQ(ErrorOf([&] { writer.WriteArrayStart(); }), "A complete JSON symbol has already been written");
}

TEST(JToken, OnlyOptConvertsBetweenTextAndNumbers) {
    const JObject row{{"Level", " 42 "}};
    EXPECT_EQ(ErrorOf([&] { row["Level"].AsInt(); }), R"(Try to do AsInt() on String token! (name="Level"))");
    EXPECT_EQ(row["Level"].GetInt(), std::nullopt);
    EXPECT_EQ(row["Level"].OptInt(7), 42);
    // None, null, a bool, a fraction, empty text and a number one above the int maximum each give
    // the default.
    for (const JToken& other :
         {JToken(), JToken(nullptr), JToken(true), JToken("4.2"), JToken(""), JToken("2147483648")}) {
        EXPECT_EQ(other.OptInt(7), 7) << other.ToString();
    }
    EXPECT_TRUE(JToken("TRUE").OptBool(false));
    EXPECT_FALSE(JToken(1).OptBool(false));
    EXPECT_EQ(JToken(true).OptString(), "True");
    EXPECT_EQ(JToken("1,000.5").OptFloat(), 1000.5f);
}

// C++ leaves an out-of-range cast from floating point to integer undefined, so these results are
// fixed here: fractions are cut towards zero, a long keeps its low 32 bits, too large values stop
// at the limit and NaN gives 0.
TEST(JToken, NarrowingIsDefinedForEveryNumber) {
    EXPECT_EQ(JToken(-4.9f).AsInt(), -4);
    EXPECT_EQ(JToken((1L << 32) + 1).AsInt(), 1);
    EXPECT_EQ(JToken(1e20).AsInt(), INT32_MAX);
    EXPECT_EQ(JToken(-1e30f).AsLong(), INT64_MIN);
    EXPECT_EQ(JToken(NAN).AsInt(), 0);
}

TEST(JToken, TheCultureReachesPlainTextButNotJson) {
    // With this culture the comma is the decimal sign and the point groups digits. Only a scalar's
    // plain text follows it; a container is written as JSON and keeps the point.
    Culture::SetCurrent({"de-DE", ',', "."});
    EXPECT_EQ(JToken(1.5f).ToString(), "1,5");
    EXPECT_EQ(JToken("1.000,5").OptDouble(), 1000.5);
    EXPECT_EQ(JToken::Parse("[1.5]").ToString(), "[1.5]");
    Culture::SetCurrent(InvariantCulture);
}

TEST(JToken, LookupsSayWhereTheyStopped) {
    const JToken tree = JToken::Parse(R"({"a":{"b":5},"Rewards":[1,2,3]})");
    EXPECT_EQ(tree.Get("a.b").AsInt(), 5);
    EXPECT_EQ(tree.Get("Rewards.1").AsInt(), 2);
    // Get returns a None token instead of throwing. It is named y, the step that had nothing to
    // look in once x was missing, whereas the indexing below throws and names x.
    EXPECT_EQ(tree.Get("x.y.z").Name(), "y");
    EXPECT_EQ(ErrorOf([&] { tree["x"]["y"]; }), R"(Try to do Get[string]() on None token! (name="x"))");
    EXPECT_EQ(ErrorOf([&] { tree["Rewards"]["x"]; }), R"(Try to do Get[string]() on Array token! (name="Rewards"))");
    EXPECT_EQ(ErrorOf([&] { tree["Rewards"][3]; }), R"(Index 3 out of array range! (count=3,name="Rewards"))");
    EXPECT_EQ(tree.Count(), 2);
}

TEST(JObject, MembersKeepTheirPlaceAndHandlesShareTheirNode) {
    JObject object{{"a", 1}, {"b", std::vector{1, 2}}, {"c", std::optional<int>()}};
    // The copy is deep and taken before the changes, so it still has a and only two numbers in b.
    const JObject copy = object.Copy();
    object["b"].AsArray().Add(3);
    object.Remove("a");
    object.Set("d", 4);
    // Setting an existing key replaces the value where it stands, so c stays ahead of the newly
    // added d.
    object.Set("c", "x");
    EXPECT_EQ(object.ToString(), R"({"b":[1,2,3],"c":"x","d":4})");
    EXPECT_THAT(object.Keys(), ElementsAre("b", "c", "d"));
    EXPECT_EQ(copy.ToString(), R"({"a":1,"b":[1,2],"c":null})");

    // A token carries its own name, and both objects share this one: storing it under a new key
    // renames it in the first object too.
    JObject().Set("renamed", object["d"]);
    EXPECT_THAT(object.ToString(), testing::HasSubstr(R"("renamed":4)"));
}

TEST(JObject, MergeIsDeepAndCopies) {
    JObject base = JObject::OptParse(R"({"a":{"x":1},"b":[1,2,3],"c":5})");
    const JObject layer = JObject::OptParse(R"({"a":{"y":2},"b":[9],"c":{"z":1}})");
    // Arrays merge by index, so [9] over [1,2,3] gives [9,2,3]. Merging an object into itself must
    // end and change nothing.
    base.Merge(layer).Merge(base);
    // Changing the layer afterwards shows that the merge copied: base keeps z at 1.
    layer["c"].Set("z", 2);
    EXPECT_EQ(base.ToString(), R"({"a":{"x":1,"y":2},"b":[9,2,3],"c":{"z":1}})");
}

TEST(JArray, SearchesByStorageTypeAndIdentity) {
    JArray array{5L, 5, JObject()};
    // 5L and 5 are stored differently, so the search passes over the long at index 0.
    EXPECT_EQ(array.IndexOf(5), 1);
    // A new empty object equals the stored one only in content. Objects are matched by node, which
    // is why the handle taken from the array does get removed.
    EXPECT_FALSE(array.Remove(JObject()));
    EXPECT_TRUE(array.Remove(array[2]));
    EXPECT_THROW(array.Insert(3, 1), std::out_of_range);
}

}  // namespace
}  // namespace framework
