/*
 * Describes a few small types to the mapper, then reads and writes them as JSON and checks both
 * the text and the messages of refused input. The types combine a base, an enum, an optional date,
 * a map with enum keys, shared pointers and properties behind methods. The last test looks up
 * cells in a table loaded from JSON.
 */
#include "framework/json/json_mapper.h"

#include <gmock/gmock.h>

#include "framework/json/json_lite_db.h"

namespace {

using namespace framework;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood { Calm, Cross };

// The argument only picks the overload for this enum. The names serve as map keys, as in
// "Cross":[1,2], while a plain value is written as its number, as in "mood":1.
constexpr auto EnumNames(Mood) {
    return std::to_array<EnumName<Mood>>({{"Calm", Mood::Calm}, {"Cross", Mood::Cross}});
}

struct Pet {
    static void Describe(Type<Pet>& type) { type.Field("name", &Pet::name); }

    std::string name;
};

struct Cat : Pet {
    static void Describe(Type<Cat>& type) {
        type.Base<Pet>();
        type.Field("weight", &Cat::weight);
        // Described to the type system but absent from the JSON: the expected text of the round
        // trip has no such member.
        type.Field("place", &Cat::place);
        MapField(type, "mood", &Cat::mood);
        MapField(type, "born", &Cat::born);
        MapField(type, "naps", &Cat::naps);
        MapField(type, "kittens", &Cat::kittens);
        MapProperty(type, "Lives", &Cat::Lives, &Cat::SetLives);
        // There is no setter, so this is written but skipped on reading.
        MapProperty(type, "Legs", &Cat::Legs);
    }

    std::uint8_t Lives() const { return lives; }
    void SetLives(std::uint8_t count) { lives = count; }
    int Legs() const { return 4; }

    float weight = 0;
    Vec2 place{};
    Mood mood{};
    std::optional<JsonDateTime> born;
    std::map<Mood, std::array<int, 2>> naps;
    // Pointers let the list hold null, and also a cat that contains itself.
    std::vector<std::shared_ptr<Cat>> kittens;
    std::uint8_t lives = 9;
};

TEST(JsonMapper, ARecordComesBackAsItWasWritten) {
    // The texts are compared whole, so the order counts: properties first, then the fields of the
    // base, then those of the type itself. Weights such as 0.5 and 4.25 are exact in binary and
    // come back with the same digits.
    const std::string kitten =
        R"({"Lives":9,"Legs":4,"name":"Pip","weight":0.5,"mood":0,"born":null,"naps":{},"kittens":[]})";
    const std::string text =
        R"({"Lives":7,"Legs":4,"name":"Biscuit","weight":4.25,"mood":1,"born":"01/31/2027 23:59:08",)"
        R"("naps":{"Cross":[1,2]},"kittens":[null,)" +
        kitten + "]}";
    const Cat cat = JsonMapper::ToObject<Cat>(text);
    EXPECT_EQ(cat.lives, 7);
    EXPECT_EQ(cat.naps.at(Mood::Cross)[1], 2);
    EXPECT_EQ(cat.kittens.at(1)->name, "Pip");
    EXPECT_EQ(JsonMapper::ToJson(cat), text);
}

TEST(JsonMapper, StrangeMembersAreSkippedWholeUnlessTheReaderIsStrict) {
    // Both odd values are nested, and the reader has to pass over them completely to find the name
    // behind them. The strict reader complains about "toy" and not about "Legs", which comes first
    // but is known as a property that can only be written.
    const std::string text = R"({"Legs":[3],"toy":{"name":"Ball","parts":[{}]},"name":"Pepper"})";
    EXPECT_EQ(JsonMapper::ToObject<Cat>(text).name, "Pepper");
    JsonReader strict(text);
    strict.skipNonMembers = false;
    EXPECT_THAT([&] { JsonMapper::ToObject<Cat>(strict); },
                ThrowsMessage<JsonException>(HasSubstr("Cat doesn't have the property 'toy'")));
}

TEST(JsonMapper, AValueThatDoesNotFitIsRefused) {
    // Each input breaks one rule: 256 is one more than a std::uint8_t holds, "Sly" is not a name
    // of the enum, and three numbers do not fit an array of two.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"weight":null})", "Can't assign null to an Instance of type float"},
        {R"({"weight":"heavy"})", "Can't assign value 'heavy'"},
        {R"({"Lives":256})", "Can't assign value '256' (type int)"},
        {R"({"born":"soon"})", "Can't assign value 'soon'"},
        {R"({"weight":[1]})", "Type float can't act as an array"},
        {R"({"naps":{"Sly":[]}})", "Can't assign value 'Sly'"},
        {R"({"naps":{"Calm":[1,2,3]}})", "can't hold that many"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { JsonMapper::ToObject<Cat>(each.first); },
                    ThrowsMessage<JsonException>(HasSubstr(each.second)));
    }
}

TEST(JsonMapper, NothingAndCirclesCannotBeWritten) {
    EXPECT_THROW(JsonMapper::ToJson(std::shared_ptr<Cat>()), std::invalid_argument);
    const auto cat = std::make_shared<Cat>();
    // The cat is now its own kitten, so only the depth limit ends the writing.
    cat->kittens.push_back(cat);
    EXPECT_THAT([&] { JsonMapper::ToJson(cat); }, ThrowsMessage<JsonException>(HasSubstr("Max allowed object depth")));
    // Breaks the circle, since shared pointers that lead back to themselves would keep the cat
    // alive for good.
    cat->kittens.clear();
}

TEST(JsonMapper, CustomConversionsHoldUntilTheyAreUnregistered) {
    const std::vector moods{Mood::Cross};
    // The conversions also apply to elements inside a container. They are registered for the
    // mapper as a whole, so they have to be removed below or later tests would see them.
    JsonMapper::RegisterExporter<Mood>([](Mood, JsonWriter& writer) { writer.Write("grr"); });
    JsonMapper::RegisterImporter<float, double>([](float value) { return double{value}; });
    EXPECT_EQ(JsonMapper::ToJson(moods), R"(["grr"])");
    EXPECT_THAT(JsonMapper::ToObject<std::vector<double>>("[1.5, 2]"), testing::ElementsAre(1.5, 2));

    JsonMapper::UnregisterExporters();
    JsonMapper::UnregisterImporters();
    EXPECT_EQ(JsonMapper::ToJson(moods), "[1]");
    // Without the importer a float no longer turns into a double, so the same kind of text is
    // refused.
    EXPECT_THROW(JsonMapper::ToObject<std::vector<double>>("[1.5]"), JsonException);
}

TEST(JsonLiteDB, FindsACellOrNothing) {
    JsonLiteDB db;
    db.Load(JObject::OptParse(R"({"Cats": {"Columes": ["Id", "Name"], "Values": [[1, "Biscuit"], [2]]}})"));
    EXPECT_EQ(db.Get("Cats", 0, "Name").AsString(), "Biscuit");
    // In turn: a row too short for the column, a row past the end, an unknown column and an
    // unknown table. Each gives an empty token instead of an exception.
    for (const JToken& cell :
         {db.Get("Cats", 1, "Name"), db.Get("Cats", 2, 0), db.Get("Cats", 0, "Age"), db.Get("Dogs", 0, 0)})
        EXPECT_TRUE(cell.IsNone());
}

}  // namespace
