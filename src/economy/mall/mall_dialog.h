// The real-money mall: diamond packs, gift packs and the VIP membership.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace economy {

class FreeDiamondButton;
class MallDiamondItem;
class MallGiftItem;
class MallTab;

class MallDialog : public framework::SingleUiBehaviour<MallDialog> {
public:
    // The values 0, 1 and 2 travel as plain ints through Show and the tabs, so a new order would
    // change what those numbers open.
    enum Page { DiamondPage, GiftPage, VipPage };

    static void Describe(engine::Type<MallDialog>& type);
    static void Show(int page = DiamondPage);

    // Public for the cards: a diamond card calls this after a purchase, a gift card calls
    // RefreshGifts when its offer has ended.
    void RefreshDiamonds();
    void RefreshGifts();

private:
    void OnUIShowArgs(int page);
    void OnMallTabChange(int page);

    std::vector<engine::Ref<MallTab>> tabs;
    engine::Ref<engine::Object> diamondParent, giftParent;
    engine::Ref<MallDiamondItem> diamondItem;
    engine::Ref<MallGiftItem> giftItem;
    engine::Ref<FreeDiamondButton> freeDiamonds;
};

}  // namespace economy
