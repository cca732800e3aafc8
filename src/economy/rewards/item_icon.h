// One item's picture and amount in a list of rewards or goods.
#pragma once

#include <optional>
#include <span>

#include "economy/inventory/item.h"
#include "engine/scene/object.h"

namespace engine {
class Text;
}

namespace economy {

class ItemIcon : public engine::Component {
public:
    static void Describe(engine::Type<ItemIcon>& type);

    // Makes a copy of the pattern under `parent` for each item, and leaves the pattern hidden.
    static void List(const ItemIcon& pattern, engine::Object* parent, std::span<const Item> items);
    // Shows the slots in order, one for each item, and hides those left over. Items beyond the last slot go unseen.
    template <class Slots>
    static void Fill(const Slots& slots, std::span<const Item> items) {
        for (std::size_t i = 0; i < std::size(slots); ++i) {
            slots[i]->GetObject()->SetActive(i < items.size());
            if (i < items.size()) slots[i]->SetItem(items[i]);
        }
    }

    // Puts that kind's picture under `parent`, in place of the one before. Null for a kind without a picture.
    static engine::Object* PlacePicture(ItemType type, engine::Object* parent);

    // With `isFixedDialogCall` the old picture goes and no new one is placed.
    void SetItem(const Item& newItem, bool isFixedDialogCall = false);
    void SetAmount(int amount);
    const std::optional<Item>& GetItem() const { return item; }

private:
    engine::Ref<engine::Object> iconParent;
    engine::Ref<engine::Text> amountText;
    std::string amountPrefix = "x";
    std::optional<Item> item;
};

}  // namespace economy
