// The real-money catalogue, the one purchase flow that every screen uses, and the four timed offers.
#pragma once

#include <array>

#include "client/core/defines.h"
#include "client/core/service.h"
#include "client/events/client_event.h"
#include "client/platform/iap_product.h"
#include "framework/storage/stored_value.h"

namespace economy {

using client::Product;
using client::ProductList;

enum class ProductType { Diamond = 0, Gift = 1, Vip = 1001, Saving = 1002, Passport = 1003 };
// The first four are the timed offers.
enum class MallGiftType { FirstHeart, WarmHeart, Help, FindDream, Warm = 100, Sweet, Luckily, Bumper, Lush };
enum class GiftType { Normal, LimitedTime };

class MallService : public client::IService {
public:
    // A timed offer has started, and the home screen should show its bubble.
    static inline const client::ClientEvent<MallGiftType> OnSpawnMainBoardGift;
    // The membership or the ad-free period may have changed.
    static inline const client::ClientEvent<> OnUseDiamondRemoveAds;

    void Load() override { Load({}); }
    // The lists fill when the catalogue arrives, which with the offline list is inside the call.
    void Load(engine::Action onDone);
    void Save() override;

    // Grants free energy, the membership and the premium pass. `completed` must credit the other goods: it runs only
    // after a successful purchase, and perhaps after its screen has gone.
    void BuyProduct(const Product& product, engine::Action completed = {});
    // Goods have arrived with no screen waiting for them. Their products count as bought all the same.
    void RecordLateSales(const framework::JArray& goods);
    // When the catalogue lacks it, tells the player and asks for the catalogue again.
    bool CheckOnSale(const Product& product);

    // ---- The catalogue. A product that it lacks is null.
    Product GetVipProduct() const;
    Product GetSavingProduct() const;
    Product GetPassportProduct() const;
    Product GetGiftByType(MallGiftType kind) const;
    ProductList GetNormalGiftProducts() const;
    // The running offers and then the normal gifts.
    ProductList GetAllGiftProducts() const;
    std::optional<std::int64_t> GetVipDurationTime() const;

    static GiftType JudgeGiftPruductType(const Product& product);
    static MallGiftType JudgeMallGiftType(const Product& product);
    static std::string GetLocalOldPrice(const Product& product);
    static std::string GetGiftDiscount(const Product& product);

    // By position in DiamondProducts.
    bool IsCharged(int position) const;

    // ---- Timed offers. Starting one again restarts its time; a bought one never returns.
    void SetStartFirstHeartGiftTime() { StartOffer(MallGiftType::FirstHeart); }
    void SetStartWarmHeartGiftTime() { StartOffer(MallGiftType::WarmHeart); }
    void SetStartHelpHeartGiftTime() { StartOffer(MallGiftType::Help); }
    void SetStartFindDreamGiftTime() { StartOffer(MallGiftType::FindDream); }
    // The seconds left; 0 for a kind that is not timed or not in the catalogue.
    std::int64_t GetRealTime(MallGiftType kind) const;
    // Those that run and are not bought, latest first.
    ProductList GetLimitedGiftProducts() const;
    void SetMallGiftBuyState(MallGiftType kind);
    // Whether it has been bought.
    bool JudgeLimitedGiftState(MallGiftType kind) const;
    // A screen can outlive the offer that it shows; an offer that has ended is not sold. Tells the player so.
    bool CheckOfferRunning(const Product& gift) const;

    ProductList Products, DiamondProducts, GiftProducts, VipProducts, SavingProducts, Passports;

    // Completed purchases of any kind.
    framework::Stored<int> Consume{client::Defines::ConsumeCount, 0};
    framework::Stored<bool> IsFirstUsedDiamondRemoveAds{client::Defines::IsFirstUseDiamondRemoveAds, false};
    // The home screen has opened that offer's dialog by itself.
    framework::Stored<bool> IsFindHeardGuide{client::Defines::IsFindHeardGuide, false};
    framework::Stored<bool> IsFindWarmGuide{client::Defines::IsFindWarmGuide, false};
    framework::Stored<bool> FindGratitudeGuide{client::Defines::IsFindGratitudeGuide, false};
    framework::Stored<bool> IsFindDreamGuide{client::Defines::IsFindDreamGuide, false};

private:
    struct Offer {
        framework::Stored<std::int64_t> startTime;  // On the clock of Stamp_NowDateTime.
        framework::Stored<bool> isBought;
    };

    void ReadCatalogue();
    void Deliver(const Product& product, engine::Action completed);
    void RecordSale(const Product& product);
    void MarkCharged(int position);
    void StartOffer(MallGiftType kind);

    // In the order of their first purchase; nothing until the catalogue has loaded once.
    std::optional<std::vector<int>> AlreadyChargeIndexs;
    std::array<Offer, 4> offers{{
        {{"StartFirstHeartGiftTime", 0}, {"IsStartFirstHeartGiftReward", false}},
        {{"StartWarmHeartGiftTime", 0}, {"IsStartWarmHeartGiftReward", false}},
        {{"StartHelpHeartGiftTime", 0}, {"IsStartHelpHeartGiftReward", false}},
        {{"StartFindDreamGiftTime", 0}, {"IsStartFindDreamGiftReward", false}},
    }};
};

}  // namespace economy
