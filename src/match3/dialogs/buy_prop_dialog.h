// Sells one kind of booster or cat-care item: singly, as a pack, or for a video.
#pragma once

#include "economy/inventory/item.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace economy {
class ShopPropData;
}
namespace engine {
class Text;
}

namespace match3 {

class BuyPropDialog : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<BuyPropDialog>& type);
    static void Show(economy::ItemType type, bool onlyByAd = false);
    static void ShowByTrain(economy::ItemType type);
    // The chance that a paid offer, once closed, comes back as a video offer.
    static float PropByAd();

private:
    void OnUIShowArgs(economy::ItemType type, bool videoOnly);
    void OnBtnBuyOneClick();
    void OnBtnBuyThreeClick();
    void OnAdClick(bool back);
    void OnCloseClick();

    engine::Ref<engine::Object> iconParent, btnObj, byAdBtn;
    engine::Ref<engine::Text> nameLabel, descLabel, oneLabel, threeLabel, packLabel;
    // The currency's picture beside each price.
    std::vector<engine::Ref<engine::Object>> costIcons;
    economy::ItemType itemType = economy::ItemType::None;
    const economy::ShopPropData* propData = nullptr;
    bool onlyByAd = false;
};

}  // namespace match3
