// Something for a room that the player can buy: a variant of a piece of furniture, or a movable decoration.
#pragma once

#include "engine/render/sprite.h"
#include "home/uses_game.h"

namespace home {

enum class DecorateType {
    WallAndFloor = 101,
    Bed,
    Sofa,
    Desk,
    Cheast,
    Light,
    Bonsai,
    Bath,
    WallDecorate,
    Sundries,

    Basin = 201,
    Cushion,
    PotPlant,
    Toy,
    Carton,
    Bracket,
};

constexpr bool IsMovable(DecorateType kind) {
    return kind >= DecorateType::Basin;
}

class BaseDecorate : public Tracked {
public:
    virtual home::DecorateType DecorateType() const = 0;
    virtual int DecorateId() const = 0;
    virtual Sprite Icon() const = 0;
    virtual bool InPlace() const = 0;
    // It costs a video, not coins.
    virtual bool ByAd() const = 0;
    virtual bool CanClear() const = 0;
    // Asks the player, and calls back only if the decoration was bought. Buying does not place it.
    virtual void BuyDecorate(Action onBought);
    virtual void UseDecorate() = 0;
    virtual void ClearDecorate() = 0;

    // After the cats' discount.
    int Cost() const;
    bool IsOwn() const { return owned; }

    const int BaseCost;

protected:
    explicit BaseDecorate(int baseCost) : BaseCost(baseCost) {}

    bool owned = false;

private:
    void BuyWithVideo(const Action& onBought);
    void BuyWithCoins(const Action& onBought);
    void CompletePurchase(const Action& onBought);
};

}  // namespace home
