// A live counter of one kind of item, and the base of the slots that show one.
#pragma once

#include "economy/inventory/item.h"
#include "engine/scene/object.h"

namespace engine {
class Text;
}

namespace economy {

class ItemAmount : public engine::Component {
public:
    static void Describe(engine::Type<ItemAmount>& type);

    virtual void OnChange();
    // The plus beside the counter leads to where more can be had.
    virtual void OnAddClick();

    ItemType itemType = ItemType::Coin;
    engine::Ref<engine::Text> amountText;

protected:
    // Overrides call these.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace economy
