// The whole game, played from its beginning: what its frames cost, and whether its memory grows.
#include <benchmark/benchmark.h>

#include "bench/clocks.h"
#include "bench/memory.h"
#include "engine/render/draw_list.h"
#include "playtest/campaign.h"
#include "playtest/view.h"

namespace {

using namespace engine;
using namespace playtest;

constexpr IVec2 WindowSize{608, 1080};

// Collects the frames of one kind of screen, for a summary at the end.
struct Frames {
    std::vector<double> millis;
    std::size_t mostCalls = 0;

    void Add(double cost, std::size_t calls) {
        millis.push_back(cost);
        mostCalls = std::max(mostCalls, calls);
    }

    void Report(benchmark::State& state, const std::string& name) {
        // Sorting loses the order of the frames, so this comes after the last Add. Of 1000 frames,
        // index 990 is taken, leaving the nine slowest above it. With no frames at all, at()
        // throws.
        std::ranges::sort(millis);
        state.counters[name + " p99 ms"] = millis.at(millis.size() * 99 / 100);
        state.counters[name + " calls"] = static_cast<double>(mostCalls);
    }
};

// Up to the draw list. The label names the screen that took longest to open.
void FramesOfThirtyLevels(benchmark::State& state) {
    Frames home, level;
    std::vector<std::string> screens;
    double worstOpening = 0;
    // Called around each frame, so it has to run the frame itself. The clock stops before the
    // screens are looked up, which keeps that search out of the cost.
    const auto measure = [&](const Action& runFrame) {
        const double start = bench::CpuMillis();
        runFrame();
        const std::size_t calls = Engine::Get().BuildDrawList().Batches().size();
        const double cost = bench::CpuMillis() - start;

        // Now `screens` holds this frame's list and `before` the last one's. Going from one screen
        // to two is an opening; the first screens after an empty list are not.
        const std::vector<std::string> before = std::exchange(screens, OpenScreens());
        // Only frames with this screen alone count, so one with a dialog on top goes to neither
        // group.
        if (screens == std::vector<std::string>{"UI/MainBoard"}) home.Add(cost, calls);
        if (screens == std::vector<std::string>{"UI/GameBoard"}) level.Add(cost, calls);
        if (!before.empty() && screens.size() > before.size() && cost > worstOpening) {
            worstOpening = cost;
            state.SetLabel(screens.back());
        }
    };
    for ([[maybe_unused]] auto run : state) {
        Session session({.size = WindowSize, .aroundFrame = measure});
        Campaign(session, 31);
    }
    home.Report(state, "home");
    level.Report(state, "level");
    state.counters["worst opening ms"] = worstOpening;
}
BENCHMARK(FramesOfThirtyLevels)->Iterations(1)->Unit(benchmark::kSecond);

void HeapOverAHundredLevels(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        Session session({.size = WindowSize});
        // One session plays on through all three stops, fifty levels apart, so growth shows as a
        // rising figure. The log is dropped before each reading, or it would count as growth.
        for (const int level : {41, 91, 141}) {
            Campaign(session, level);
            session.ForgetLog();
            // Padded to three digits, so that the counters, sorted by name, stay in order: 041,
            // 091, 141.
            state.counters[fmt::format("MiB at {:03}", level)] = bench::HeapMiB();
        }
    }
}
BENCHMARK(HeapOverAHundredLevels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
