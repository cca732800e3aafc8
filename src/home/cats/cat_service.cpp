/*
 * Loads the cats, outfits and litter, hands out pointers to them, and changes them on timers:
 * needs run down, cats that keep to a house wander, and heaps appear. The cats and outfits sit in
 * deques, because adding to the end of a deque leaves the addresses of earlier records valid. Most
 * queries build a fresh list of pointers in table order. Changes stay in memory until Save writes
 * them out, under the same keys that Load reads.
 */
#include "home/cats/cat_service.h"

#include "client/core/defines.h"
#include "economy/inventory/misc_config.h"
#include "engine/core/random.h"
#include "framework/common/time_util.h"
#include "framework/common/timer.h"
#include "framework/common/utils.h"
#include "framework/storage/encrypted_prefs.h"
#include "home/houses/house_service.h"
#include "home/record_list.h"
#include "home/room/room_manager.h"

namespace home {
namespace {

constexpr float WanderSeconds = 300;
constexpr float LitterSeconds = 300;
// Saved heaps count too, so a player who never cleans up has no more than four added by the timer.
constexpr std::size_t MostHeaps = 4;
// Custard has no head picture for the level screen.
constexpr int CatWithoutHead = 108;

}  // namespace

void CatService::Load() {
    // The cats and lastExpendTime must be loaded before ExpendCatValue is called further down,
    // since that call at once takes off the points for the time the game was closed.
    LoadCats();
    lastExpendTime = EncryptedPrefs::GetLong(client::Defines::LastExpendTime);
    litter = Utils::GetJson(client::Defines::CatShitInfo).OptArray().ToList(ShitInfo::FromJson);
    LoadOutfits();

    const auto startDecay = [this] {
        const auto interval = static_cast<float>(economy::MiscConfig::ExpendCatInterval);
        Timer::LoopTask(Bind(this, [this] { ExpendCatValue(); }), interval);
    };
    Timer::Schedule(Bind(this, startDecay), static_cast<float>(ExpendCatValue()));
    Timer::LoopTask(Bind(this, [this] { CatMove(); }), WanderSeconds);
    Timer::LoopTask(Bind(this, [this] { CheckCatShit(); }), LitterSeconds);
}

void CatService::LoadCats() {
    for (const JToken& row : Utils::GetLocalJson("CatData")) {
        CatInfo cat(row);
        Log::Info("Cat {}", cat.CatId);
        // A repeated bonus is refused as well as a repeated id, because GetCatBuffValue looks a
        // cat up by its bonus and would only ever find the first.
        if (FindRecord(cats, &CatInfo::CatId, cat.CatId) || FindRecord(cats, &CatInfo::CatBuff, cat.CatBuff)) {
            throw ContentError(fmt::format("CatData: cat {} repeats an id or a bonus", cat.CatId));
        }
        cats.push_back(std::move(cat));
    }
    // This needs a second pass, after all the cats exist: each row holds one level for every cat,
    // and each cat picks out its own columns.
    for (const JToken& row : Utils::GetLocalJson("CatExpData")) {
        for (CatInfo& cat : cats) cat.AddTargetExp(row);
    }
}

void CatService::LoadOutfits() {
    const JObject slot = Utils::GetJson(client::Defines::CatDecorateInfo).OptObject();
    for (const JToken& row : Utils::GetLocalJson("CatDecorateData")) outfits.emplace_back(row, slot);
    // The flag shares the slot with the outfits, which are stored under their ids, so Save must
    // write both together.
    DecorateRedPoint = slot["RedPoint"].OptBool();
}

void CatService::Save() {
    EncryptedPrefs::SetLong(client::Defines::LastExpendTime, lastExpendTime);
    Utils::SaveJson(client::Defines::CatShitInfo, JArray::From(litter));
    JObject slot{{"RedPoint", DecorateRedPoint}};
    for (const CatDecorateInfo& outfit : outfits) slot.Set(outfit.Id, outfit.ToJson());
    Utils::SaveJson(client::Defines::CatDecorateInfo, slot);
    for (const CatInfo& cat : cats) cat.SaveInfo();
}

CatInfo& CatService::Item(int catId) {
    CatInfo* cat = FindRecord(cats, &CatInfo::CatId, catId);
    if (!cat) throw std::out_of_range(fmt::format("There is no cat {}", catId));
    return *cat;
}

std::vector<CatInfo*> CatService::GetCats(int roomId) {
    // Does not ask whether a cat has joined. It relies on cats that have not joined being in room
    // 0, so pass a real room id.
    return RecordsWhere(cats, [&](const CatInfo& cat) { return cat.InRoom() == roomId; });
}

std::vector<CatInfo*> CatService::GetUnLockCats() {
    return RecordsWhere(cats, &CatInfo::IsUnlock);
}

void CatService::UnlockCat(int catId) {
    CatInfo& cat = Item(catId);
    // Unlocking a cat twice must not bring it into the room a second time.
    if (!cat.Unlock()) return;
    // A room that is still loading finds the cat by itself.
    if (RoomControl* room = RoomManager::ShownRoom()) room->LoadCat(cat, true);
}

int CatService::TotalCatLevel() const {
    int total = 0;
    for (const CatInfo& cat : cats) total += cat.IsUnlock() ? cat.Level() : 0;
    return total;
}

bool CatService::CheckOwnCat(std::span<const int> catIds) {
    // An empty list counts as owned. The check stops at the first locked cat, so an unknown id
    // after it does not throw.
    return std::ranges::all_of(catIds, [this](int id) { return Item(id).IsUnlock(); });
}

CatInfo* CatService::GetNextCat(bool reverse, const CatInfo* current) {
    const std::vector<CatInfo*> joined = GetUnLockCats();
    const auto found = std::ranges::find(joined, current);
    // A cat that is not in the list counts as position -1, so going forward gives the first cat
    // and going back gives null. With three cats, forward from position 2 gives 3, which is past
    // the end and also null.
    const auto next = (found == joined.end() ? -1 : found - joined.begin()) + (reverse ? -1 : 1);
    return next >= 0 && next < std::ssize(joined) ? joined[next] : nullptr;
}

int CatService::GetRandomCatHeadID() {
    const std::vector<CatInfo*> joined = GetUnLockCats();
    if (joined.empty()) return FirstCatId;
    const int id = Random::Pick(joined)->CatId;
    // The cat without a picture is replaced after the draw, so the first cat comes up more often
    // once both have joined.
    return id == CatWithoutHead ? FirstCatId : id;
}

float CatService::GetCatBuffValue(CatBuff kind) const {
    const CatInfo* cat = FindRecord(cats, &CatInfo::CatBuff, kind);
    if (!cat) throw std::out_of_range(fmt::format("No cat grants bonus {}", static_cast<int>(kind)));
    if (cat->IsUnlock()) return cat->BuffValue();
    // A discount is a factor, so 1 leaves the price alone, while the other bonuses are neutral at
    // 0.
    return kind == CatBuff::ShopDiscount || kind == CatBuff::DecorateDiscount ? 1 : 0;
}

void CatService::CatFollow(int roomId) {
    for (CatInfo* cat : GetUnLockCats()) {
        // Cats with FixHouse are left out here and moved by CatMove instead.
        if (!cat->FixHouse) cat->ChangeRoom(roomId);
    }
}

void CatService::CatMove() {
    for (CatInfo* cat : GetUnLockCats()) {
        // A cat in the player's current room stays put, so it does not vanish while the player is
        // there.
        if (cat->FixHouse && cat->InRoom() != Services::House->CurrentRoom().RoomId) cat->RandomRoom();
    }
}

std::vector<CatDecorateInfo*> CatService::CatDecorate() {
    std::vector<CatDecorateInfo*> all;
    for (CatDecorateInfo& outfit : outfits) all.push_back(&outfit);
    // The stable partition keeps the table's order within both the won and the locked outfits.
    std::ranges::stable_partition(all, &CatDecorateInfo::IsUnlock);
    return all;
}

std::vector<CatDecorateInfo*> CatService::GetCatDecorate(int catId) {
    return RecordsWhere(outfits,
                        [&](const CatDecorateInfo& outfit) { return outfit.IsUnlock() && outfit.AtCat() == catId; });
}

bool CatService::CanDrawBox() const {
    return !std::ranges::all_of(outfits, &CatDecorateInfo::IsUnlock);
}

CatDecorateInfo& CatService::RandomCatDecorate() {
    const auto locked = RecordsWhere(outfits, std::not_fn(&CatDecorateInfo::IsUnlock));
    if (locked.empty()) throw std::out_of_range("Every outfit has been won");
    CatDecorateInfo& won = *Random::Pick(locked);
    won.Unlock();
    DecorateRedPoint = true;
    return won;
}

void CatService::RemoveShit(const ShitInfo& info) {
    // Heaps are matched by position, and one that is already gone is ignored.
    if (const auto found = std::ranges::find(litter, info); found != litter.end()) litter.erase(found);
}

std::int64_t CatService::ExpendCatValue() {
    const std::int64_t interval = economy::MiscConfig::ExpendCatInterval, now = TimeUtil::Timestamp();
    // On the first start there is no earlier time to count from. Without this, the whole timestamp
    // would count as elapsed and empty every need.
    if (lastExpendTime == 0) {
        lastExpendTime = now;
        return interval;
    }
    // A clock that was set back takes nothing and gives nothing, until it has caught up.
    const std::int64_t elapsed = std::max<std::int64_t>(0, now - lastExpendTime);
    // One point goes per whole interval: with an interval of 600 and 1500 seconds gone, count is
    // 2. An interval of zero or less takes nothing and avoids a division by zero.
    const std::int64_t count = interval > 0 ? elapsed / interval : 0;
    if (count > 0) {
        // Needs stop at zero, so more than ValueMax points make no difference, and the cap keeps a
        // very long absence within an int.
        const auto points = static_cast<int>(std::min<std::int64_t>(count, CatInfo::ValueMax));
        for (CatInfo* cat : GetUnLockCats()) cat->ExpendValue(points);
        // Move on by whole intervals, not to now, or the remainder would be lost: in the example
        // the time advances by 1200 and the other 300 seconds count towards the next point. Locked
        // cats lose nothing for the time that passes here.
        lastExpendTime += count * interval;
    }
    return elapsed - count * interval;
}

void CatService::CheckCatShit() {
    if (litter.size() >= MostHeaps || !RoomManager::Ins()) return;
    // The heap is stored first and then shown, so it is kept even when no room is on show.
    litter.push_back({RoomManager::Ins()->moveArea->GetRandomPoint()});
    if (RoomControl* room = RoomManager::ShownRoom()) room->AddCatShit(litter.back());
}

}  // namespace home
