// A place for furniture in a room, with the variants that can stand there.
#pragma once

#include <deque>

#include "framework/json/json.h"
#include "home/decorations/base_decorate.h"

namespace home {

class DecorateControl;
class FixedDecorate;

class FixedDecorateItem : public BaseDecorate {
public:
    FixedDecorateItem(FixedDecorate& ofSlot, int variant, int baseCost, bool isOwned);

    home::DecorateType DecorateType() const override;
    int DecorateId() const override;
    // Only while its room is the current one.
    Sprite Icon() const override;
    bool InPlace() const override;
    bool ByAd() const override;
    bool CanClear() const override;
    void BuyDecorate(Action onBought) override;
    void UseDecorate() override;
    void ClearDecorate() override;

private:
    friend FixedDecorate;

    FixedDecorate& slot;
    const int index;
};

class FixedDecorate {
public:
    static constexpr int NoVariant = -1;

    // From a row of "FixedDecorate" and the slot's saved record.
    explicit FixedDecorate(const JToken& row);
    FixedDecorate(const FixedDecorate&) = delete;
    void SaveInfo() const;

    bool IsUnlock() const { return unlocked; }
    // The story opens the slot and gives that variant. The room is not told: ChangeUsing does that.
    void Unlock(int index, bool setUsing);
    int UsingIndex() const { return usingIndex; }
    // Shows that variant in the room; a preview is not remembered.
    void ChangeUsing(int index, bool preview);
    bool IsByAd(int index) const { return index == byAdIndex; }

    // Null while its room is not shown.
    const Ref<home::DecorateControl>& DecorateControl() const { return control; }
    void SetController(const Ref<home::DecorateControl>& shownBy) { control = shownBy; }

    const int DecorateId;
    const home::DecorateType DecorateType;
    std::deque<FixedDecorateItem> Items;

private:
    std::string SlotKey() const;
    int CheapestBesides(int index) const;

    int usingIndex = NoVariant, byAdIndex = NoVariant;
    bool unlocked = false;
    Ref<home::DecorateControl> control;
};

}  // namespace home
