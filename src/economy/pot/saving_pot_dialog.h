// The saving pot's dialog: five videos pay it out twice over, and once it is unlocked diamonds open it at once.
#pragma once

#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace economy {

class SavingPotDialog : public framework::SingleUiBehaviour<SavingPotDialog> {
public:
    static void Describe(engine::Type<SavingPotDialog>& type);
    static void Show();

    void OnUIShow(framework::UIArgs args) override;

    void OnAdClick();
    void OnDiamondClick(int rate);
    void OnBtnUnlockClick();

private:
    static bool CheckMoney();
    void SetMoney();
    void SetAdCount();
    void CheckUnlock();
    void OnAdFreeClick(int rate);
    void GetMoney(int rate);

    engine::Ref<engine::Text> moneyText, minMoney, maxMoney, tip, adCount5Text, unlockPrice;
    // Of the diamond controls, for the rates 1, 2, 3 and so on.
    std::vector<engine::Ref<engine::Text>> costTexts;
    engine::Ref<engine::Image> progressImg;
    engine::Ref<engine::Object> addBtns, unlockBtn, minMark;
};

}  // namespace economy
