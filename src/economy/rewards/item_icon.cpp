/*
 * Draws an item as a picture and a text, and fills lists with copies of one pattern icon.
 */
#include "economy/rewards/item_icon.h"

#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "engine/text/text.h"
#include "framework/common/utils.h"

namespace economy {

using namespace engine;

namespace {

void RemovePicture(Object* parent) {
    // Only the first child goes, so the parent should hold nothing ahead of the picture.
    if (!parent->Children().empty()) parent->Children().front()->DestroyNow();
}

}  // namespace

void ItemIcon::Describe(Type<ItemIcon>& type) {
    type.Field("iconParent", &ItemIcon::iconParent);
    type.Field("amountText", &ItemIcon::amountText);
    type.Field("amountPrefix", &ItemIcon::amountPrefix);
}

void ItemIcon::List(const ItemIcon& pattern, Object* parent, std::span<const Item> items) {
    // Copies are taken while the pattern is active. Those from an earlier call are not removed, so
    // a second call under the same parent adds to them.
    pattern.GetObject()->SetActive(true);
    for (const Item& listed : items) Clone(&pattern, parent)->SetItem(listed);
    pattern.GetObject()->SetActive(false);
}

Object* ItemIcon::PlacePicture(ItemType type, Object* parent) {
    RemovePicture(parent);
    const Template* picture = framework::Utils::GetItemObj(static_cast<int>(type));
    return picture ? picture->Instantiate(parent) : nullptr;
}

void ItemIcon::SetItem(const Item& newItem, bool isFixedDialogCall) {
    // Stored before SetAmount runs, as that reads the kind to pick the format.
    item = newItem;
    if (isFixedDialogCall) {
        RemovePicture(iconParent);
    } else {
        PlacePicture(newItem.Type, iconParent);
    }
    SetAmount(newItem.Amount);
}

void ItemIcon::SetAmount(int amount) {
    // This kind counts in hours: 3 reads as 3h, while others read x3 with the default prefix.
    // Before the first SetItem the prefix form is used.
    const bool isHours = item && item->Type == ItemType::FreeStrengthOneHour;
    amountText->SetText(isHours ? fmt::format("{}h", amount) : fmt::format("{}{}", amountPrefix, amount));
}

}  // namespace economy
