// The prize wheel. The day's first spin is free; each later one takes a wait and a video.
#pragma once

#include "economy/inventory/item.h"
#include "framework/ui/stack/ui_behaviour.h"

namespace engine {
class Text;
}
namespace framework {
class UITweener;
}
namespace economy {
class ItemIcon;
}

namespace activities {

// A sector of the wheel: a row of "SpinData".
struct LuckyItem : economy::Item {
    explicit LuckyItem(const framework::JToken& row) : Item(row), Weight(row["Weight"].AsInt()) {}

    int Weight;
};

class SpinDialog : public framework::SingleUiBehaviour<SpinDialog> {
public:
    static void Describe(engine::Type<SpinDialog>& type);
    static void Show();

    void OnUIShow(framework::UIArgs args) override;

private:
    void OnAdClick();
    void OnCloseClick();
    void OnUpRateClick();

    void SetSpinText();
    engine::Routine CountDown();
    std::int64_t WaitLeft() const;

    void SetRate(float newRate);
    void SetRateText();
    // A sector's prize at the present rate.
    economy::Item Prize(int sector) const;

    void TurnWheel();
    // None when no sector has any weight.
    std::optional<int> GetLuckyIndex() const;
    void OnUpdate() override;
    void TurnStep();
    void SetTurning(bool turning);
    void RecordSpin() const;
    void GetReward();

    engine::Ref<engine::Object> circle, countObj, firstCountObj;
    // Covers the currency bar, whose controls would close the wheel in mid-turn.
    engine::Ref<engine::Object> barBlock;
    engine::Ref<framework::UITweener> pointTween;
    engine::Ref<engine::Text> spinCountText, timeText, rateText;

    std::vector<LuckyItem> luckyItems;
    std::vector<engine::Ref<economy::ItemIcon>> items;
    int spinCount = 0;
    std::int64_t spinStamp = 0;
    float rate = 1;

    bool isStarted = false;
    float startAngle = 0, finalAngle = 0, currentTurnTime = 0;
    int luckyIndex = 0;
};

}  // namespace activities
