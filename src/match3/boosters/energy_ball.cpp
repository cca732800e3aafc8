/*
 * Counts charges up to a target and spends them all on clearing one random colour. A tap changes
 * nothing unless the ball is ready and the board accepts a move.
 */
#include "match3/boosters/energy_ball.h"

#include "engine/assets/type.h"
#include "engine/ui/image.h"
#include "match3/board/board.h"

namespace match3 {

void EnergyBall::Describe(Type<EnergyBall>& type) {
    type.Field("maskImg", &EnergyBall::maskImg);
    type.Field("lightObj", &EnergyBall::lightObj);
    type.Field("luck", &EnergyBall::luck);
    type.Handler("OnBtnClick", &EnergyBall::OnBtnClick);
}

void EnergyBall::AddEnergy() {
    ++curCount;
    SetMaskByCount();
}

bool EnergyBall::IsReady() const {
    return curCount >= FullEnergyTarget && !luck->IsActiveSelf();
}

void EnergyBall::OnBtnClick() {
    Board& board = *Board::Ins();
    if (!IsReady() || !board.CheckCanOperate()) return;
    curCount = 0;
    SetMaskByCount();
    board.DestroySameColorList(board.levelLoader.RandomColor(), false);
}

void EnergyBall::SetMaskByCount() {
    lightObj->SetActive(curCount >= FullEnergyTarget);
    // The previous tween is stopped so that two do not drive the same fill.
    fill.Kill();
    // With 30 of 120 charges the mask covers 0.75. Charges beyond the target would make this
    // negative, hence the clamp.
    fill = tween::Fill(maskImg, Clamp01(1 - static_cast<float>(curCount) / FullEnergyTarget), 0.2f);
}

}  // namespace match3
