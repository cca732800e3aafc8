// A level's targets as a row of pictures with counts, on the page and in dialogs.
#pragma once

#include <span>
#include <vector>

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/common/uses_engine.h"
#include "match3/level/level_target.h"

namespace match3 {

using namespace framework;

class TargetItemDetail : public Component {
public:
    static void Describe(Type<TargetItemDetail>& type);

    void Init(const LevelTarget& target);
    void CountOne();

    Ref<Image> targetImage;
    // As shown, so it trails the board's own count by the icons in flight.
    int targetCount = 0;

private:
    void ShowCount();

    Ref<Text> amountLabel;
    Ref<Object> targetTick;
    Tween pulse;
};

class UITarget : public Component {
public:
    static void Describe(Type<UITarget>& type);

    void Init(std::span<const LevelTarget> levelTargets);
    void UpdateTargetAmount(int index) { TargetItemDetails.at(index)->CountOne(); }
    const TargetItemDetail& Row(int index) const { return *TargetItemDetails.at(index); }

private:
    std::vector<Ref<TargetItemDetail>> TargetItemDetails;
    // Optional: a plate behind the rows, which shrinks for a short list.
    Ref<Image> popImg;
};

}  // namespace match3
