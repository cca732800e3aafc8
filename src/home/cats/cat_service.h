// Owns the cats, their outfits and their litter, and lets time pass for them, even while the game is closed.
#pragma once

#include <deque>
#include <span>

#include "client/core/service.h"
#include "home/cats/cat_decorate_info.h"
#include "home/cats/cat_info.h"
#include "home/cats/shit_info.h"

namespace home {

// The records last as long as the service and never move.
class CatService : public client::IService {
public:
    // Biscuit, who is there from the first day.
    static constexpr int FirstCatId = 102;

    void Load() override;
    void Save() override;

    // ---- Cats, always in the table's order. An id that the table does not have throws.
    CatInfo& Item(int catId);
    std::vector<CatInfo*> GetCats(int roomId);
    std::vector<CatInfo*> GetUnLockCats();
    // The cat walks into the room that is shown.
    void UnlockCat(int catId);
    int TotalCatLevel() const;
    bool CheckOwnCat(std::span<const int> catIds);
    // Among the unlocked cats; null past either end.
    CatInfo* GetNextCat(bool reverse, const CatInfo* current);
    int GetRandomCatHeadID();
    // The value that changes nothing while the cat that grants this bonus has not joined.
    float GetCatBuffValue(CatBuff kind) const;
    void CatFollow(int roomId);
    void CatMove();

    // ---- Outfits
    // Those that the player has won come first.
    std::vector<CatDecorateInfo*> CatDecorate();
    std::vector<CatDecorateInfo*> GetCatDecorate(int catId);
    bool CanDrawBox() const;
    // Wins one of the locked outfits; ask CanDrawBox first.
    CatDecorateInfo& RandomCatDecorate();

    // ---- Litter, oldest first
    const std::vector<ShitInfo>& CatShit() const { return litter; }
    void RemoveShit(const ShitInfo& info);

    // An outfit was won, and the wardrobe has not been opened since.
    bool DecorateRedPoint = false;

private:
    void LoadCats();
    void LoadOutfits();
    // Applies every whole interval since the last, and returns the seconds that are left over.
    std::int64_t ExpendCatValue();
    void CheckCatShit();

    std::deque<CatInfo> cats;
    std::deque<CatDecorateInfo> outfits;
    std::vector<ShitInfo> litter;
    // Zero before the very first start.
    std::int64_t lastExpendTime = 0;
};

}  // namespace home
