#include "app/game.h"
#include "engine/storage/files.h"
#include "framework/common/utils.h"
#include "framework/tables/table_rules.h"
#include "support/download_bundle.h"
#include "support/shopper_fixture.h"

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

struct Sweep {
    int members = 0, taken = 0, setAside = 0;
    // The first table taken for each member and kind of wrong value: "ShopGiftData.ID zero".
    std::map<std::string, std::pair<std::string, JArray>> firstTaken;
    std::map<std::string, int> takenBy;
};

Sweep SweepEveryTable() {
    Sweep sweep;
    for (const TableRules* rules : TableRules::All()) {
        const JToken table = Utils::GetLocalJson(rules->name);
        for (int row = 0; row < table.Count(); ++row) {
            for (const JToken& member : table[row]) {
                ++sweep.members;
                for (const auto& [kind, wrong] : Wrongs) {
                    JObject values = table[row].AsObject().Copy();
                    if (wrong.IsNone()) {
                        values.Remove(member.Name());
                    } else {
                        // A node takes the name that it is stored under, so each row is given one of its own.
                        values.Set(member.Name(), wrong.Copy());
                    }
                    if (!IsTaken(*rules, table, row, values)) {
                        ++sweep.setAside;
                        continue;
                    }
                    ++sweep.taken;
                    const std::string what = fmt::format("{}.{} {}", rules->name, member.Name(), kind);
                    if (sweep.takenBy[what]++ > 0) continue;
                    JArray rows = table.AsArray().Copy();
                    rows.Set(row, values);
                    sweep.firstTaken.emplace(what, std::pair(std::string(rules->name), rows));
                }
            }
        }
    }
    return sweep;
}

class TableSweepTest : public support::ShopperFixture {};

// Every wrong value of every member is refused, or what a rule lets through leaves a game that starts and whose shop
// charges what it shows. The rows of the story's long tables are checked alone, so what only the whole table shows is
// left to the start, which sets such a download aside and starts on the built-in tables.
TEST_F(TableSweepTest, EveryWrongValueOfEveryMemberIsRefusedOrLeavesAGameThatStartsAndChargesWhatItShows) {
    for (const TableRules* rules : TableRules::All()) {
        EXPECT_THAT(CheckTable(*rules, Utils::GetLocalJson(rules->name)), testing::IsEmpty()) << rules->name;
    }
    const Sweep sweep = SweepEveryTable();
    EXPECT_EQ(sweep.taken + sweep.setAside, sweep.members * static_cast<int>(std::size(Wrongs)));
    fmt::print("{} members x {} kinds: {} taken, {} set aside, {} kinds of change taken\n", sweep.members,
               std::size(Wrongs), sweep.taken, sweep.setAside, sweep.firstTaken.size());
    for (const auto& [what, count] : sweep.takenBy) fmt::print("  taken: {} ({} rows)\n", what, count);

    AllowError("set aside");
    int keptByTheStart = 0, setAsideByTheStart = 0;
    for (const auto& [what, change] : sweep.firstTaken) {
        SCOPED_TRACE(what);
        const auto& [table, rows] = change;
        Quit();
        ASSERT_TRUE(engine::WriteFile(Home() / "Update" / table, support::TableBundle(table, rows.ToString())));
        Launch();
        ASSERT_TRUE(IsOpen("UI/MainBoard"));
        for (const TableRules* rules : TableRules::All()) Utils::GetLocalJson(rules->name);
        ++(std::filesystem::exists(Home() / "Update" / table) ? keptByTheStart : setAsideByTheStart);

        ExpectTheCoinShopToChargeWhatItShows();
        std::filesystem::remove_all(Home() / "Update");
    }
    fmt::print("Of those kinds, {} were kept by the start and {} set aside by it\n", keptByTheStart,
               setAsideByTheStart);
}

}  // namespace
}  // namespace app
