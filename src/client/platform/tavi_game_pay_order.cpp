#include "client/platform/tavi_game_pay_order.h"

#include "client/platform/tavi_game_center.h"

namespace client {

using namespace engine;
using namespace framework;

namespace {

JObject AccountParams() {
    const TaviGameConfig app = TaviGameCenter::AppConfig().value_or(TaviGameConfig());
    return {{"appId", app.AppID}, {"pkgType", app.PkgType}, {"udid", app.UDID}, {"uid", TaviGameCenter::CurUid()}};
}

// Every order that the game makes is for one unit, and no store sells a hundred of one thing in one go.
constexpr int MostUnitsInAnOrder = 99;
// The largest pack in the catalogue holds 7,000 diamonds.
constexpr double MostOfAnItemInAUnit = 100'000;

bool IsGoodsEntry(const JToken& entry) {
    if (!entry.IsArray() || entry.Count() != 2 || !entry[0].IsNumber() || !entry[1].IsNumber()) return false;
    const double amount = entry[1].AsDouble();
    return amount > 0 && amount <= MostOfAnItemInAUnit;
}

std::vector<TaviGamePayOrder> ReadOrders(const JArray& list, bool isOffline) {
    std::vector<TaviGamePayOrder> orders;
    for (const JToken& element : list) {
        try {
            orders.emplace_back(element).isOffine = isOffline;
        } catch (const std::exception& error) {
            Log::Warning("[TaviGameCenter] Order skipped: {}", error.what());
        }
    }
    return orders;
}

JArray Flatten(const JArray& results) {
    JArray goods;
    for (const JToken& result : results) {
        const JArray payload = result.Get("payload").OptArray();
        if (payload.Count() == 0 || !std::ranges::all_of(payload, IsGoodsEntry)) {
            Log::Warning("[TaviGameCenter] Pay result skipped: {}", result.ToString());
            continue;
        }
        const int count = result["count"].OptInt(1);
        if (count > MostUnitsInAnOrder) {
            Log::Warning("[TaviGameCenter] Pay result with an implausible count skipped: {}", count);
            continue;
        }
        for (int left = count; left > 0; --left) {
            for (const JToken& entry : payload) goods.Add(entry.Copy());
        }
    }
    return goods;
}

}  // namespace

TaviGamePayOrder::TaviGamePayOrder(const JToken& order)
    : ID(order["id"].AsInt()),
      Name(order["name"].AsString()),
      Payload(order["payload"].AsArray()),
      Info(order["info"].AsObject()),
      UsPrice(order["usPrice"].AsFloat()),
      CnPrice(order["cnPrice"].AsFloat()),
      OrderIndex(order["order"].AsInt()),
      StoreID(order["googlePlayID"].OptString()) {
    if (!std::ranges::all_of(Payload, IsGoodsEntry)) throw std::invalid_argument("Goods are [type, amount] pairs");
}

void TaviGamePayOrder::GetOrderList(ListHandler callback, std::string_view offlineList) {
    if (!offlineList.empty()) return callback(ReadOrders(JArray::OptParse(offlineList), true));
    TaviGameCenter::RequestAPI("Order.GetList", AccountParams(),
                               [callback = std::move(callback)](const PlatformReply& reply) {
                                   callback(ReadOrders(reply.payload.OptArray(), false));
                               });
}

void TaviGamePayOrder::GetPayResult(GoodsHandler callback) {
    TaviGameCenter::RequestAPI("Order.GetPayResult", AccountParams(),
                               [callback = std::move(callback)](const PlatformReply& reply) {
                                   const std::optional<JArray> results = reply.payload.GetArray();
                                   callback(results ? GoodsReply(Flatten(*results)) : std::nullopt);
                               });
}

void TaviGamePayOrder::StartPay(int count, const JObject& otherInfo, NativePay nativePay,
                                NativeHandler callback) const {
    const JObject units{
        {"count", count}, {"desc", otherInfo["desc"].OptString()}, {"type", otherInfo["productType"].OptInt()}};
    if (isOffine) return nativePay(ToJson().Merge(units), callback);

    JObject params = AccountParams();
    params.Merge({{"id", ID}, {"count", count}, {"payType", otherInfo["payType"].OptString()}});
    TaviGameCenter::RequestAPI("Order.CreateOrder", params, [=, order = ToJson()](const PlatformReply& reply) {
        const JToken& created = reply.payload;
        if (!created.IsObject()) return callback(std::nullopt);
        JObject request = order;
        for (const char* price : {"usPrice", "cnPrice"}) {
            request.Set(price, created[price].OptFloat(order[price].AsFloat()));
        }
        request.Set("orderId", created["orderId"].OptString());
        request.Merge(units).Set("ext", created["ext"].OptObject());
        nativePay(request, callback);
    });
}

JObject TaviGamePayOrder::ToJson() const {
    return {{"id", ID},           {"name", Name},      {"storeID", StoreID}, {"uid", TaviGameCenter::CurUid()},
            {"usPrice", UsPrice}, {"cnPrice", CnPrice}};
}

}  // namespace client
