/*
 * Opens the free-diamond panel and, on a click on an offer, replaces it with the mall.
 */
#include "economy/mall/extra_free_diamond.h"

#include "economy/mall/mall_dialog.h"
#include "engine/assets/type.h"
#include "framework/ui/stack/ui_mod.h"

namespace economy {

using namespace framework;

void ExtraFreeDiamond::Describe(Type<ExtraFreeDiamond>& type) {
    type.Handler("OnOfferClick", &ExtraFreeDiamond::OnOfferClick);
}

void ExtraFreeDiamond::Show() {
    ModMenu::Ins()->Overlay({"UI/AlphaBg", "UI/ExtraGetDiamond"});
}

// The number goes to MallDialog::Show unchanged, so it follows MallDialog::Page: 1 opens the
// gifts.
void ExtraFreeDiamond::OnOfferClick(int mallPage) {
    CloseOwnGroup();
    MallDialog::Show(mallPage);
}

}  // namespace economy
