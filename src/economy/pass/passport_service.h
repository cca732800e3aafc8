// The season pass: keys from the daily tasks climb a ladder of rewards, which starts afresh every season.
#pragma once

#include <map>

#include "client/core/service.h"
#include "economy/inventory/item.h"
#include "engine/core/event.h"

namespace economy {

struct PassAward {
    // From "type,count,seconds".
    explicit PassAward(std::string_view text);

    void Grant() const;

    economy::ItemType ItemType;
    int ItemCount;
    // When positive, the award is that many seconds of free use in place of a count.
    int ItemTime;
};

struct PassportData {
    explicit PassportData(const framework::JToken& row);

    const PassAward& Award(bool isAdvanced) const { return isAdvanced ? AdvanceAward : FreeAward; }

    int KeyCount;
    PassAward FreeAward, AdvanceAward;
};

class PassportService : public client::IService {
public:
    // The length in days of the first season, and of those after it.
    static constexpr int ResetDay = 14;
    static constexpr int LaterSeasonDays = 10;
    static constexpr int KeysPerRow = 100;

    void Load() override;
    void Save() override;

    // Returns the new count.
    int AddKeysCount(int keys);
    bool IsReached(const PassportData& row) const { return KeysCount >= row.KeyCount; }
    bool HasSeasonEnded() const;

    // Whether that reward has been claimed.
    bool GetPassPortState(int keyCount, bool isAdvanced) const;
    void ChangePassPortState(int keyCount, bool isAdvanced);
    bool CheckGetRedPoint() const;
    // The highest row with something to claim, else the first.
    int CurItemIndex() const;

    std::vector<PassportData> PassportDatas;
    int KeysCount = 0;
    std::int64_t PassportResetTime = 0;
    // 1 while this season's advanced rewards need no video.
    int PassportVIP = 0;

    // A season has ended while the game was running.
    engine::Event<> OnTimeReset;
    engine::Event<> OnPassportStateChanged;

private:
    struct Claims {
        bool free = false, advanced = false;
    };

    void BeginSeason(int days);
    void ResetPassPortState();
    void CheckSeason();
    bool HasOpenReward(const PassportData& row) const;

    // By key count.
    std::map<int, Claims> PassportStates;
};

}  // namespace economy
