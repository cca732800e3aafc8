// A toy, bowl or cushion, which the player owns once and can put anywhere on the floor of any room.
#pragma once

#include "framework/json/json.h"
#include "home/decorations/base_decorate.h"

namespace home {

class FreeDecorate : public BaseDecorate {
public:
    // As a position: none has been chosen yet.
    static constexpr Vec2 Nowhere{0, 0};

    // From a row of "FreeDecorate" and the decoration's save slot.
    explicit FreeDecorate(const JToken& row);
    void SaveInfo() const;

    home::DecorateType DecorateType() const override { return kind; }
    int DecorateId() const override { return id; }
    Sprite Icon() const override;
    // In any room.
    bool InPlace() const override { return inRoom > 0; }
    bool ByAd() const override { return byAd; }
    bool CanClear() const override { return true; }
    void UseDecorate() override;
    void ClearDecorate() override;
    void ClearDecorateAndPosition();

    // It is on offer.
    bool IsUnlock() const { return unlocked; }
    void UnlockByGuide() { owned = true; }
    void UnlockByGift() { unlocked = owned = true; }

    int InRoom() const { return inRoom; }
    Vec2 Position() const { return position; }
    void SetPosition(Vec2 world) { position = world; }

private:
    std::string SlotKey() const;

    const home::DecorateType kind;
    const int id;
    const bool byAd;
    bool unlocked = true;
    int inRoom = 0;
    Vec2 position = Nowhere;
};

}  // namespace home
