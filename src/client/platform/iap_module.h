// Keeps the table of products, and delivers the goods that no buying screen is waiting for.
#pragma once

#include <map>

#include "client/core/base_module.h"
#include "client/platform/iap_product.h"
#include "economy/inventory/item.h"

namespace client {

class IAPModule : public BaseModule {
public:
    void Init(engine::Action done) override;
    void Ready() override;

    // With the offline list the completion runs inside the call.
    void UpdateProducts(engine::Action completion);
    ProductList GetProductList() const;
    static void QueryResults(GoodsHandler callback) { TaviGamePayOrder::GetPayResult(std::move(callback)); }

    // Grants the goods that are not plain items: free energy, the membership and the premium pass.
    static void UpdateResults(const framework::JArray& results);
    static bool IsSpecial(const framework::JToken& entry);
    // The entries that can be shown as items, in order.
    static std::vector<economy::Item> ItemsOf(const framework::JArray& goods);

    // The products whose goods these are: the platform reports what a payment bought, but not under which name.
    ProductList ProductsOf(const framework::JArray& goods) const;

    // Between these two, paid goods are left for the purchase that is waiting for them.
    void BeginPurchase() { ++runningPurchases; }
    void EndPurchase();

    std::map<int, Product> Products;

private:
    static void OnPriceUpdate(const NativeReply& prices);
    void ReportStoreIds() const;
    void FetchResults();
    void DeliverPaidGoods() const;

    int runningPurchases = 0;
    bool resultsWaiting = false;
};

}  // namespace client
