/*
 * Keeps the state of one cat, read from its table row and save slot and written back by SaveInfo.
 * The constructor leaves the level table empty, so AddTargetExp must run for every level row
 * before experience or bonus is asked for. Care raises a need and then feeds AddExp, while passing
 * time lowers all the needs together. Both tell the listeners of ValueChange.
 */
#include "home/cats/cat_info.h"

#include "client/analytics/stat_event.h"
#include "framework/common/utils.h"
#include "framework/text/localized_util.h"
#include "home/cats/train_prop_data.h"
#include "home/houses/house_service.h"

namespace home {
namespace {

// Save keys by position: they must stay in the order of Needs, since needs is stored and loaded by
// index.
constexpr std::array<std::string_view, Needs.size()> NeedKeys{"Hunger", "Clean", "Health", "Energy"};
// Must stay below BadVal, or the lesson's cat would not count as hungry: 45 is under 50.
constexpr int LessonHunger = 45;

}  // namespace

CatInfo::CatInfo(const JToken& row)
    : CatId(row["CatId"].AsInt()),
      FixHouse(row["FixHouse"].AsInt() == 1),
      CatBuff(row["CatBuff"].AsEnum<home::CatBuff>()) {
    const JObject saved = Utils::GetJson(SlotKey()).OptObject();
    unlocked = saved[UnlockedKey].OptBool();
    // The level never starts below 1, since BuffValue reads row level - 1 and a zero would fall
    // outside the table.
    level = std::max(1, saved["Level"].OptInt(1));
    exp = saved["Exp"].OptInt();
    inRoom = saved["InRoom"].OptInt();
    inHouse = saved["InHouse"].OptInt();
    // A need that was never saved starts full.
    for (std::size_t i = 0; i < needs.size(); ++i) needs[i] = saved[NeedKeys[i]].OptInt(ValueMax);
}

// Rows carry no level number here. Their order gives it, so the first call describes level 1 and
// the third level 3.
void CatInfo::AddTargetExp(const JToken& row) {
    levels.push_back({row[fmt::format("Cat_{}", CatId)].AsInt(), row[fmt::format("Cat_{}_Buff", CatId)].AsFloat()});
}

void CatInfo::SaveInfo() const {
    JObject saved{{UnlockedKey, unlocked}, {"Level", level}, {"Exp", exp}, {"InRoom", inRoom}, {"InHouse", inHouse}};
    for (std::size_t i = 0; i < needs.size(); ++i) saved.Set(NeedKeys[i], needs[i]);
    Utils::SaveJson(SlotKey(), saved);
}

std::string CatInfo::SlotKey() const {
    return fmt::format("Cat_{}", CatId);
}

std::string CatInfo::Name() const {
    return LocalizedUtil::T(fmt::format("CatName_{}", CatId));
}

bool CatInfo::Unlock() {
    if (unlocked) return false;
    unlocked = true;
    // The cat joins where the player is, and keeps the house as well, because RandomRoom later
    // picks among that house's rooms.
    const RoomInfo& room = Services::House->CurrentRoom();
    inRoom = room.RoomId;
    inHouse = room.HouseId;
    ReportLevel();
    return true;
}

void CatInfo::RandomRoom() {
    // With no room to go to, the cat stays where it is.
    if (const RoomInfo* room = Services::House->GetHouse(inHouse).RandomRoom()) inRoom = room->RoomId;
}

int CatInfo::TargetExp() const {
    // The row at index level belongs to the next level: with 10 rows, level 3 reads levels[3], the
    // target for level 4. At level 10 the index is held at 9, so the last target is returned
    // again.
    return levels.at(std::min(MaxLevel() - 1, level)).targetExp;
}

void CatInfo::AddExp(int amount) {
    if (IsMaxLevel()) return;
    exp += amount;
    // Read the target before the level goes up, since TargetExp depends on it. With 80 experience
    // and a target of 100, adding 50 raises the level and leaves 30.
    const int target = TargetExp();
    if (exp < target) return;
    ++level;
    // At the last level the experience stays at its target, which keeps the bar full.
    if (IsMaxLevel()) return;
    exp -= target;
    ReportLevel();
}

void CatInfo::ReportLevel() const {
    client::StatEvent::CatLevel.Trigger({{fmt::format("Cat{}", CatId), std::to_string(level)}});
}

float CatInfo::BuffValue() const {
    // A saved level beyond the table uses the last row: level 12 with 10 rows reads index 9. With
    // no rows at all, at() throws.
    return levels.at(std::min(level, MaxLevel()) - 1).buffValue;
}

std::string CatInfo::BuffDesc() const {
    return LocalizedUtil::T(fmt::format("CatBuffDesc_{}", static_cast<int>(CatBuff)), GetBuffFmt(BuffValue()));
}

std::optional<std::string> CatInfo::BuffDescNext() const {
    for (int later = level + 1; later <= MaxLevel(); ++later) {
        const float value = levels[later - 1].buffValue;
        // Levels that repeat the present bonus are skipped. With bonuses 5, 5 and 8, a cat at
        // level 1 is told of level 3.
        if (value == BuffValue()) continue;
        return LocalizedUtil::T(fmt::format("CatBuffDescNext_{}", static_cast<int>(CatBuff)), later, GetBuffFmt(value));
    }
    return std::nullopt;
}

std::string CatInfo::GetBuffFmt(float value) const {
    using enum home::CatBuff;
    // These three bonuses are kept as fractions and shown as percentages, so 0.5 becomes 50; the
    // others are shown as they are.
    const bool isShare = CatBuff == ShopDiscount || CatBuff == DecorateDiscount || CatBuff == PassportReward;
    return NumberText(isShare ? value * 100 : value, InvariantCulture);
}

CatValue CatInfo::BadState() const {
    // The first of equal needs wins, so Hunger and Clean both at 30 give Hunger. A need of exactly
    // 50 is not bad.
    const CatValue lowest = std::ranges::min(Needs, {}, [this](CatValue need) { return Value(need); });
    return Value(lowest) < BadVal ? lowest : CatValue::Normal;
}

std::vector<CatValue> CatInfo::BadStates() const {
    std::vector<CatValue> bad;
    for (const CatValue need : Needs) {
        if (Value(need) < BadVal) bad.push_back(need);
    }
    return bad;
}

void CatInfo::Hunger() {
    needs[IndexOf(CatValue::Hunger)] = LessonHunger;
}

void CatInfo::ExpendValue(int count) {
    for (int& value : needs) value = std::max(0, value - count);
    ValueChange();
}

void CatInfo::AddValueAndExp(const TrainPropData& care) {
    // Normal has no slot: its index wraps round to a huge number and at() throws.
    int& value = needs.at(IndexOf(care.AddType));
    // What goes beyond the maximum is lost, so 90 plus 30 gives 100, but the experience below is
    // still granted in full.
    value = std::min(ValueMax, value + care.AddValue);
    ValueChange();
    AddExp(care.AddEXp);
}

}  // namespace home
