/*
 * Shows one decoration as a cell of the decoration dialog and turns the player's clicks into calls
 * on it. UpdateCell stores the decoration in `info`, and the three click handlers act on whatever
 * `info` then points to, so a cell must have been filled before it can be clicked. The handlers do
 * not touch the cell's own widgets: they change the decoration and have the whole dialog
 * refreshed, because using one decoration can change the state of others.
 */
#include "home/decorating/decorate_item.h"

#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "home/decorating/decorate_dialog.h"
#include "story/guide/guides.h"

namespace home {

using story::Guides;
using story::GuideType;

namespace {

// A purchase may end after the dialog has closed.
void RefreshDialog() {
    if (DecorateDialog::Ins()) DecorateDialog::Ins()->RefreshScroller();
}

}  // namespace

void DecorateItem::Describe(Type<DecorateItem>& type) {
    type.Field("iconImg", &DecorateItem::iconImg);
    type.Field("costText", &DecorateItem::costText);
    type.Field("buyBtn", &DecorateItem::buyBtn);
    type.Field("byAdBtn", &DecorateItem::byAdBtn);
    type.Field("useBtn", &DecorateItem::useBtn);
    type.Field("clearBtn", &DecorateItem::clearBtn);
    type.Field("ownBtn", &DecorateItem::ownBtn);
    type.Field("greyBg", &DecorateItem::greyBg);
    type.Field("chooseObj", &DecorateItem::chooseObj);
    type.Field("chooseBg", &DecorateItem::chooseBg);
    type.Handler("OnBuyClick", &DecorateItem::OnBuyClick);
    type.Handler("OnUseClick", &DecorateItem::OnUseClick);
    type.Handler("OnClearClick", &DecorateItem::OnClearClick);
}

void DecorateItem::UpdateCell(const SimpleViewHolder& holder, BaseDecorate* const& shown) {
    info = shown;
    holder.root->SetName(fmt::format("Item{}", holder.itemIndex));
    iconImg->sprite = info->Icon();
    costText->SetText(std::to_string(info->Cost()));

    // As long as only owned decorations are in place, exactly one of the five buttons shows. An
    // owned sofa variant in use, with three variants in its slot, cannot be cleared and so gets
    // ownBtn; a toy lying in a room gets clearBtn.
    const bool own = info->IsOwn(), placed = info->InPlace();
    buyBtn->SetActive(!own && !info->ByAd());
    byAdBtn->SetActive(!own && info->ByAd());
    useBtn->SetActive(own && !placed);
    clearBtn->SetActive(placed && info->CanClear());
    ownBtn->SetActive(placed && !info->CanClear());
    greyBg->SetActive(!own);
    chooseObj->SetActive(placed);
    chooseBg->SetActive(placed);
}

void DecorateItem::OnBuyClick() {
    // The callback is a free function and holds no pointer to this cell, which may show another
    // decoration by the time the purchase ends.
    info->BuyDecorate(RefreshDialog);
}

void DecorateItem::OnUseClick() {
    info->UseDecorate();
    RefreshDialog();
    for (const GuideType lesson : {GuideType::ObtainToy, GuideType::ObtainSoft}) {
        // A lesson for which HideGuide returns false is passed over, so ordinary use outside the
        // lessons leaves the dialog open.
        if (!Guides::HideGuide(lesson, 2)) continue;
        DecorateDialog::Ins()->CloseOwnGroup();
        Guides::CheckGuide(lesson, 3);
    }
}

void DecorateItem::OnClearClick() {
    info->ClearDecorate();
    RefreshDialog();
}

}  // namespace home
