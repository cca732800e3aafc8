/*
 * Fills a fixed set of rows from a level's targets, then lets a row be counted down one piece at a
 * time. A row keeps its own remaining number, and chooses between label and tick by it.
 */
#include "match3/page/ui_target.h"

#include "engine/assets/type.h"
#include "match3/board/board_asset_path.h"

namespace match3 {

namespace {

constexpr std::size_t ShortList = 2;
constexpr float PulseStep = 0.2f;

}  // namespace

void TargetItemDetail::Describe(Type<TargetItemDetail>& type) {
    type.Field("targetImage", &TargetItemDetail::targetImage);
    type.Field("amountLabel", &TargetItemDetail::amountLabel);
    type.Field("targetTick", &TargetItemDetail::targetTick);
}

void TargetItemDetail::Init(const LevelTarget& target) {
    targetImage->sprite = TargetPicture(target);
    targetCount = target.TargetAmount;
    ShowCount();
}

void TargetItemDetail::CountOne() {
    Object* picture = targetImage->GetObject();
    // Two quick counts would otherwise leave two sequences setting one scale.
    pulse.Kill();
    pulse = Sequence(picture)
                .Append(tween::Scale(picture, 1.2f, PulseStep))
                .AppendInterval(PulseStep)
                .Append(tween::Scale(picture, 1.0f, PulseStep));
    --targetCount;
    ShowCount();
}

void TargetItemDetail::ShowCount() {
    amountLabel->SetText(std::to_string(targetCount));
    // At 0 the tick takes the number's place, and it stays if further pieces take the count below
    // 0.
    amountLabel->GetObject()->SetActive(targetCount > 0);
    targetTick->SetActive(targetCount <= 0);
}

void UITarget::Describe(Type<UITarget>& type) {
    type.Field("TargetItemDetails", &UITarget::TargetItemDetails);
    type.Field("popImg", &UITarget::popImg);
}

void UITarget::Init(std::span<const LevelTarget> levelTargets) {
    for (std::size_t i = 0; i < TargetItemDetails.size(); ++i) {
        TargetItemDetails[i]->GetObject()->SetActive(i < levelTargets.size());
        if (i < levelTargets.size()) TargetItemDetails[i]->Init(levelTargets[i]);
    }
    // With two targets the third row, index 2, is already off; its parent goes too, and the plate
    // shrinks to 0.8. A plate therefore needs at least three rows behind it, as at() checks the
    // index.
    if (popImg && levelTargets.size() <= ShortList) {
        TargetItemDetails.at(ShortList)->GetObject()->Parent()->SetActive(false);
        popImg->GetObject()->SetLocalScale(0.8f);
    }
}

}  // namespace match3
