// The game's view of a pay order: its texts, its price in the player's currency, and the way to buy it.
#pragma once

#include <memory>

#include "client/platform/tavi_game_pay_order.h"

namespace client {

enum class IAPProductType { Consumable, NonConsumable, Subscription };

// The goods that are not plain items. Every other goods number is an economy::ItemType.
enum class IAPItemType { FreeStrengthOneHour = 502, Vip = 1001, Saving = 1002, Passport = 1003 };

class IAPProduct : public std::enable_shared_from_this<IAPProduct> {
public:
    explicit IAPProduct(const TaviGamePayOrder& order);

    std::string LocalPrice() const;
    // An amount in the player's currency: yuan in simplified Chinese, dollars otherwise.
    static std::string LocalAmount(float cnAmount, float usAmount);
    framework::JObject OtherInfo() const;

    // Buys one. The goods are in PaidGoods when the callback runs; with `isOnline` a platform order's are left with
    // the platform, and the callback gets an empty list.
    void Consumable(GoodsHandler callback, bool isOnline) const;
    void Restore(GoodsHandler callback) const;
    // The callback says whether the store answered; IsAvailable then holds what it said.
    void CheckSubscription(std::function<void(bool answered)> callback);

    TaviGamePayOrder PayOrder;
    int ID;
    std::string Name, Desc, ImgName;
    IAPProductType Type;
    framework::JArray Goods;
    float CNPrice, USPrice;
    int OrderIndex;
    std::string StoreID;
    bool IsAvailable = false;
    // When the timed offer began, on the clock of Stamp_NowDateTime.
    std::int64_t StartShowTime = 0;
};

// Shared, because the catalogue is rebuilt after every purchase while screens still hold the old products.
using Product = std::shared_ptr<IAPProduct>;
using ProductList = std::vector<Product>;

}  // namespace client
