/*
 * Holds the player's item counts, free-use periods, level progress and profile. Load fills them
 * from the tables and from one JSON record, and Save writes the same members back under the same
 * names. In between, the methods change the values in memory and ask for a save, and a changed
 * count also notifies the listeners of that kind. Load has to run before the inventory is used,
 * because it creates the entry of each kind.
 */
#include "economy/inventory/common_service.h"

#include "activities/today/today_service.h"
#include "client/core/defines.h"
#include "client/core/services.h"
#include "economy/mall/mall_service.h"
#include "framework/common/time_util.h"
#include "framework/common/timer.h"
#include "framework/common/utils.h"
#include "framework/ui/dialogs/common_tip.h"

namespace economy {

using namespace framework;
using client::Defines;
using client::Services;

namespace {

// Winning it starts the last of the timed offers.
constexpr int FindDreamLevel = 12;

// Builds one Row from each element of the table's array, in the table's order, so Row needs a
// constructor that takes a JToken.
template <class Row>
std::vector<Row> ReadRows(std::string_view table) {
    return Utils::GetLocalJson(table).AsArray().ToList([](const JToken& row) { return Row(row); });
}

// Names the record member for the end of free use: "Hammer" gives "Hammer_f", beside the count
// under "Hammer".
std::string FreeUseMember(std::string_view kindName) {
    return fmt::format("{}_f", kindName);
}

}  // namespace

void CommonService::Load() {
    Timer::LoopTask([this] { CheckVipExpiry(); }, 1);
    LoadTables();

    const JToken record = Utils::GetJson(Defines::CommonInfo);
    // The member's own value is the fallback, so a new player starts with the defaults of the
    // class: level 1 and character 101.
    Level = record[Defines::UnlockLevel].OptInt(Level);
    LeaveTime = record[Defines::LeaveTime].OptLong();
    OwnId = record[Defines::OwnId].OptInt(OwnId);
    CatTrain = record[Defines::CatTrain].OptBool();
    Evaluation = record[Defines::Evaluation].OptBool();
    pendingHardLevel = record[Defines::PassHardLevel].OptInt(NoLevel);
    // Gives every kind an entry, even one missing from the record. The later calls of at() rely on
    // this and throw for None or an unknown number. The assignment replaces the whole entry with
    // its event, so listeners must be added after loading.
    for (const auto& [name, type] : EnumNames(ItemType{})) {
        stock[type] = {.count = record[name].OptInt(), .freeUntil = record[FreeUseMember(name)].OptLong()};
    }
}

void CommonService::LoadTables() {
    GameProp = ReadRows<ShopPropData>("ShopGamePropData");
    CatProp = ReadRows<ShopPropData>("ShopCatPropData");
    ShopGift = ReadRows<ShopGiftData>("ShopGiftData");
    unlocks = Utils::GetKeyedRows("ItemUnlockData", &ItemUnLockData::ItemType);
    hardLevels = Utils::GetKeyedRows("LevelHardData", &HardLevel::Level);
}

void CommonService::Save() {
    // Stamped at each save, so after loading it tells when the game was last saved.
    LeaveTime = TimeUtil::Timestamp();
    JObject record{
        {Defines::UnlockLevel, Level}, {Defines::LeaveTime, LeaveTime},   {Defines::OwnId, OwnId},
        {Defines::CatTrain, CatTrain}, {Defines::Evaluation, Evaluation}, {Defines::PassHardLevel, pendingHardLevel},
    };
    for (const auto& [name, type] : EnumNames(ItemType{})) record.Set(name, stock[type].count);
    for (const auto& [name, type] : EnumNames(ItemType{})) {
        // Left out for a kind that was never free; Load reads the missing member back as 0.
        if (stock[type].freeUntil != 0) record.Set(FreeUseMember(name), stock[type].freeUntil);
    }
    Utils::SaveJson(Defines::CommonInfo, record);
}

void CommonService::ChangeItemAmount(ItemType type, int amount) {
    // During free use a deduction ends here without a save or an event, while ConsumeItem still
    // reports it as paid.
    if (amount <= 0 && ItemInFree(type) > 0) return;
    Stock& held = stock.at(type);
    // Adds in 64 bits and clamps before the cast, so the sum cannot overflow: 3 held and -5 give
    // 0, and a count already at the int maximum stays there.
    held.count = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{held.count} + amount, 0, std::numeric_limits<int>::max()));
    Services::RequestSave();
    held.changed();
}

