// The care screen: one cat at a time is fed, washed, nursed, played with and dressed.
#pragma once

#include "engine/tween/tween.h"
#include "framework/ui/stack/ui_behaviour.h"
#include "home/cats/train_prop_data.h"

namespace engine {
class Particles;
class Text;
}  // namespace engine

namespace framework {
class SimpleScroller;
}

namespace home {

class ProgressItem;
class TrainItemPop;

class TrainBoard : public SingleUiBehaviour<TrainBoard> {
public:
    static void Describe(Type<TrainBoard>& type);

    static void Show(CatInfo& cat);

    int DisplayCatId() const { return cat->CatId; }
    // Gives the cat what the item does; the caller takes the item.
    void OnPropClick(economy::ItemType kind);
    void RefreshDecorates();

private:
    void OnUIShowArgs(CatInfo* firstCat);
    void OnUIClose() override;
    void SlideIn();
    void SetCat(CatInfo& next);
    void RefreshValues();

    void NextClick(bool reverse);
    void OnDecorateClick();
    void OnDecorateBack();
    void OnTrainExplain();
    void OnBtnShopClick();

    Ref<Text> nameText, levelText, buffText, nextBuffText;
    // In the order of the needs.
    std::vector<Ref<Text>> needTexts;
    Ref<Object> catParent;
    Ref<ProgressItem> expBar;
    std::vector<Ref<TrainItemPop>> needPops;
    Ref<Particles> hearts;
    Ref<Object> decorateBtn, decoratePanel, decorateRedPoint, shopBtn;
    Ref<SimpleScroller> decorateScroller;

    std::map<economy::ItemType, TrainPropData> props;
    CatInfo* cat = nullptr;
    float buttonRestX = 0, panelRestX = 0;
};

}  // namespace home
