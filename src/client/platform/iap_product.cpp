/*
 * Turns a pay order into a product and runs its purchase, restore and subscription check through
 * the native layer. A purchase goes through StartPay to the store. The goods then come from the
 * product itself for an offline order, or from the platform's pay results, and are stored in
 * PaidGoods before the callback hears of them. A reply of nothing means that a step failed.
 */
#include "client/platform/iap_product.h"

#include "client/core/client.h"
#include "client/native/native_module.h"
#include "client/platform/iap_module.h"
#include "client/platform/paid_goods.h"
#include "framework/common/number_text.h"
#include "framework/text/localization.h"

namespace client {

using namespace framework;

namespace {

void FetchGoods(const GoodsHandler& callback) {
    TaviGamePayOrder::GetPayResult([callback](const GoodsReply& goods) {
        if (!goods) return callback(std::nullopt);
        PaidGoods::Add(*goods);
        // The callback waits for the rebuilt catalogue, so it already sees the new products. The
        // goods are stored before that, and so do not depend on the second request.
        Client::Ins->IAP->UpdateProducts([callback, goods] { callback(goods); });
    });
}

}  // namespace

IAPProduct::IAPProduct(const TaviGamePayOrder& order)
    : PayOrder(order),
      ID(order.ID),
      Name(order.Info["name"].OptString()),
      Desc(order.Info["desc"].OptString()),
      ImgName(order.Info["img"].OptString()),
      Type(order.Info["type"].OptEnum(IAPProductType::Consumable)),
      Goods(order.Payload),
      CNPrice(order.CnPrice),
      USPrice(order.UsPrice),
      OrderIndex(order.OrderIndex),
      StoreID(order.StoreID) {}

std::string IAPProduct::LocalPrice() const {
    const JToken storePrice = Client::Ins->Config["IAPPrice"].OptObject()[StoreID];
    // The store's own price wins when OnPriceUpdate has saved one under this StoreID; otherwise
    // the amount from the order is shown.
    if (storePrice.IsValid()) return storePrice.ToString();
    return LocalAmount(CNPrice, USPrice);
}

std::string IAPProduct::LocalAmount(float cnAmount, float usAmount) {
    return Localization::Language() == LanguageEnum::zh ? "￥" + NumberText(cnAmount) : "$" + NumberText(usAmount);
}

JObject IAPProduct::OtherInfo() const {
    return {{"productType", Type}, {"desc", Desc}, {"payType", Client::Ins->Config.TypeName}};
}

void IAPProduct::Consumable(GoodsHandler callback, bool isOnline) const {
    const auto order = [](const JObject& request, const NativeHandler& reply) {
        Client::Ins->Native->Order(request, reply);
    };
    // `self` keeps the product alive until the store answers, even if the catalogue drops it
    // meanwhile. This needs a product that is owned by a shared_ptr; otherwise shared_from_this
    // throws.
    PayOrder.StartPay(1, OtherInfo(), order, [=, self = shared_from_this()](const NativeReply& answer) {
        if (!answer) return callback(std::nullopt);
        if (self->PayOrder.isOffine) {
            PaidGoods::Add(self->Goods);
            return callback(self->Goods);
        }
        // An empty list still means that the payment went through, unlike nothing.
        if (isOnline) return callback(JArray());
        FetchGoods(callback);
    });
}

void IAPProduct::Restore(GoodsHandler callback) const {
    if (Type == IAPProductType::Consumable) {
        Log::Warning("This Product is Consumable, can not restore!");
        return callback(std::nullopt);
    }
    // Unlike a purchase, this does not put the goods in PaidGoods; the callback alone receives
    // them.
    Client::Ins->Native->Restore(PayOrder.ToJson(), [=, goods = Goods](const NativeReply& answer) {
        callback(answer ? GoodsReply(goods) : std::nullopt);
    });
}

void IAPProduct::CheckSubscription(std::function<void(bool)> callback) {
    if (Type != IAPProductType::Subscription) return callback(false);
    const auto onAnswer = [callback = std::move(callback), self = shared_from_this()](const NativeReply& answer) {
        // Without an answer the earlier value stays.
        if (answer) self->IsAvailable = (*answer)["IsAvailable"].OptBool();
        callback(answer.has_value());
    };
    Client::Ins->Native->CheckSubscription(PayOrder.ToJson(), onAnswer);
}

}  // namespace client
