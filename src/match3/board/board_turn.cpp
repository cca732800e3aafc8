// The turn cycle that follows every move, and the two ways in which a level ends.
#include "framework/common/utils.h"
#include "match3/board/board.h"
#include "match3/board/configure.h"
#include "match3/effects/game_audio_controller.h"
#include "match3/level/player_record.h"
#include "match3/pieces/item.h"

namespace match3 {
namespace {

constexpr float PollInterval = 0.1f;
constexpr int FewMoves = 5;
constexpr float CrawlSeconds = 0.4f, MagicSeconds = 0.5f;
constexpr float WinPause = 0.5f, LosePause = 0.8f;

}  // namespace

void Board::OnTargetDialogClose() {
    BeginGame();
    SetGameProp();
}

void Board::SetGameProp() {
    Start(CheckHint());
    SetStartProps();
}

void Board::SpendMove() {
    --moveLeft;
    host->DecreaseMoves(false);
}

void Board::FindMatches() {
    // The flag is read and set in one step, so a call made while a turn is still running starts
    // nothing. DestroyMatches clears it on its last lines, once the hazards are over.
    if (!std::exchange(isMatching, true)) Start(DestroyMatches());
}

// A win check runs as a routine of its own, since it stops this one when the level is won.
Routine Board::DestroyMatches() {
    co_await ClearBoardMatches();
    co_await Start(CheckWin());

    // With no moves left, moves still in flight decide the outcome. moveLeft is read again after
    // the wait, so a count raised in the meantime keeps the level going instead of opening the
    // revival dialog.
    if (moveLeft <= 0 && flyingMoves > 0) co_await WaitForZero(flyingMoves);
    if (moveLeft == FewMoves) host->OnFewMovesLeft();
    if (moveLeft > 0) {
        co_await RunHazards();
    } else {
        state = GameState::OpeningPopup;
        GameAudioController::PopupLoseAudio();
        Start(ShowRevivalDialog());
    }

    if (dropTime >= Configure::EncouragingPopup) host->ShowInspiringText(dropTime);
    isMatching = lockSwap = false;
    host->ShowHelpStep();
}

Routine Board::RunHazards() {
    if (MoveGingerbread()) co_await ResolveHazard(CrawlSeconds);
    if (GenerateGingerbread()) co_await EndOfFrame();
    if (DoPestEatAction()) co_await ResolveHazard(CrawlSeconds);
    if (GeneratePest()) co_await EndOfFrame();
    // Pollution spreads only on a turn in which the flag was not set.
    if (!isPollutionExploreThisTime) {
        GeneratePollution();
        co_await EndOfFrame();
    }
    if (!magicBoxList.empty()) {
        GenerateSomeSameColorCookie();
        co_await ResolveHazard(MagicSeconds);
    }
}

Routine Board::ResolveHazard(float seconds) {
    co_await Seconds(seconds);
    co_await ClearBoardMatches();
    co_await Start(CheckWin());
}

// The first pass runs even without a line: the move may have been a blast.
Routine Board::ClearBoardMatches() {
    // The break skips the increment, so dropTime counts the passes that led to another one. A move
    // whose drop forms one new line adds 1. Passes run for the hazards add to the same count,
    // which decides on the praise.
    for (;; ++dropTime) {
        const std::vector<Items> groups = GetMatches();
        if (!groups.empty() && Utils::GetRandom(player::CombineRewardRate()))
            host->CombineReward(groups[0][0]->Position(), static_cast<int>(groups.size()));
        DestroyGroups(groups);
        co_await WaitForHits();
        Drop();
        co_await WaitForZero(droppingItems);
        // CollectCollectible is reached only when no line is left, because of the short circuit.
        // If it takes something, another pass has to fill the gap.
        if (GetMatches().empty() && !CollectCollectible()) break;
    }
}

// Hits start sweeps and sweeps deal hits, so both have to be over at the same moment.
Routine Board::WaitForHits() {
    const auto isBusy = [this] { return destroyingItems > 0 || runningSweeps > 0; };
    do {
        while (isBusy()) co_await Seconds(PollInterval);
        co_await EndOfFrame();
    } while (isBusy());
}

// The counter is taken by reference because it changes while the routine is suspended; a copy
// would keep its first value and the loop would not end.
Routine Board::WaitForZero(const int& counter) {
    while (counter > 0) co_await Seconds(PollInterval);
    co_await EndOfFrame();
}

bool Board::IsLevelCompleted() const {
    // A level with an empty target list counts as completed.
    return std::ranges::none_of(targetLefts, [](int left) { return left > 0; });
}

Routine Board::CheckWin() {
    co_await WaitForZero(flyingItems);
    if (!IsLevelCompleted()) co_return;
    // DestroyMatches is waiting for this check, so stopping it also skips the remaining hazards
    // and the losing branch. PreWinAutoPlay has to be started after the stop, or it would be
    // stopped as well.
    StopAllRoutines();
    Start(PreWinAutoPlay());
}

Routine Board::PreWinAutoPlay() {
    HideHint();
    state = GameState::PreWinAutoPlaying;
    co_await Seconds(WinPause);
    state = GameState::OpeningPopup;
    ShowWinPopup();
}

void Board::ShowWinPopup() {
    GameAudioController::PopupWinAudio();
    player::RecordWin(levelLoader.Level);
    host->ShowCelebrateDialog();
}

Routine Board::ShowRevivalDialog() {
    // The first loss offers a revival and later ones go straight to the lose dialog.
    // ShowLoseDialog has its own pause, so each path waits LosePause once.
    if (std::exchange(hasRevival, true)) {
        co_await ShowLoseDialog();
    } else {
        co_await Seconds(LosePause);
        host->ShowRevivalDialog();
    }
}

Routine Board::ShowLoseDialog() {
    co_await Seconds(LosePause);
    host->ShowLoseDialog();
}

}  // namespace match3
