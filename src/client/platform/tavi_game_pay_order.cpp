#include "client/platform/tavi_game_pay_order.h"

#include <cmath>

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
constexpr std::int64_t MostOfAnItemInAUnit = 100'000;
// What one answer may pay in all, of every kind together: a few of the biggest packs.
constexpr std::int64_t MostInAnAnswer = 10 * MostOfAnItemInAUnit;

// Free energy comes in hours, of which a part may be sold; everything else is counted in whole ones.
constexpr int FreeEnergyHours = 502;

bool IsWhole(const JToken& number) {
    return number.IsNumber() && std::floor(number.AsDouble()) == number.AsDouble();
}

// An order's goods as the catalogue lists them. How much an order may deliver is the catalogue's business.
bool IsGoodsEntry(const JToken& entry) {
    return entry.IsArray() && entry.Count() == 2 && IsWhole(entry[0]) && entry[1].IsNumber();
}

// What is wrong with one paid result, or nothing.
std::optional<std::string> FaultOf(const JToken& result) {
    const JArray payload = result.Get("payload").OptArray();
    if (payload.Count() == 0) return "it pays nothing";
    for (const JToken& entry : payload) {
        if (!IsGoodsEntry(entry)) return fmt::format("{} is not a [type, amount] pair", entry.ToString());
        const double amount = entry[1].AsDouble();
        if (!IsWhole(entry[1]) && entry[0].AsInt() != FreeEnergyHours) {
            return fmt::format("{} is not a whole amount", entry[1].ToString());
        }
        if (amount <= 0 || amount > MostOfAnItemInAUnit) {
            return fmt::format("an amount of {} is not 1 to {}", entry[1].ToString(), MostOfAnItemInAUnit);
        }
    }
    const JToken count = result.Get("count");
    if (count.IsValid() && (!IsWhole(count) || count.AsDouble() < 1 || count.AsDouble() > MostUnitsInAnOrder)) {
        return fmt::format("a count of {} is not a whole 1 to {}", count.ToString(), MostUnitsInAnOrder);
    }
    return std::nullopt;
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

// A result that is wrong is left out whole, and the others arrive; an answer that pays more in all than one answer
// may is refused whole, as no server of ours sends that much at once.
std::optional<JArray> Flatten(const JArray& results) {
    JArray goods;
    double total = 0;
    for (const JToken& result : results) {
        if (const std::optional<std::string> fault = FaultOf(result)) {
            Log::Warning("[TaviGameCenter] A pay result was refused, as {}: {}", *fault, result.ToString());
            continue;
        }
        const int count = result["count"].OptInt(1);
        for (const JToken& entry : result["payload"]) total += count * entry[1].AsDouble();
        for (int left = count; left > 0; --left) {
            for (const JToken& entry : result["payload"]) goods.Add(entry.Copy());
        }
    }
    if (total > MostInAnAnswer) {
        Log::Warning("[TaviGameCenter] The pay results were refused whole, as they pay {} in all, more than {}", total,
                     MostInAnAnswer);
        return std::nullopt;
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
                                   callback(results ? Flatten(*results) : std::nullopt);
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
