// The board's two budgets: how fast a level plays without drawing, and what its busiest frame costs.
#include <benchmark/benchmark.h>

#include "bench/clocks.h"
#include "engine/render/draw_list.h"
#include "framework/storage/encrypted_prefs.h"
#include "match3/page/game_board.h"
#include "match3/pieces/item.h"
#include "playtest/bot/bare_board.h"
#include "playtest/session.h"

namespace {

using namespace match3;

// Includes building the board and the bot's thinking. The aim is 500 times real time.
void LevelWithoutDrawing(benchmark::State& state) {
    const playtest::BareEngine running;
    const LevelLoader level(static_cast<int>(state.range(0)));
    double gameSeconds = 0;
    std::uint64_t seed = 0;
    for ([[maybe_unused]] auto game : state) gameSeconds += playtest::PlayLevel(level, ++seed).seconds;
    state.counters["game seconds"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(LevelWithoutDrawing)->Arg(10)->Arg(30)->Arg(40)->Unit(benchmark::kMillisecond);

// Four of its five colours are wanted, so most of the board flies to the targets.
LevelLoader TwoRainbowsLevel() {
    LevelLoader level;
    level.Level = 50;
    level.Row = level.Column = 9;
    level.Moves = 10;
    level.TileLayerData.assign(81, TileType::LightTile);
    level.ItemLayerData.assign(81, ItemType::CookieRandom);
    level.ItemLayerData[40] = level.ItemLayerData[41] = ItemType::CookieRainbow;
    for (int color = 1; color <= 5; ++color) {
        level.UsingCookies.push_back(kind::Cookie(color));
        level.UsingColors.push_back(color);
        level.CookieWeight.push_back(1);
        if (color <= 4) level.LevelTargets.push_back({TargetType::Cookie, 99, color});
    }
    return level;
}

// In the whole game, just started, so that every effect is made for the first time. The aims are 2 ms and 30 calls.
void TwoRainbows(benchmark::State& state) {
    double worstMillis = 0;
    std::size_t mostCalls = 0;
    std::uint64_t seed = 0;
    for ([[maybe_unused]] auto run : state) {
        playtest::Session session({.seed = ++seed});
        const auto runFrame = [&] {
            session.RunFrame();
            return Engine::Get().BuildDrawList().Batches().size();
        };
        EncryptedPrefs::SetInt("PlotIndex", 1);
        session.Until("UI/MainBoard");
        GameBoard::Show(TwoRainbowsLevel());
        Board& board = *Board::Ins();
        while (!board.CheckCanOperate() || board.flyingItems > 0) runFrame();

        board.GetNode(4, 4)->item->TrySwap(SwapDirection::Right);
        while (board.lockSwap) {
            const double start = bench::CpuMillis();
            mostCalls = std::max(mostCalls, runFrame());
            worstMillis = std::max(worstMillis, bench::CpuMillis() - start);
        }
    }
    state.counters["worst frame ms"] = worstMillis;
    state.counters["draw calls"] = static_cast<double>(mostCalls);
}
BENCHMARK(TwoRainbows)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
