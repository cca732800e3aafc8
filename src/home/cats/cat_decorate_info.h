// An outfit: whether the player has won it, and which cat wears it.
#pragma once

#include "engine/assets/value.h"
#include "engine/render/sprite.h"
#include "framework/json/json.h"
#include "home/uses_game.h"

namespace home {

enum class CatDecorateType { Head, Neck };

constexpr auto EnumNames(CatDecorateType) {
    using enum CatDecorateType;
    return std::to_array<EnumName<CatDecorateType>>({{"Head", Head}, {"Neck", Neck}});
}

class CatDecorateInfo {
public:
    static constexpr int Nobody = -1;

    // From a row of "CatDecorateData" and the save slot that all outfits share.
    CatDecorateInfo(const JToken& row, const JObject& slot);
    JObject ToJson() const { return {{UnlockedKey, unlocked}, {"AtCat", atCat}}; }

    static Sprite GetCatDecorateIcon(int id);
    Sprite Icon() const { return GetCatDecorateIcon(Id); }

    bool IsUnlock() const { return unlocked; }
    void Unlock() { unlocked = true; }

    int AtCat() const { return atCat; }
    bool Used() const { return atCat != Nobody; }
    // First takes off what that cat wears in the same place.
    void SetAtCat(int catId);
    void RemoveAtCat();

    const int Id;
    const CatDecorateType Type;

private:
    bool unlocked = false;
    int atCat = Nobody;
};

}  // namespace home
