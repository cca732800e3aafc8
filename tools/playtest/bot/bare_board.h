// A real board with no page, no player and no drawing, for tests, benchmarks and the tuning of levels.
//
//     BareEngine engine;
//     const LevelResult result = PlayLevel(match3::LevelLoader(12), seed);
#pragma once

#include <span>

#include "engine/system/engine.h"
#include "match3/board/board.h"
#include "playtest/bot/move.h"

namespace playtest {

// An engine that knows the board's components and has nothing in its scene. A process can have one at a time.
class BareEngine : public engine::Engine {
public:
    BareEngine();
};

// Stands in for the page, and keeps the figures that the page would show. It needs a running engine.
class BareBoard : public match3::BoardHost {
public:
    enum class Dialog { None, Celebrate, Revival, Lose };

    // The level begins at once.
    explicit BareBoard(match3::LevelLoader level, std::vector<match3::StartProp> startProps = {});
    BareBoard(const BareBoard&) = delete;
    BareBoard& operator=(const BareBoard&) = delete;
    ~BareBoard() override;

    match3::Board& operator*() const { return *board; }
    match3::Board* operator->() const { return board; }

    // These only begin something; Settle plays it out.
    void Make(const Move& move);
    // False when the ball is not full.
    bool UseEnergyBall();
    void Revive();

    // Runs frames until the board takes input or a dialog is open. Throws when it hangs.
    void Settle();
    // Idles until the board has reshuffled itself or given up.
    void WaitForReshuffle();

    Dialog dialog = Dialog::None;
    int shownMoves = 0, movesMade = 0, energy = 0, regenerations = 0;
    std::vector<int> shownTargets;

private:
    void DecreaseMoves(bool effect) override;
    void SetAddMoves(int count) override { shownMoves += count; }
    void UpdateTargetAmount(int index) override { --shownTargets[index]; }
    void AddEnergyToBall() override { ++energy; }
    void ShowSpecialTextByType(match3::SpecialTextType text) override;
    void ShowCelebrateDialog() override { dialog = Dialog::Celebrate; }
    void ShowRevivalDialog() override { dialog = Dialog::Revival; }
    void ShowLoseDialog() override { dialog = Dialog::Lose; }

    engine::Ref<match3::Board> board;
};

struct LevelResult {
    bool won = false;
    int movesMade = 0;
    // Above 0 in a lost level only when it ran out of possible moves.
    int movesLeft = 0;
    std::vector<int> targetLefts;
    // Of game time.
    double seconds = 0;
    // How often the board was dealt afresh for want of a move.
    int regenerations = 0;
    std::vector<Move> moves;
};

// The bot plays the level once, with the energy ball but without boosters or a revival. The same seed gives the same
// game.
LevelResult PlayLevel(const match3::LevelLoader& level, std::uint64_t seed);
// Makes the moves of an earlier game with that seed. Throws when they no longer fit the board.
LevelResult ReplayLevel(const match3::LevelLoader& level, std::uint64_t seed, std::span<const Move> moves);

}  // namespace playtest
