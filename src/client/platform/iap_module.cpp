/*
 * Builds the table of products from the pay orders and brings paid goods to the player. Goods
 * fetched here are stored in PaidGoods first and credited from there, once the services are loaded
 * and no purchase is running. A running purchase holds back both fetching and delivery. A fetch
 * asked for meanwhile is only noted, and EndPurchase makes up for it.
 */
#include "client/platform/iap_module.h"

#include "client/core/client.h"
#include "client/core/defines.h"
#include "client/core/services.h"
#include "client/native/native_module.h"
#include "client/platform/paid_goods.h"
#include "economy/energy/strength_service.h"
#include "economy/inventory/common_service.h"
#include "economy/mall/mall_service.h"
#include "economy/pass/passport_service.h"
#include "framework/common/time_util.h"
#include "framework/common/utils.h"
#include "framework/resources/resources.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"

namespace client {

using namespace framework;
using economy::Item;

namespace {

IAPItemType TypeOfEntry(const JToken& entry) {
    return entry[0].AsEnum<IAPItemType>();
}

// Read as a table, so that a download of it is held to its rules. Without one, the platform's list is used.
std::string OfflineList() {
    try {
        const JToken list = Utils::GetLocalJson("OfflineIAP");
        return list.IsValid() ? list.ToString() : std::string();
    } catch (const ContentError&) {
        return {};
    }
}

}  // namespace

void IAPModule::Init(Action done) {
    NativeModule& native = *Client::Ins->Native;
    native.RegisterEvent(Defines::IAPUpdateEvent, this, OnPriceUpdate);
    // The event is only a signal. Its reply is not read, as the goods come from the platform.
    native.RegisterEvent(Defines::IAPResultEvent, this, [this](const NativeReply&) { FetchResults(); });
    done();
}

void IAPModule::Ready() {
    FetchResults();
    // The IDs are reported from the completion because the order list may arrive later, and
    // Products is filled only then.
    UpdateProducts([this] { ReportStoreIds(); });
}

void IAPModule::UpdateProducts(Action completion) {
    const auto rebuild = [this, completion = std::move(completion)](const std::vector<TaviGamePayOrder>& orders) {
        Products.clear();
        for (const TaviGamePayOrder& order : orders) Products[order.ID] = std::make_shared<IAPProduct>(order);
        completion();
    };
    TaviGamePayOrder::GetOrderList(Bind(this, rebuild), OfflineList());
}

ProductList IAPModule::GetProductList() const {
    ProductList list;
    for (const auto& [id, product] : Products) list.push_back(product);
    // The map yields products by ID, so a stable sort leaves those with equal OrderIndex in ID
    // order.
    std::ranges::stable_sort(list, {}, &IAPProduct::OrderIndex);
    return list;
}

void IAPModule::ReportStoreIds() const {
    JObject types;
    for (const auto& [id, product] : Products) types.Set(product->StoreID, product->Type);
    Client::Ins->Native->UpdatePrice(types);
}

void IAPModule::OnPriceUpdate(const NativeReply& prices) {
    if (!prices) return;
    ClientConfig& config = Client::Ins->Config;
    // Merged over a copy of the known prices, so an answer about some products keeps the prices of
    // the others.
    config.UpdateNativeConfig(JObject{{"IAPPrice", config["IAPPrice"].OptObject().Copy().Merge(*prices)}});
}

bool IAPModule::IsSpecial(const JToken& entry) {
    using enum IAPItemType;
    const IAPItemType type = TypeOfEntry(entry);
    // Saving is not among these: UpdateResults does nothing for it, and DeliverPaidGoods unlocks
    // it separately.
    return type == FreeStrengthOneHour || type == Vip || type == Passport;
}

std::vector<Item> IAPModule::ItemsOf(const JArray& goods) {
    std::vector<Item> items;
    for (const JToken& entry : goods) {
        if (const Item item(entry[0].AsInt(), entry[1].AsInt()); IsItemKind(item.Type)) items.push_back(item);
    }
    return items;
}

// Walks the flat list once and takes the longest product that fits at each position. If A is
// [1,100] and B is [1,100],[2,5], then the goods [1,100],[2,5],[1,100] give B, then A. A product
// bought twice is listed twice.
ProductList IAPModule::ProductsOf(const JArray& goods) const {
    // Longest first, because a gift can begin with the one entry of a diamond pack.
    ProductList candidates = GetProductList();
    std::ranges::stable_sort(candidates, std::greater(), [](const Product& product) { return product->Goods.Count(); });

    ProductList found;
    for (auto next = goods.begin(); next != goods.end();) {
        const auto match = std::ranges::find_if(candidates, [&](const Product& product) {
            const int length = product->Goods.Count();
            // A product without goods would match everywhere and never move `next` on, so the loop
            // would not end. The second test keeps std::equal from reading past the end of the
            // goods.
            return length > 0 && length <= goods.end() - next &&
                   std::equal(next, next + length, product->Goods.begin(), PaidGoods::IsSame);
        });
        if (match == candidates.end()) {
            // No product starts here, so one entry is passed over and the search goes on at the
            // following one.
            ++next;
        } else {
            found.push_back(*match);
            next += (*match)->Goods.Count();
        }
    }
    return found;
}

void IAPModule::UpdateResults(const JArray& results) {
    for (const JToken& entry : results) {
        const IAPItemType type = TypeOfEntry(entry);
        if (type == IAPItemType::FreeStrengthOneHour) {
            Services::Strength->AddFreeTime(Truncate(entry[1].AsFloat() * TimeUtil::OneH));
        } else if (type == IAPItemType::Vip) {
            Services::Common->EnableVip();
        } else if (type == IAPItemType::Passport) {
            Services::Passport->PassportVIP = 1;
        }
    }
}

void IAPModule::EndPurchase() {
    // Lowered first, because both calls below hold back while the count is above 0. With two
    // purchases running, the first end leaves 1: nothing is delivered, and FetchResults sets the
    // cleared flag again.
    --runningPurchases;
    DeliverPaidGoods();
    if (std::exchange(resultsWaiting, false)) FetchResults();
}

void IAPModule::FetchResults() {
    if (runningPurchases > 0) {
        resultsWaiting = true;
        return;
    }
    QueryResults([self = Ref(this)](const GoodsReply& goods) {
        // Stored before the module is checked, so the goods are kept even if it is gone by now.
        // After a failed reply, delivery still runs for goods stored earlier.
        if (goods) PaidGoods::Add(*goods);
        if (self) self->DeliverPaidGoods();
    });
}

void IAPModule::DeliverPaidGoods() const {
    // Checked here too, since a purchase can begin between the request and its reply. The goods
    // then stay stored for a later call.
    if (runningPurchases > 0 || !Services::IsLoaded()) return;
    const JArray goods = PaidGoods::TakeAll();
    if (goods.Count() == 0) return;

    UpdateResults(goods);
    for (const Item& item : ItemsOf(goods)) item.GetThis();
    // Unlocks once, however many such entries there are.
    if (std::ranges::count(goods, IAPItemType::Saving, TypeOfEntry) > 0) Services::Common->UnLockSavingPig();
    Services::Mall->RecordLateSales(goods);
    CommonTip::Show(LocalizedUtil::T("IAP_LATE_DELIVERY"));
}

}  // namespace client
