// How long a change of room holds a frame up, and how many pictures stay loaded. Every frame is really drawn.
#include <benchmark/benchmark.h>

#include <thread>

#include "bench/clocks.h"
#include "engine/system/window.h"
#include "framework/storage/encrypted_prefs.h"
#include "home/houses/house_service.h"
#include "home/picker/scene_dialog.h"
#include "home/room/room_manager.h"
#include "playtest/session.h"

namespace {

using namespace home;

class DrawnGame {
public:
    DrawnGame() {
        EncryptedPrefs::SetInt("PlotIndex", 1);
        session.Until("UI/LoadingDialog");
        Run(4);
        longest = longestWork = 0;
    }

    // `first` counts as part of the first frame.
    void Run(float seconds, Action first = {}) {
        for (int frame = 0; frame < Truncate(seconds / playtest::Session::FrameTime); ++frame) {
            const double start = bench::RealMillis(), workStart = bench::CpuMillis();
            if (first) std::exchange(first, {})();
            session.RunFrame();
            window.Present(Engine::Get().BuildDrawList());
            longest = std::max(longest, bench::RealMillis() - start);
            longestWork = std::max(longestWork, bench::CpuMillis() - workStart);
            // At the game's own pace, or frames would queue up in the driver and one of them would wait for all.
            const double rest = start + 1000 * playtest::Session::FrameTime - bench::RealMillis();
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(rest));
        }
    }

    // The main thread's own work is the figure to trust on a busy machine.
    void Report(benchmark::State& state) const {
        state.counters["longest frame ms"] = longest;
        state.counters["longest work ms"] = longestWork;
        state.counters["loaded MB"] = static_cast<double>(window.TextureBytes()) / (1 << 20);
    }

private:
    Window window{"Bench", Window::Kind::Offscreen};
    playtest::Session session{{.size = window.PixelSize()}};
    double longest = 0, longestWork = 0;
};

void IdleRoom(benchmark::State& state) {
    DrawnGame game;
    for ([[maybe_unused]] auto round : state) game.Run(3);
    game.Report(state);
}
BENCHMARK(IdleRoom)->Iterations(1)->Unit(benchmark::kMillisecond);

// Shabby rooms are the worst case: they have the most pictures.
void ChangeRoom(benchmark::State& state) {
    DrawnGame game;
    for ([[maybe_unused]] auto round : state) {
        for (const int room : {101, 103, 104, 105, 106, 102}) {
            game.Run(1.2f, [&] { RoomManager::Ins()->ChangeRoom(Services::House->GetRoomInfo(room), true); });
        }
    }
    game.Report(state);
}
BENCHMARK(ChangeRoom)->Iterations(2)->Unit(benchmark::kMillisecond);

void OpenRoomPicker(benchmark::State& state) {
    DrawnGame game;
    for ([[maybe_unused]] auto round : state) game.Run(1.2f, SceneDialog::Show);
    game.Report(state);
}
BENCHMARK(OpenRoomPicker)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
