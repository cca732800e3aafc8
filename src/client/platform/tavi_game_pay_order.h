// One thing that can be paid for, from the platform or from the list that ships with the game.
#pragma once

#include <optional>

#include "client/native/native_delegate.h"
#include "framework/json/json.h"

namespace client {

// A flat list of [type, amount] entries; nothing when the step that was to produce it failed.
using GoodsReply = std::optional<framework::JArray>;
using GoodsHandler = std::function<void(const GoodsReply&)>;

class TaviGamePayOrder {
public:
    using ListHandler = std::function<void(std::vector<TaviGamePayOrder>)>;
    using NativePay = std::function<void(const framework::JObject& request, const NativeHandler& reply)>;

    // Throws when a member is missing or of the wrong kind.
    explicit TaviGamePayOrder(const framework::JToken& order);

    // An offline list that is not empty answers inside the call. The list is empty after any error.
    static void GetOrderList(ListHandler callback, std::string_view offlineList);
    // The goods of the account's completed payments. The platform hands each payment out only once.
    static void GetPayResult(GoodsHandler callback);

    // The callback gets the store's answer, or nothing when no money was taken.
    void StartPay(int count, const framework::JObject& otherInfo, NativePay nativePay, NativeHandler callback) const;
    framework::JObject ToJson() const;

    int ID;
    std::string Name;
    framework::JArray Payload;
    framework::JObject Info;
    float UsPrice, CnPrice;
    int OrderIndex;
    std::string StoreID;
    bool isOffine = false;
};

}  // namespace client
