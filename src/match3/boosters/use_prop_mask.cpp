/*
 * Keeps the armed booster and its display in step. Showing a booster replaces the old hint, picks
 * the matching mask and arms the board; closing takes the hint away and disarms it. Both go
 * through Arm, so this object, the board's mask and the board's `booster` change together.
 */
#include "match3/boosters/use_prop_mask.h"

#include "client/core/services.h"
#include "economy/inventory/common_service.h"
#include "engine/assets/type.h"
#include "framework/ui/stack/ui_mod.h"
#include "match3/board/board.h"

namespace match3 {

// None is left out, so it has no name here.
constexpr auto EnumNames(BoosterType) {
    using enum BoosterType;
    return std::to_array<EnumName<BoosterType>>({{"BoxBreaker", BoxBreaker},
                                                 {"SingleBreaker", SingleBreaker},
                                                 {"ColumnBreaker", ColumnBreaker},
                                                 {"RowBreaker", RowBreaker}});
}

void UsePropMask::BoosterMask::Describe(Type<BoosterMask>& type) {
    type.Field("BoosterType", &BoosterMask::BoosterType);
    type.Field("BoosterObj", &BoosterMask::BoosterObj);
}

void UsePropMask::Describe(Type<UsePropMask>& type) {
    type.Children("BoosterMask", &UsePropMask::maskObjs);
    type.Handler("OnPropCloseClick", &UsePropMask::OnPropCloseClick);
}

void UsePropMask::ShowPropMask(BoosterType boosterType, economy::ItemType itemType) {
    Log::Info("使用当前道具{}", static_cast<int>(itemType));
    // The old hint is taken back before its handle is overwritten, as otherwise nothing here could
    // close it.
    hint.BackThis();
    hint = ModMenu::Ins()->Overlay({"UI/PropHint"}, client::Services::Common->GetPropData(itemType)->BuyItem.Desc());
    for (const BoosterMask& mask : maskObjs) mask.BoosterObj->SetActive(mask.BoosterType == boosterType);
    Arm(boosterType);
}

void UsePropMask::OnPropCloseClick() {
    // Arm ties this object's active state to the booster, so being inactive means that nothing is
    // armed.
    if (!GetObject()->IsActiveSelf()) return;
    Log::Info("隐藏当前道具的使用");
    hint.BackThis();
    Arm(BoosterType::None);
}

void UsePropMask::Arm(BoosterType boosterType) {
    const bool armed = boosterType != BoosterType::None;
    GetObject()->SetActive(armed);
    Board::Ins()->boardMask->SetActive(armed);
    Board::Ins()->booster = boosterType;
}

}  // namespace match3
