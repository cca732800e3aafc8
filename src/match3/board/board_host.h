// All that a board tells or asks the page around it. The defaults do nothing, so a board plays without any page.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "match3/board/swap_direction.h"

namespace match3 {

enum class SpecialTextType { Great, Amazing, Excellent, Plus5Moves, NoMatch };

class BoardHost {
public:
    virtual ~BoardHost() = default;

    // ---- Moves and targets. Positions are in the world.
    virtual void DecreaseMoves(bool /*effect*/) {}
    virtual void SetAddMoves(int /*count*/) {}
    virtual engine::Vec2 MovesPosition() const { return {}; }
    virtual engine::Vec2 TargetPosition(int /*index*/) const { return {}; }
    // One collected piece has landed on that target.
    virtual void UpdateTargetAmount(int /*index*/) {}
    // A turn has left exactly five moves.
    virtual void OnFewMovesLeft() {}

    // ---- Rewards and texts
    // Once for each destroyed piece, from the level at which the player has the ball.
    virtual void AddEnergyToBall() {}
    // The chance of a combo reward has been drawn already.
    virtual void CombineReward(engine::Vec2 /*position*/, int /*groups*/) {}
    virtual void ShowInspiringText(int /*dropTime*/) {}
    virtual void ShowSpecialTextByType(SpecialTextType) {}
    // The page translates it: a board has no language.
    virtual void ShowTip(std::string_view /*textKey*/) {}

    // ---- Boosters
    // The armed booster has been used and paid for.
    virtual void HidePropMask() {}
    virtual void OnRefreshEnded() {}

    // ---- Tutorial
    virtual void HideHelp() {}
    // At the end of every turn, with input unlocked again.
    virtual void ShowHelpStep() {}
    // The only way in which the piece on that cell may be dragged; nothing when it moves freely.
    virtual std::optional<SwapDirection> CheckItemLimitMoveInGame(int /*nodeIndex*/) const { return std::nullopt; }

    // ---- The level's end. The board has played the sound, waited, and recorded a win.
    virtual void ShowCelebrateDialog() {}
    virtual void ShowRevivalDialog() {}
    virtual void ShowLoseDialog() {}
};

}  // namespace match3
