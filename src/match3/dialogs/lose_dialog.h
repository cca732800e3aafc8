// A lost level: try again, try again with a video's booster, or go home.
#pragma once

#include <optional>
#include <vector>

#include "economy/inventory/item.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace match3 {

class ItemDisPlay;

class LoseDialog : public framework::UIBehaviour {
public:
    static void Describe(engine::Type<LoseDialog>& type);
    static void Show();

    void OnUIShow(framework::UIArgs args) override;
    void OnUIClose() override;

private:
    void OnReplayClick();
    void OnGetRewardClick();
    void OnBtnGiveUpClick();

    std::vector<engine::Ref<ItemDisPlay>> ItemDisPlays;
    engine::Ref<engine::Object> videoBtn;
    // Kept when there is no energy to replay with, so that the video was not watched for nothing.
    std::optional<economy::ItemType> drawnProp;
};

}  // namespace match3
