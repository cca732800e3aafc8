/*
 * Loads the store's products, sorts them by type into the lists that the screens read, and carries
 * a purchase from the tap to the granted goods. BuyProduct opens the purchase and passes it to
 * Deliver, which grants the special goods, records the sale, reloads the catalogue, and only then
 * grants the rest and ends the purchase. Goods that arrive late share RecordSale, so both paths
 * count the sale and mark what was bought. The charged positions exist only after a first load, so
 * whatever marks them has to come after one.
 */
#include "economy/mall/mall_service.h"

#include "client/core/client.h"
#include "client/platform/iap_module.h"
#include "client/platform/paid_goods.h"
#include "framework/common/utils.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/dialogs/waiting.h"

namespace economy {

using namespace client;
using namespace framework;

namespace {

constexpr std::string_view ChargedKey = "AlreadyDiamonds";
// The VIP product's "Time" is one day of the membership.
constexpr int VipDays = 30;

// The first product of a type stands for the whole type. An empty list gives null, which
// CheckOnSale turns into a message and a reload.
Product FirstOf(const ProductList& list) {
    return list.empty() ? nullptr : list.front();
}

ProductType TypeOf(const Product& product) {
    // A product without a ptype counts as a diamond pack, which is why the table rules leave that
    // member optional.
    return product->PayOrder.Info["ptype"].OptEnum(ProductType::Diamond);
}

// Deliver grants the two halves at different times: the special goods before the reload, the
// others after it.
JArray Select(const JArray& goods, bool special) {
    JArray selected;
    for (const JToken& entry : goods) {
        if (IAPModule::IsSpecial(entry) == special) selected.Add(entry);
    }
    return selected;
}

}  // namespace

void MallService::Load(Action onDone) {
    Client::Ins->IAP->UpdateProducts([this, onDone = std::move(onDone)] {
        // The lists are rebuilt before onDone runs, so the callback can rely on the new catalogue.
        ReadCatalogue();
        if (onDone) onDone();
    });
}

void MallService::ReadCatalogue() {
    Products = Client::Ins->IAP->GetProductList();
    const auto ofType = [&](ProductType type) {
        // Filtering a copy keeps the catalogue's order, on which the positions in DiamondProducts
        // and the choice in GetGiftByType depend.
        ProductList list = Products;
        std::erase_if(list, [&](const Product& product) { return TypeOf(product) != type; });
        return list;
    };
    DiamondProducts = ofType(ProductType::Diamond);
    GiftProducts = ofType(ProductType::Gift);
    VipProducts = ofType(ProductType::Vip);
    SavingProducts = ofType(ProductType::Saving);
    Passports = ofType(ProductType::Passport);

    const JObject charged = Utils::GetJson(ChargedKey).OptObject();
    // Starts from an empty list, so a reload adds no duplicates. Memory is replaced by what is
    // stored, so a mark has to be saved before the next load, as MarkCharged does.
    AlreadyChargeIndexs.emplace();
    // The keys must run from "0" without gaps, as Save writes them. An entry that cannot be read
    // becomes -1, which matches no pack.
    for (int i = 0; i < charged.Count(); ++i) AlreadyChargeIndexs->push_back(charged[std::to_string(i)].OptInt(-1));
}

void MallService::Save() {
    // Before the first load there is nothing in memory, and writing an empty object would wipe the
    // stored positions.
    if (!AlreadyChargeIndexs) return;
    JObject charged;
    // The count before each insertion is the next key: positions 4 and 1 are stored as "0": 4 and
    // "1": 1.
    for (const int position : *AlreadyChargeIndexs) charged.Set(std::to_string(charged.Count()), position);
    Utils::SaveJson(ChargedKey, charged);
}

bool MallService::IsCharged(int position) const {
    // Before the first load the answer is false for every pack, bought or not.
    return AlreadyChargeIndexs && std::ranges::count(*AlreadyChargeIndexs, position) > 0;
}

void MallService::MarkCharged(int position) {
    if (IsCharged(position)) return;
    // IsCharged is also false when nothing has loaded; value() then throws, instead of starting a
    // new list over stored marks that were not read.
    AlreadyChargeIndexs.value().push_back(position);
    Save();
}

bool MallService::CheckOnSale(const Product& product) {
    if (product) return true;
    CommonTip::Show(LocalizedUtil::T("MALL_NOT_ON_SALE"));
    // No callback is passed: the caller gets false even if the reload finds the product, and the
    // player has to tap again.
    Load();
    return false;
}

void MallService::BuyProduct(const Product& product, Action completed) {
    if (!CheckOnSale(product)) return;
    const UIGroup waiting = WaitingDialog::Show();
    // Needs one EndPurchase on every way out: below when no goods came, or in Deliver after the
    // reload.
    Client::Ins->IAP->BeginPurchase();
    // The product and the callback are captured by value, because the reply can come after
    // BuyProduct has returned.
    const auto onGoods = [this, product, waiting, completed = std::move(completed)](const GoodsReply&) {
        waiting.BackThis();
        // The platform's list may hold an earlier payment beside this one, or in its place.
        if (product->Goods.Count() > 0 && PaidGoods::Holds(product->Goods)) return Deliver(product, completed);
        // Without the paid goods nothing is recorded, and completed is dropped without being run.
        CommonTip::Show(LocalizedUtil::T("UI_MALLSERVICE_GETGIFTDISCOUNT"));
        Client::Ins->IAP->EndPurchase();
    };
    product->Consumable(onGoods, false);
}

void MallService::Deliver(const Product& product, Action completed) {
    const JArray special = Select(product->Goods, true);
    PaidGoods::Take(special);
    IAPModule::UpdateResults(special);
    // Recorded before the reload replaces DiamondProducts. The reload then reads back the mark
    // that this has just saved.
    RecordSale(product);
    CommonTip::Show(LocalizedUtil::T("UI_MALLSERVICE_GETGIFTDISCOUNT_1"));

    Load([product, completed = std::move(completed)] {
        // If Take refuses the ordinary goods, completed is skipped, but the purchase is still
        // ended.
        if (PaidGoods::Take(Select(product->Goods, false)) && completed) Guarded(completed);
        Client::Ins->IAP->EndPurchase();
    });
}

void MallService::RecordSale(const Product& product) {
    Consume = Consume + 1;
    Log::Info("[Mall] Purchases so far: {}", Consume.Get());
    if (TypeOf(product) == ProductType::Gift) SetMallGiftBuyState(JudgeMallGiftType(product));
    // Searching by ID finds nothing for products of other types, so only diamond packs are marked.
    // What is kept is the position: the third pack is stored as 2.
    const auto pack = std::ranges::find(DiamondProducts, product->ID, &IAPProduct::ID);
    if (pack != DiamondProducts.end()) MarkCharged(static_cast<int>(pack - DiamondProducts.begin()));
}

// At the start the goods can be here before the catalogue.
void MallService::RecordLateSales(const JArray& goods) {
    // RecordSale needs the diamond list for the position, and MarkCharged needs the stored marks,
    // so the catalogue has to come first.
    Load([this, goods] {
        for (const Product& product : Client::Ins->IAP->ProductsOf(goods)) RecordSale(product);
    });
}

Product MallService::GetVipProduct() const {
    return FirstOf(VipProducts);
}

Product MallService::GetSavingProduct() const {
    return FirstOf(SavingProducts);
}

Product MallService::GetPassportProduct() const {
    return FirstOf(Passports);
}

ProductList MallService::GetNormalGiftProducts() const {
    ProductList list = GiftProducts;
    std::erase_if(list, [](const Product& gift) { return JudgeGiftPruductType(gift) != GiftType::Normal; });
    return list;
}

ProductList MallService::GetAllGiftProducts() const {
    ProductList list = GetLimitedGiftProducts();
    std::ranges::copy(GetNormalGiftProducts(), std::back_inserter(list));
    return list;
}

std::optional<std::int64_t> MallService::GetVipDurationTime() const {
    const Product vip = GetVipProduct();
    if (!vip) return std::nullopt;
    // A "Time" of 86400 gives 2592000. Without a VIP product there is no duration at all, which
    // callers must tell apart from 0.
    return vip->PayOrder.Info["Time"].AsLong() * VipDays;
}

GiftType MallService::JudgeGiftPruductType(const Product& product) {
    return product->PayOrder.Info["GiftType"].AsEnum<GiftType>();
}

MallGiftType MallService::JudgeMallGiftType(const Product& product) {
    return product->PayOrder.Info["GiftKindOf"].OptEnum(MallGiftType::FirstHeart);
}

std::string MallService::GetLocalOldPrice(const Product& product) {
    const JObject& info = product->PayOrder.Info;
    return LocalizedUtil::PriceText(info["OldCnPrice"].AsFloat(), info["OldUsPrice"].AsFloat());
}

std::string MallService::GetGiftDiscount(const Product& product) {
    return LocalizedUtil::T("MALL_DISCOUNT", NumberText(product->PayOrder.Info["Discount"].AsFloat()));
}

}  // namespace economy
