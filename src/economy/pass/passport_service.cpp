/*
 * Keeps the season pass: the keys collected, the end of the season, whether the pass is owned, and
 * the claims on each row. Load reads the rows first and then restores the season or begins a new
 * one, after which a repeating task watches for its end. Claims are filed under a row's KeyCount,
 * and every row must have an entry, since the lookups throw without one. Changes to keys or claims
 * raise OnPassportStateChanged, which redraws the rungs and the red point.
 */
#include "economy/pass/passport_service.h"

#include "client/analytics/stat_event.h"
#include "client/core/defines.h"
#include "client/core/services.h"
#include "client/events/event_manager.h"
#include "economy/energy/strength_service.h"
#include "economy/inventory/common_service.h"
#include "framework/common/time_util.h"
#include "framework/common/timer.h"
#include "framework/common/utils.h"
#include "framework/ui/widgets/red_point.h"

namespace economy {

using namespace client;
using namespace framework;

PassAward::PassAward(std::string_view text) {
    const std::vector<int> fields = Utils::Str2Arr(text, ParseInt);
    // The fields are read by position below, so any other number of them has to stop here.
    if (fields.size() != 3) throw ContentError(fmt::format("A pass award is type,count,seconds, not \"{}\"", text));
    ItemType = static_cast<economy::ItemType>(fields[0]);
    ItemCount = fields[1];
    ItemTime = fields[2];
}

void PassAward::Grant() const {
    // Energy comes first because it is given only as free time; its count is ignored.
    if (ItemType == economy::ItemType::Energy) {
        Services::Strength->AddFreeTime(ItemTime);
    } else if (ItemTime > 0) {
        Services::Common->AddItemFree(ItemType, ItemTime);
    } else {
        Services::Common->ChangeItemAmount(ItemType, ItemCount);
    }
}

PassportData::PassportData(const JToken& row)
    : KeyCount(row["KeyCount"].AsInt()),
      FreeAward(row["NormalAward"].AsString()),
      AdvanceAward(row["AdvanceAward"].AsString()) {}

void PassportService::Load() {
    // Has to come before the season is set up, since both BeginSeason and the restoring loop walk
    // these rows to create the claims.
    for (const JToken& row : Utils::GetLocalJson("PassportData")) PassportDatas.emplace_back(row);

    PassportResetTime = EncryptedPrefs::GetLong(Defines::PassPortResetTime);
    if (PassportResetTime <= 0) {
        // Nothing stored means a first start. This season lasts ResetDay days, later ones
        // LaterSeasonDays.
        BeginSeason(ResetDay);
    } else if (HasSeasonEnded()) {
        // The season ended while the game was not running. OnTimeReset is not raised here, only
        // from CheckSeason.
        ResetPassPortState();
    } else {
        KeysCount = EncryptedPrefs::GetInt(Defines::PassPortKeys);
        PassportVIP = EncryptedPrefs::GetInt(Defines::PassPortVIP);
        const JObject stored = Utils::GetJson(Defines::PassPortState).OptObject();
        // Walks the table and not the stored object, so that a row which storage does not know
        // still gets an entry.
        for (const PassportData& row : PassportDatas) {
            const JObject state = stored[std::to_string(row.KeyCount)].OptObject();
            PassportStates[row.KeyCount] = {state["GetFree"].OptBool(), state["GetAdvanced"].OptBool()};
        }
    }
    // Started only now that the reset time is set; at 0 it would count as a season that has ended.
    Timer::LoopTask([this] { CheckSeason(); }, 1);

    UIRedPoint::AddCondition(RedPointType::EventRecord, [this] { return CheckGetRedPoint(); });
    OnPassportStateChanged.Add(this, [] { UIRedPoint::Refresh(RedPointType::EventRecord); });
}

void PassportService::Save() {
    EncryptedPrefs::SetInt(Defines::PassPortVIP, PassportVIP);
    EncryptedPrefs::SetInt(Defines::PassPortKeys, KeysCount);
    EncryptedPrefs::SetLong(Defines::PassPortResetTime, PassportResetTime);
    JObject states;
    for (const auto& [keys, claims] : PassportStates) {
        states.Set(std::to_string(keys),
                   JObject{{"Keys", keys}, {"GetFree", claims.free}, {"GetAdvanced", claims.advanced}});
    }
    Utils::SaveJson(Defines::PassPortState, states);
}

bool PassportService::HasSeasonEnded() const {
    // At the exact second of the reset time the season still runs.
    return PassportResetTime < TimeUtil::Timestamp();
}

void PassportService::BeginSeason(int days) {
    KeysCount = 0;
    PassportResetTime = TimeUtil::TodayStamp() + days * TimeUtil::OneDay;
    PassportVIP = 0;
    // Clears old claims, and on a first start creates the entries that the lookups need.
    for (const PassportData& row : PassportDatas) PassportStates[row.KeyCount] = {};
}

void PassportService::ResetPassPortState() {
    BeginSeason(LaterSeasonDays);
    OnPassportStateChanged();
}

void PassportService::CheckSeason() {
    if (!HasSeasonEnded()) return;
    ResetPassPortState();
    // Raised after the reset, so listeners already find the new season's keys and claims.
    OnTimeReset();
}

int PassportService::AddKeysCount(int keys) {
    const int oldRows = KeysCount / KeysPerRow;
    KeysCount += keys;
    EventManager::PassportKeysChanged.Trigger();
    OnPassportStateChanged();
    EncryptedPrefs::SetInt(Defines::PassPortKeys, KeysCount);
    // With 10 keys per row, going from 18 to 23 raises the full rows from 1 to 2 and reports 10,
    // taken from the old count. A jump over several rows still sends one event.
    if (KeysCount / KeysPerRow != oldRows) {
        StatEvent::TaskCatPaw.Trigger({{"CatPowCount", std::to_string(oldRows * KeysPerRow)}});
    }
    return KeysCount;
}

bool PassportService::GetPassPortState(int keyCount, bool isAdvanced) const {
    // A KeyCount that is not in the table throws.
    const Claims& claims = PassportStates.at(keyCount);
    return isAdvanced ? claims.advanced : claims.free;
}

void PassportService::ChangePassPortState(int keyCount, bool isAdvanced) {
    Claims& claims = PassportStates.at(keyCount);
    (isAdvanced ? claims.advanced : claims.free) = true;
    OnPassportStateChanged();
}

bool PassportService::HasOpenReward(const PassportData& row) const {
    // An unclaimed advanced reward counts even when the pass is not owned, because a video can
    // earn it.
    return IsReached(row) && !(GetPassPortState(row.KeyCount, false) && GetPassPortState(row.KeyCount, true));
}

bool PassportService::CheckGetRedPoint() const {
    return std::ranges::any_of(PassportDatas, [this](const PassportData& row) { return HasOpenReward(row); });
}

int PassportService::CurItemIndex() const {
    // Walks down from the top to the highest row with an open reward: if rows 1 and 3 are open,
    // the answer is 3. With none open it ends at 0.
    int index = static_cast<int>(PassportDatas.size()) - 1;
    while (index > 0 && !HasOpenReward(PassportDatas[index])) --index;
    // An empty table starts the index at -1, which becomes 0 here.
    return std::max(index, 0);
}

}  // namespace economy
