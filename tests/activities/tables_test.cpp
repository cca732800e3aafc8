// What the activities' code and templates take for granted about their tables.
#include "activities/lucky_draw/lucky_draw_service.h"
#include "activities/mail/mail_service.h"
#include "support/activities_fixture.h"

namespace activities {
namespace {

using namespace economy;
using namespace framework;

using ActivityTables = support::GameFixture;

// Seconds of free energy mean nothing as a count.
bool CanBeCredited(const Item& item) {
    // Relies on the order of ItemType: what stands before Energy is counted in pieces. An amount
    // of 0 fails as well.
    return IsItemKind(item.Type) && item.Type < ItemType::Energy && item.Amount > 0;
}

TEST_F(ActivityTables, FillTheirScreensWithPrizesThatCanBeCredited) {
    // The number of rows has to match the places on each screen, so a row more or less is an error
    // too.
    for (const auto& [table, rows] : {std::pair{"SpinData", 6}, {"SignData", 7}, {"ActivityData", 7}}) {
        EXPECT_EQ(Utils::GetLocalJson(table).Count(), rows) << table;
        for (const JToken& row : Utils::GetLocalJson(table)) EXPECT_TRUE(CanBeCredited(Item(row))) << row.ToString();
    }

    int position = 0;
    for (const JToken& row : Utils::GetLocalJson("LuckyDrawData")) {
        // A prize is looked up again by using its ID as a row number, so IDs must run from 0
        // without gaps.
        EXPECT_EQ(LuckyDrawItem(row).ID, position++);
        EXPECT_TRUE(CanBeCredited(Item(row))) << row.ToString();
    }
    // position now holds the number of rows, which must be enough for every cell of a board.
    EXPECT_GE(position, LuckyDrawService::CellCount);

    for (const JToken& row : Utils::GetLocalJson("MailData")) {
        const MailData letter(row);
        EXPECT_TRUE(LocalizedDict::Ins().Has(letter.descKey)) << row.ToString();
        // A letter may hold at most three presents, each of them countable.
        EXPECT_TRUE(letter.Items.size() <= 3 && std::ranges::all_of(letter.Items, CanBeCredited)) << row.ToString();
    }
}

}  // namespace
}  // namespace activities
