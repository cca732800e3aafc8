// The shop that takes the game's own currencies: coins, boosters and goods for the cats.
#pragma once

#include <set>

#include "economy/mall/mall_tab.h"
#include "economy/shop/shop_data.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace economy {

class ShopCoinItem;
class ShopGiftItem;
class ShopPropItem;

class ShopDialog : public framework::SingleUiBehaviour<ShopDialog> {
public:
    enum Tab { CoinTab, GamePropTab, CatPropTab };

    static void Describe(engine::Type<ShopDialog>& type);
    // `isSelfClick` is false when the player came for diamonds and was sent here instead.
    static void Show(int tabIndex = CoinTab, bool isSelfClick = true);

private:
    void OnUIShowArgs(int tabIndex, bool isSelfClick);
    void OnTabChange(int index);
    void BuildCoins();
    void BuildProps(Tab tab, std::vector<ShopPropData> props, engine::Object* parent);

    std::vector<engine::Ref<ShopTab>> tabs;
    engine::Ref<engine::Object> coinParent, gamePropParent, catPropParent;
    engine::Ref<ShopCoinItem> coinTemplate;
    engine::Ref<ShopPropItem> propTemplate;
    engine::Ref<ShopGiftItem> giftTemplate;
    engine::Ref<engine::Object> supportIapExtra, noSupportIapExtra;
    std::set<int> builtTabs;
};

}  // namespace economy
