// The page on which a level is played: it makes the board, and carries everything around it.
#pragma once

#include <vector>

#include "economy/inventory/item.h"
#include "framework/ui/stack/ui_behaviour.h"
#include "match3/board/board_host.h"
#include "match3/boosters/booster_type.h"
#include "match3/level/level_loader.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace match3 {

using namespace framework;

class Board;
class EnergyBall;
class RefreshBtn;
class UITarget;
class UsePropMask;

class GameBoard : public SingleUiBehaviour<GameBoard>, public BoardHost {
public:
    // The cat head's triggers.
    static constexpr const char* Jump = "Jump";
    static constexpr const char* Down = "Down";

    static void Describe(Type<GameBoard>& type);
    // The level must be playable.
    static void Show(LevelLoader loader, std::vector<StartProp> startItems = {});

    void OnUIClose() override;

    // ---- Moves and targets
    int Moves() const { return moves; }
    const UITarget& Targets() const { return *uiTarget; }
    void DecreaseMoves(bool effect) override;
    void SetAddMoves(int count) override;
    Vec2 MovesPosition() const override;
    Vec2 TargetPosition(int index) const override;
    void UpdateTargetAmount(int index) override;
    void OnFewMovesLeft() override;

    // ---- Boosters
    void ShowPropMask(economy::ItemType itemType);
    void HidePropMask() override;
    void AddEnergyToBall() override;
    void OnRefreshEnded() override { isInCold = false; }

    // ---- Praise and coins (game_board_cheer.cpp)
    void DoCatTween(const std::string& trigger);
    void ShowInspiringText(int dropTime) override;
    void ShowSpecialTextByType(SpecialTextType textType) override;
    void ShowTip(std::string_view textKey) override;
    void CombineReward(Vec2 position, int groups) override;

    // ---- Tutorial (game_board_help.cpp)
    // Starts play, with the level's tutorial if that is due.
    void CheckShowHelp();
    // Replaces the step that is showing with the next one.
    void ShowHelpStep() override;
    void HideHelp() override;
    bool IsHelpShown() const { return helpObj; }
    std::optional<SwapDirection> CheckItemLimitMoveInGame(int nodeIndex) const override;

    // ---- The level's end
    void ShowCelebrateDialog() override;
    void ShowRevivalDialog() override;
    void ShowLoseDialog() override;

private:
    void OnUIShowArgs(const LevelLoader& loader, const std::vector<StartProp>& startItems);
    void OnApplicationPause(bool paused) override;
    void ShowTargetDialog();
    void SetMoves(int count);
    Routine Praise(SpecialTextType textType);

    void OnRefreshBoardClick();
    void OnSavingPotClick();
    void OnPauseBtnClick();

    Ref<UITarget> uiTarget;
    Ref<Text> levelText, movesText;
    // The treats that are eaten up as the moves go.
    std::vector<Ref<Object>> foodObjs;
    Ref<Animator> catHeadAnimator;
    Ref<Image> curHeadImg;
    Ref<Object> specialTextPos, savingPot;
    Ref<EnergyBall> energyBall;
    Ref<UsePropMask> usePropMask;
    Ref<RefreshBtn> refreshBtn;

    Ref<Board> board;
    int moves = 0;
    // A shuffle is running.
    bool isInCold = false;
    RoutineHandle inspiringPopup;

    bool isShowHelp = false;
    int helpStep = 0;
    Ref<Object> helpObj;
};

}  // namespace match3
