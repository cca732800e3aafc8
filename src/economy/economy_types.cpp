/*
 * Connects the economy code to its data. It first hands nine sets of table rules to TableRules,
 * then registers the component classes under string names for templates to use. It keeps no state
 * of its own, so adding a table or a component here means adding one entry to the matching list.
 */
#include "economy/economy_types.h"

#include "economy/energy/strength_dialog.h"
#include "economy/energy/strength_item.h"
#include "economy/energy/strength_tip.h"
#include "economy/inventory/inventory_tables.h"
#include "economy/inventory/top_panel.h"
#include "economy/mall/buy_limited_gift_dialog.h"
#include "economy/mall/buy_normal_gift_dialog.h"
#include "economy/mall/extra_free_diamond.h"
#include "economy/mall/free_diamond_button.h"
#include "economy/mall/limited_gift_item.h"
#include "economy/mall/mall_dialog.h"
#include "economy/mall/mall_items.h"
#include "economy/mall/mall_tab.h"
#include "economy/mall/mall_tables.h"
#include "economy/mall/vip_dialog.h"
#include "economy/pass/pass_tables.h"
#include "economy/pass/passport_item.h"
#include "economy/pass/vip_record_tip.h"
#include "economy/pot/saving_pot_btn.h"
#include "economy/pot/saving_pot_dialog.h"
#include "economy/rewards/fixed_reward_dialog.h"
#include "economy/rewards/get_item_dialog.h"
#include "economy/rewards/item_amount.h"
#include "economy/rewards/item_icon.h"
#include "economy/rewards/show_box_dialog.h"
#include "economy/shop/shop_dialog.h"
#include "economy/shop/shop_items.h"
#include "economy/shop/shop_tables.h"
#include "engine/assets/type.h"

namespace economy {

using engine::Types;

void RegisterTypes() {
    // The list holds addresses, so looping over it copies no rules. A new table's rules need an
    // entry here to be added by this function.
    for (const framework::TableRules* rules :
         {&tables::MiscConfigRules, &tables::ItemUnlockRules, &tables::LevelHardRules, &tables::ShopGamePropRules,
          &tables::ShopCatPropRules, &tables::ShopCoinRules, &tables::ShopGiftRules, &tables::PassportRules,
          &tables::OfflineProductRules}) {
        framework::TableRules::Add(*rules);
    }
    // Each string repeats its class name, but the compiler does not compare the two, so a misspelt
    // name still builds. When a class is renamed, templates that use the old string have to change
    // with it.
    Types::Register<TopPanel>("TopPanel");
    Types::Register<ItemIcon>("ItemIcon");
    Types::Register<ItemAmount>("ItemAmount");
    Types::Register<GetItemDialog>("GetItemDialog");
    Types::Register<ShowBoxDialog>("ShowBoxDialog");
    // This class has no include named after it, so its declaration arrives through one of the
    // other headers.
    Types::Register<AnimationCallBack>("AnimationCallBack");
    Types::Register<FixedRewardDialog>("FixedRewardDialog");
    Types::Register<StrengthItem>("StrengthItem");
    // This string names the component type. The path "UI/StrengthDialog" in StrengthDialog::Show
    // is a separate name, for the screen to open, and the field and handler names are listed in
    // the class's Describe.
    Types::Register<StrengthDialog>("StrengthDialog");
    Types::Register<StrengthTip>("StrengthTip");
    Types::Register<MallTab>("MallTab");
    Types::Register<FreeDiamondButton>("FreeDiamondButton");
    Types::Register<MallDialog>("MallDialog");
    Types::Register<MallDiamondItem>("MallDiamondItem");
    Types::Register<MallGiftItem>("MallGiftItem");
    Types::Register<VipDialog>("VipDialog");
    Types::Register<VipTab>("VipTab");
    Types::Register<ExtraFreeDiamond>("ExtraFreeDiamond");
    Types::Register<GiftTab>("GiftTab");
    Types::Register<BuyLimitedGiftDialog>("BuyLimitedGiftDialog");
    Types::Register<BuyNormalGiftDialog>("BuyNormalGiftDialog");
    Types::Register<LimitedGiftItem>("LimitedGiftItem");
    Types::Register<ShopDialog>("ShopDialog");
    Types::Register<ShopCoinItem>("ShopCoinItem");
    Types::Register<ShopPropItem>("ShopPropItem");
    Types::Register<ShopGiftItem>("ShopGiftItem");
    Types::Register<SavingPotDialog>("SavingPotDialog");
    Types::Register<SavingPotBtn>("SavingPotBtn");
    Types::Register<PassportIcon>("PassportIcon");
    Types::Register<PassportItem>("PassportItem");
    Types::Register<VipRecordTip>("VipRecordTip");
}

}  // namespace economy
