/*
 * Fills one house entry with its pictures and name, and reports clicks to whoever set it up.
 * SetHouse comes first: HouseId reads the stored pointer and OnClick calls the stored callback,
 * and both are empty until then.
 */
#include "home/picker/house_item.h"

#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/resources/atlas.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"

namespace home {

void HouseItem::Describe(Type<HouseItem>& type) {
    type.Field("selectImg", &HouseItem::selectImg);
    type.Field("unSelectImg", &HouseItem::unSelectImg);
    type.Field("nameText", &HouseItem::nameText);
    type.Handler("OnClick", &HouseItem::OnClick);
    type.Handler("OnEmptyClick", &HouseItem::OnEmptyClick);
}

void HouseItem::SetHouse(const HouseInfo& house, Click click) {
    // The address is kept, not a copy, so the house must outlive this item.
    info = &house;
    clickEvent = std::move(click);
    GetObject()->SetName(fmt::format("House{}", house.HouseId));
    const Atlas pictures("Scene");
    selectImg->sprite = pictures.GetSprite(fmt::format("i_house_select_{}", house.HouseId));
    // The size is taken from the sprite, so each call follows its assignment.
    selectImg->SetNativeSize();
    unSelectImg->sprite = pictures.GetSprite(fmt::format("i_house_{}", house.HouseId));
    unSelectImg->SetNativeSize();
    for (Text* text : nameText) text->SetText(house.Name());
}

// Exactly one of the two pictures is active after this, whichever way it is called.
void HouseItem::SetSelect(bool select) {
    selectImg->GetObject()->SetActive(select);
    unSelectImg->GetObject()->SetActive(!select);
}

void HouseItem::OnEmptyClick() {
    CommonTip::Show(LocalizedUtil::T("House_Not_Unlock"));
}

}  // namespace home
