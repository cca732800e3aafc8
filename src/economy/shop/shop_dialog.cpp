/*
 * Opens the shop and fills its pages as the player turns to them. Show hands the tab and the flag
 * to ModMenu, and OnUIShowArgs receives them, links the tabs to OnTabChange and opens the first
 * page through that same path. builtTabs remembers which pages have their cards, so a page is
 * built on its first visit and not again. Coins come straight from their table, while props and
 * gift cards come from the lists in Services::Common.
 */
#include "economy/shop/shop_dialog.h"

#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "economy/shop/shop_items.h"
#include "engine/assets/type.h"
#include "framework/common/utils.h"
#include "framework/ui/stack/ui_mod.h"

namespace economy {

using namespace framework;
using client::Services;

void ShopDialog::Describe(Type<ShopDialog>& type) {
    type.Field("tabs", &ShopDialog::tabs);
    type.Field("coinParent", &ShopDialog::coinParent);
    type.Field("gamePropParent", &ShopDialog::gamePropParent);
    type.Field("catPropParent", &ShopDialog::catPropParent);
    type.Field("coinTemplate", &ShopDialog::coinTemplate);
    type.Field("propTemplate", &ShopDialog::propTemplate);
    type.Field("giftTemplate", &ShopDialog::giftTemplate);
    type.Field("supportIapExtra", &ShopDialog::supportIapExtra);
    type.Field("noSupportIapExtra", &ShopDialog::noSupportIapExtra);
    type.Handler("OnUIShowArgs", &ShopDialog::OnUIShowArgs);
}

void ShopDialog::Show(int tabIndex, bool isSelfClick) {
    ModMenu::Ins()->Overlay({"UI/AlphaBG", "UI/TopPanel", "UI/ShopDialog"}, tabIndex, isSelfClick);
}

void ShopDialog::OnUIShowArgs(int tabIndex, bool isSelfClick) {
    ShopTab::SetInfo(tabs, Bind(this, [this](int index) { OnTabChange(index); }));
    OnTabChange(tabIndex);
    supportIapExtra->SetActive(isSelfClick);
    noSupportIapExtra->SetActive(!isSelfClick);
}

void ShopDialog::OnTabChange(int index) {
    ShopTab::Select(tabs, index);
    // insert reports false for a tab that is in the set already, and building that page again
    // would double its cards.
    if (!builtTabs.insert(index).second) return;
    if (index == CoinTab) BuildCoins();
    if (index == GamePropTab) BuildProps(GamePropTab, Services::Common->GameProp, gamePropParent);
    if (index == CatPropTab) BuildProps(CatPropTab, Services::Common->CatProp, catPropParent);
}

void ShopDialog::BuildCoins() {
    int position = 0;
    for (const JToken& row : Utils::GetLocalJson("ShopCoinData")) {
        AddCard(coinTemplate, coinParent, fmt::format("Coins{}", position))->SetInfo(position, ShopCoinData(row));
        ++position;
    }
}

void ShopDialog::BuildProps(Tab tab, std::vector<ShopPropData> props, Object* parent) {
    // A gift card lies across the top of the page, ahead of the grid.
    for (const ShopGiftData& gift : Services::Common->ShopGift) {
        // Tab and Type share their numbers, GamePropTab being 1 and CatPropTab 2, so changing the
        // order of the enum would put gifts on the wrong page.
        if (gift.Type != tab || gift.IsReceived()) continue;
        AddCard(giftTemplate, parent->Parent(), "GiftCard")->SetInfo(gift);
    }
    // The cards were added to the grid's own parent, behind the grid, so the grid has to move to
    // the end.
    parent->SetAsLastSibling();

    // Sorts a copy, as props is passed by value. Amounts of 300, 100 and 300 become 100, 300, 300,
    // with the two equal ones in their former order. The currency plays no part.
    std::ranges::stable_sort(props, {}, [](const ShopPropData& prop) { return prop.GetFullPrice().Amount; });
    for (const ShopPropData& prop : props) {
        AddCard(propTemplate, parent, fmt::format("Prop{}", static_cast<int>(prop.BuyItem.Type)))->SetInfo(prop);
    }
}

}  // namespace economy
