// The player's collection of postcards.
#pragma once

#include <vector>

#include "client/core/service.h"

namespace activities {

struct CardInfo {
    void Unlock() { IsUnlock = true; }

    int CardId = 0;
    bool IsUnlock = false;
};

class AchievementService : public client::IService {
public:
    static constexpr int FirstCardId = 101, LastCardId = 135;

    void Load() override;
    void Save() override;

    // An id that is no postcard's is ignored.
    void AddCard(int cardId);
    bool CheckGetCard(int cardId) const;
    // Won or not, in the order of their ids.
    const std::vector<CardInfo>& AllCard() const { return cards; }

private:
    std::vector<CardInfo> cards;
};

}  // namespace activities