void CommonService::ConsumeItem(ItemType type, int amount, const Payment& callback, bool notEnoughTip) {
    const bool enough = GetItemAmount(type) >= amount;
    if (enough) ChangeItemAmount(type, -amount);
    // The debit comes first, so the callback already sees the reduced count. The result was fixed
    // beforehand, because comparing again after the debit could give another answer.
    callback(enough);
    if (!enough && notEnoughTip) CommonTip::Show(Item::NotEnoughTip(type));
}

void CommonService::AddItemChange(ItemType type, engine::Owner owner, engine::Action callback) {
    stock.at(type).changed.Add(owner, std::move(callback));
}

void CommonService::RemoveItemChange(ItemType type, engine::Owner owner) {
    stock.at(type).changed.Remove(owner);
}

void CommonService::AddItemFree(ItemType type, std::int64_t seconds) {
    std::int64_t& end = stock.at(type).freeUntil;
    // A period that has run out starts again from now, and a running one grows by the full number
    // of seconds.
    end = std::max(end, TimeUtil::Timestamp()) + seconds;
    Services::RequestSave();
}

std::int64_t CommonService::ItemInFree(ItemType type) const {
    const std::int64_t end = stock.at(type).freeUntil;
    // Gives -1 for a kind that was never free; for one whose period has ended, the result falls
    // further below zero with time.
    return end == 0 ? -1 : end - TimeUtil::Timestamp();
}

int CommonService::GetItemUnLockLevel(ItemType type) const {
    const auto row = unlocks.find(type);
    return row == unlocks.end() ? 0 : row->second.UnLockLevel;
}

const ShopPropData* CommonService::GetPropData(ItemType type) const {
    // Looks through the game props before the cat props and returns the first match. The pointer
    // leads into these vectors, so it must not be kept across another LoadTables.
    for (const auto* table : {&GameProp, &CatProp}) {
        for (const ShopPropData& row : *table) {
            if (row.BuyItem.Type == type) return &row;
        }
    }
    return nullptr;
}

void CommonService::SetLevel(int level) {
    Services::RequestSave();
    // If level 20 is in the hard table, the first win sets pendingHardLevel to 20 and leaves Level
    // as it is. The second win finds 20 already pending and moves Level to 21.
    if (hardLevels.contains(level) && level != pendingHardLevel) {
        pendingHardLevel = level;
        return;
    }
    Level = level + 1;
    if (level != FindDreamLevel) return;
    // The offer is listed and its start time set before the event, so listeners find both in
    // place.
    Services::Today->todayGift.push_back(MallGiftType::FindDream);
    Services::Mall->SetStartFindDreamGiftTime();
    MallService::OnSpawnMainBoardGift.Trigger(MallGiftType::FindDream);
}

const HardLevel* CommonService::GetHardLevel(int level) const {
    const auto row = hardLevels.find(level);
    // The row is looked up as well, because the pending number comes from the saved record and the
    // table may not hold that level.
    return level == pendingHardLevel && row != hardLevels.end() ? &row->second : nullptr;
}

void CommonService::SkipHardLevel(int level) {
    // Any level but the pending one is ignored, so a stray call cannot move Level.
    if (level != pendingHardLevel) return;
    pendingHardLevel = NoLevel;
    Level = level + 1;
    Services::RequestSave();
}

}  // namespace economy
