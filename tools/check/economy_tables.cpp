/*
 * Puts the tables of the economy to the test: balance figures, unlocks, shop, pass and offline
 * products. CheckEconomyTables opens the tables from the project folder and hands them to the
 * helpers, which share no state, so their order is free. A value that is present but wrong is
 * logged against its row and the row's check goes on. A column that is missing throws instead,
 * which ends that row's check, and Table::ForEach logs it and takes the next row.
 */
#include "check/checks.h"
#include "check/table.h"
#include "economy/inventory/common_service.h"
#include "economy/inventory/misc_config.h"
#include "economy/mall/mall_service.h"
#include "economy/pass/passport_service.h"

namespace check {

using namespace economy;
using namespace framework;

namespace {

// The card in the shop has room for this many.
constexpr int MostGiftItems = 4;

void CheckBalance(const Table& figures) {
    JArray rows;
    figures.ForEach([&](const Row& figure) {
        // Added before the checks, so that a row that fails them still reaches MiscConfig::Read,
        // which needs the rows together.
        rows.Add(figure.Json);
        if (figure.String("Key") != "RevivalExtraItem") {
            figure.Require(figure.Number("Value") >= 0, "\"Value\" cannot be negative");
            return;
        }
        const std::vector<int> offer = figure.List("Value");
        // The list is flat, with a kind followed by its amount: "3,1,5,2" asks for one of item 3
        // and two of item 5. The bound is written as i + 1 because size() is unsigned, and size()
        // - 1 would wrap round on an empty list.
        for (std::size_t i = 0; i + 1 < offer.size(); i += 2) figure.NamesItem(offer[i], offer[i + 1]);
    });
    try {
        MiscConfig::Read(rows);
    } catch (const std::exception& fault) {
        // What the reader throws belongs to no single row, so it goes to the table's first line.
        figures.Top().Fail(fault.what());
    }
}

void CheckLevelTables(const Table& unlocks, const Table& hardLevels) {
    unlocks.HasKey("ItemType");
    unlocks.ForEach([](const Row& unlock) {
        // This table has no amount, so the 1 only satisfies the amount rule and the kind alone is
        // tested.
        unlock.NamesItem(unlock.Int("ItemType"), 1);
        unlock.Between("UnLockLevel", 0, CommonService::MaxLevel);
    });
    hardLevels.HasKey("Level");
    hardLevels.ForEach([](const Row& level) { level.Between("Level", 1, CommonService::MaxLevel); });
}

// The dialogs that offer more of an item take its price from here, so every kind needs its row.
void CheckShelf(const Table& offers, ItemType first, ItemType last) {
    offers.HasKey("BuyItemId");
    // Walks the numbers from first to last, both ends included, so a new enumerator between the
    // two needs a row in the shelf's table as well.
    for (int kind = Id(first); kind <= Id(last); ++kind) offers.HasIds("BuyItemId", {kind});
    offers.ForEach([](const Row& offer) {
        offer.NamesItem("BuyItemId", "BuyAmount");
        offer.NamesItem("CostItemId", "UnitAmount");
        offer.Between("Discount", 1, 100);
    });
}

void CheckShop(const std::filesystem::path& project) {
    CheckShelf({project, "ShopGamePropData"}, ItemType::Prop_Bomb, ItemType::Refresh);
    CheckShelf({project, "ShopCatPropData"}, ItemType::CatFood, ItemType::CatTeaser);
    Table(project, "ShopCoinData").ForEach([](const Row& offer) {
        offer.Between("BuyAmount", 1);
        offer.Between("CostAmount", 1);
    });

    const Table gifts(project, "ShopGiftData");
    gifts.HasKey("ID");
    gifts.HasKey("Type");
    gifts.ForEach([](const Row& gift) {
        gift.Between("Type", 1, 2);
        gift.NamesText("{}", gift.String("Name"));
        gift.NamesItems("BuyItemId", "BuyAmount", 1, MostGiftItems);
        gift.NamesItem("CostItemId", "CostAmount");
    });
}

// The key count is a running total, so the rows must stand in order: were KeysPerRow 5, they would
// have to say 5, 10, 15. The total grows before anything in the row is read, so a faulty row does
// not shift what the next ones are held to.
void CheckPass(const Table& rungs) {
    int keys = 0;
    // ForEach has nothing to say about an empty table, so this has to be asked apart.
    rungs.HasRows(1);
    rungs.ForEach([&](const Row& rung) {
        keys += PassportService::KeysPerRow;
        rung.Between("KeyCount", keys, keys);
        for (const char* track : {"NormalAward", "AdvanceAward"}) {
            const PassAward award(rung.String(track));
            const bool isTimed = award.ItemTime > 0;
            // Energy for a time is a proper award, but NamesItem would refuse it as a kind that is
            // not counted. Energy without a time goes on and is logged.
            if (isTimed && award.ItemType == ItemType::Energy) continue;
            rung.NamesItem(Id(award.ItemType), isTimed ? 1 : award.ItemCount);
        }
    });
}

void CheckGiftProduct(const Row& product) {
    const std::string icon = product.String("info.Icon");
    // Read only for the throw when the column is not a number; the value is not used.
    product.Int("info.GiftKindOf");
    product.NamesSprite("Mall/Gift/{}", icon);
    // Between returns the value even when it has logged it, so a 2 is reported and then treated as
    // not timed.
    const bool isTimed = product.Between("info.GiftType", 0, 1) == 1;
    if (isTimed) product.Between("info.Time", 1);
    for (const char* language : {"Us", "Zh", "Zht"}) {
        product.String(fmt::format("info.{}Name", language));
        if (isTimed) product.NamesSprite("Mall/Gift/{}{}", icon, language);
    }
}

void CheckProducts(const Table& products) {
    products.HasKey("id");
    products.ForEach([](const Row& product) {
        product.NamesText("{}", product.String("name"));
        product.Require(product.Json["payload"].Count() > 0, "a product without goods counts as a failed purchase");
        for (const JToken& goods : product.Json["payload"]) {
            const int kind = goods[0].AsInt();
            // Privileges are recognised by their range in the enumeration, both ends included.
            // They are not items of the inventory, so they skip the item check below.
            const bool isPrivilege = kind >= Id(ProductType::Vip) && kind <= Id(ProductType::Passport);
            if (!isPrivilege && kind != Id(ItemType::FreeStrengthOneHour)) product.NamesItem(kind, goods[1].AsInt());
        }
        if (product.Int("info.ptype") == Id(ProductType::Gift)) CheckGiftProduct(product);
    });
}

}  // namespace

void CheckEconomyTables(const std::filesystem::path& project) {
    CheckBalance({project, "MiscConfig"});
    CheckLevelTables({project, "ItemUnlockData"}, {project, "LevelHardData"});
    CheckShop(project);
    CheckPass({project, "PassportData"});
    CheckProducts({project, "OfflineIAP"});
}

}  // namespace check
