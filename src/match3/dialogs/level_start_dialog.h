// What the player sees before each level: its targets, the start boosters and two video offers.
#pragma once

#include <optional>
#include <vector>

#include "economy/inventory/item.h"
#include "framework/ui/stack/ui_behaviour.h"
#include "match3/level/level_loader.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace framework {
class UITweener;
}

namespace match3 {

using namespace framework;

class ItemDisPlay;
class UITarget;

class LevelStartDialog : public SingleUiBehaviour<LevelStartDialog> {
public:
    static void Describe(Type<LevelStartDialog>& type);
    // For the player's current level.
    static void Show();

    void OnUIShow(UIArgs args) override;
    void OnUIClose() override;
    // Passes over the level's hard form, and offers the next level.
    void SkipLevel();
    void HideHelpObj();

private:
    void OnBtnContinueClick();
    void OnAddMovesClick();
    void OnUseRandomPropClick();
    void OnSkipClick();
    void RefreshRandomProp();

    // The level's number, and the caption of its hard form.
    std::vector<Ref<Text>> levelLabels;
    Ref<UITarget> uiTarget;
    std::vector<Ref<ItemDisPlay>> ItemDisPlays;
    Ref<Object> hardObj, skipBtn, lineObj, randomPropOffer, randomPropIcon, drawnPropParent;
    Ref<Button> randomPropBtn;
    Ref<UITweener> randomPropTween;

    LevelLoader levelLoader;
    // Lost if the dialog is closed without playing.
    std::optional<economy::ItemType> drawnProp;
    Ref<Object> helpObj;
};

}  // namespace match3
