/*
 * Shows the mall and rebuilds its pages from the product lists of the mall service. Show opens the
 * dialog with a page number, and OnUIShowArgs connects the tabs and selects that page. Later tab
 * clicks go through the same OnMallTabChange, so a page's cards are made anew at each visit.
 */
#include "economy/mall/mall_dialog.h"

#include "client/core/services.h"
#include "economy/mall/free_diamond_button.h"
#include "economy/mall/mall_items.h"
#include "economy/mall/mall_tab.h"
#include "engine/assets/type.h"
#include "framework/ui/stack/ui_mod.h"

namespace economy {

using namespace framework;
using client::Services;

namespace {

// At once, so that the layout never holds the old items beside the new.
void Empty(Object* parent) {
    // Loops over a copy of the list, because destroying a child at once changes the parent's own
    // list.
    for (Object* child : std::vector(parent->Children())) child->DestroyNow();
}

}  // namespace

void MallDialog::Describe(Type<MallDialog>& type) {
    type.Field("tabs", &MallDialog::tabs);
    type.Field("diamondParent", &MallDialog::diamondParent);
    type.Field("diamondItem", &MallDialog::diamondItem);
    type.Field("giftParent", &MallDialog::giftParent);
    type.Field("giftItem", &MallDialog::giftItem);
    type.Field("freeDiamonds", &MallDialog::freeDiamonds);
    type.Handler("OnUIShowArgs", &MallDialog::OnUIShowArgs);
}

void MallDialog::Show(int page) {
    const ProductList& products = Services::Mall->Products;
    // The first product stands in for the whole catalogue; an empty catalogue is asked about as
    // null.
    if (!Services::Mall->CheckOnSale(products.empty() ? nullptr : products.front())) return;
    ModMenu::Ins()->Overlay({"UI/AlphaBG", "UI/TopPanel", "UI/MallDialog"}, page);
}

void MallDialog::OnUIShowArgs(int page) {
    MallTab::SetInfo(tabs, Bind(this, [this](int chosen) { OnMallTabChange(chosen); }));
    OnMallTabChange(page);
}

void MallDialog::OnMallTabChange(int page) {
    MallTab::Select(tabs, page);
    // The VIP page fills itself in when it is shown.
    if (page == DiamondPage) {
        RefreshDiamonds();
    } else if (page == GiftPage) {
        RefreshGifts();
    } else if (page != VipPage) {
        // An unknown page number is only logged: no cards are rebuilt, but the dialog stays open.
        Log::Error("越界");
    }
    // The free-diamond button is refreshed whatever the page, so its count and cooldown are
    // current after each change.
    freeDiamonds->Refresh();
}

void MallDialog::RefreshDiamonds() {
    Empty(diamondParent);
    const ProductList& packs = Services::Mall->DiamondProducts;
    for (int i = 0; i < std::ssize(packs); ++i) {
        // The index counts from 0 in the service's order. The card uses it to choose its picture
        // and to ask whether this pack was bought before.
        AddCard(diamondItem, diamondParent, fmt::format("Pack{}", i))->SetInfo(i, packs[i]);
    }
}

void MallDialog::RefreshGifts() {
    Empty(giftParent);
    for (const Product& gift : Services::Mall->GetAllGiftProducts()) {
        const MallGiftData data(gift);
        AddCard(giftItem, giftParent, data.IconName)->SetInfo(data);
    }
}

}  // namespace economy
