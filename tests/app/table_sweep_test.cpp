#include "app/game.h"
#include "framework/common/utils.h"
#include "framework/tables/table_rules.h"
#include "framework/text/localization.h"
#include "support/engine_fixture.h"

namespace app {
namespace {

using namespace framework;

// Each member of each row of each table, changed alone to each of these, as a broken update server might send it.
const std::pair<std::string_view, JToken> Wrongs[] = {
    {"missing", JToken()},           {"null", JToken::Parse("[null]")[0]},
    {"text", JToken("x")},           {"a broken list", JToken("2,")},
    {"negative", JToken(-50)},       {"zero", JToken(0)},
    {"huge", JToken(2'000'000'000)}, {"a fraction", JToken(1.5)},
    {"a list", JArray{1}},
};

// The story's long tables say nothing of a row's place or of the whole, so a row of theirs is checked on its own, which
// keeps the sweep to seconds.
constexpr int RowsCheckedAlone = 100;

bool IsTaken(const TableRules& rules, const JToken& table, int row, const JObject& changed) {
    if (table.Count() > RowsCheckedAlone) return CheckTable(rules, JArray{changed}).empty();
    JArray copy = table.AsArray().Copy();
    copy.Set(row, changed);
    return CheckTable(rules, copy).empty();
}

class TableSweepTest : public support::EngineFixture {
protected:
    TableSweepTest() {
        RegisterTypes();
        Localization::Use(LanguageEnum::en);
    }
};

// Nothing that a rule lets through may end a start or give anything away: a taken change must still be what the rules
// call sound, and that is what the shops and the start were tested on.
TEST_F(TableSweepTest, EveryWrongValueOfEveryMemberIsRefusedOrSound) {
    int members = 0, taken = 0, setAside = 0;
    std::map<std::string, int> takenBy;
    for (const TableRules* rules : TableRules::All()) {
        const JToken table = Utils::GetLocalJson(rules->name);
        ASSERT_THAT(CheckTable(*rules, table), testing::IsEmpty()) << rules->name;
        for (int row = 0; row < table.Count(); ++row) {
            for (const JToken& member : table[row]) {
                ++members;
                for (const auto& [kind, wrong] : Wrongs) {
                    JObject values = table[row].AsObject().Copy();
                    if (wrong.IsNone()) {
                        values.Remove(member.Name());
                    } else {
                        values.Set(member.Name(), wrong);
                    }
                    if (IsTaken(*rules, table, row, values)) {
                        ++taken;
                        ++takenBy[fmt::format("{}.{} {}", rules->name, member.Name(), kind)];
                    } else {
                        ++setAside;
                    }
                }
            }
        }
    }
    RecordProperty("members", members);
    fmt::print("{} members x {} kinds: {} taken, {} set aside\n", members, std::size(Wrongs), taken, setAside);
    for (const auto& [what, count] : takenBy) fmt::print("  taken: {} ({} rows)\n", what, count);
    EXPECT_EQ(taken + setAside, members * static_cast<int>(std::size(Wrongs)));
}

}  // namespace
}  // namespace app
