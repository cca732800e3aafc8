// A booster's slot. On the level's page a tap arms the booster; in a dialog it chooses it for the start.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "economy/rewards/item_amount.h"
#include "framework/common/uses_engine.h"
#include "match3/boosters/booster_type.h"

namespace engine {
class Animator;
}

namespace match3 {

using namespace framework;

class ItemDisPlay : public economy::ItemAmount {
public:
    static void Describe(Type<ItemDisPlay>& type);

    // What a level would start with now: a video's gift, and the slots that are ticked or free to use.
    static std::vector<StartProp> StartProps(std::span<const Ref<ItemDisPlay>> slots,
                                             std::optional<economy::ItemType> gift);

    void OnChange() override;
    void OnAddClick() override;
    void OnClick();

private:
    void OnCreate() override;
    Routine CheckInUnLimitTime();
    int UnlockLevel() const;
    bool IsLocked() const { return lockObj->IsActiveSelf(); }
    bool IsMarked() const { return markFlag && markFlag->IsActiveSelf(); }

    Ref<Object> markFlag, addFlag, amountFrame, lockObj, unLimitObj;
    Ref<Text> timeLabel, lockLabel;
    Ref<Animator> attention;
    bool startProp = false;
    int itemAmount = 0;
};

}  // namespace match3
