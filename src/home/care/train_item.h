// The care screen's item buttons, and the bubbles in which the cat asks for those items.
#pragma once

#include "economy/rewards/item_amount.h"
#include "home/cats/cat_info.h"

namespace home {

class TrainItem : public economy::ItemAmount {
public:
    // Uses one on the cat, or offers more when there is none.
    void OnAddClick() override;
};

class TrainItemPop : public Component {
public:
    static void Describe(Type<TrainItemPop>& type);

    // Shows the item that meets the need; Normal hides the bubble.
    void SetNeed(CatValue need);

private:
    Ref<Object> iconParent;
};

}  // namespace home
