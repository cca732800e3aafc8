/*
 * Holds one entry for every card id from FirstCardId to LastCardId, won or not, and saves just the
 * ids of those won.
 */
#include "activities/postcards/achievement_service.h"

#include "client/core/defines.h"
#include "client/core/services.h"
#include "framework/common/utils.h"

namespace activities {

using namespace framework;

namespace {

bool IsCardId(int id) {
    return id >= AchievementService::FirstCardId && id <= AchievementService::LastCardId;
}

}  // namespace

void AchievementService::Load() {
    // Creates the entries locked and without gaps, so an id's index is its distance from the
    // first: 101 is at 0, 135 at 34. AddCard relies on this.
    for (int id = FirstCardId; id <= LastCardId; ++id) cards.push_back({id});
    for (const JToken& id : Utils::GetJson(client::Defines::CardInfo).OptArray()) AddCard(id.OptInt());
}

void AchievementService::Save() {
    JArray won;
    for (const CardInfo& card : cards) {
        if (card.IsUnlock) won.Add(card.CardId);
    }
    Utils::SaveJson(client::Defines::CardInfo, won);
}

void AchievementService::AddCard(int cardId) {
    if (!IsCardId(cardId)) return;
    cards[cardId - FirstCardId].Unlock();
    client::Services::RequestSave();
}

bool AchievementService::CheckGetCard(int cardId) const {
    // The range check comes first and keeps a foreign id from indexing outside the list.
    return IsCardId(cardId) && cards[cardId - FirstCardId].IsUnlock;
}

}  // namespace activities
