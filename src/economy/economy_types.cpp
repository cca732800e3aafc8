#include "economy/economy_types.h"

#include "economy/energy/strength_dialog.h"
#include "economy/energy/strength_item.h"
#include "economy/energy/strength_tip.h"
#include "economy/inventory/top_panel.h"
#include "economy/rewards/fixed_reward_dialog.h"
#include "economy/rewards/get_item_dialog.h"
#include "economy/rewards/item_amount.h"
#include "economy/rewards/item_icon.h"
#include "economy/rewards/show_box_dialog.h"
#include "engine/assets/type.h"

namespace economy {

using engine::Types;

void RegisterTypes() {
    Types::Register<TopPanel>("TopPanel");
    Types::Register<ItemIcon>("ItemIcon");
    Types::Register<ItemAmount>("ItemAmount");
    Types::Register<GetItemDialog>("GetItemDialog");
    Types::Register<ShowBoxDialog>("ShowBoxDialog");
    Types::Register<AnimationCallBack>("AnimationCallBack");
    Types::Register<FixedRewardDialog>("FixedRewardDialog");
    Types::Register<StrengthItem>("StrengthItem");
    Types::Register<StrengthDialog>("StrengthDialog");
    Types::Register<StrengthTip>("StrengthTip");
}

}  // namespace economy
