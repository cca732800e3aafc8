// How long a change of room holds a frame up, and how many pictures stay loaded. Every frame is really drawn.
#include <benchmark/benchmark.h>

#include <chrono>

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
        Run(4);
    }

    // The longest frame, in milliseconds; `first` counts as part of the first.
    double Run(
        float seconds, const Action& first = [] {}) {
        using Clock = std::chrono::steady_clock;
        std::chrono::duration<double, std::milli> longest{};
        Clock::time_point start = Clock::now();
        first();
        for (int frame = 0; frame < Truncate(seconds / playtest::Session::FrameTime); ++frame) {
            session.RunFrame();
            window.Present(Engine::Get().BuildDrawList());
            const Clock::time_point now = Clock::now();
            longest = std::max<decltype(longest)>(longest, now - std::exchange(start, now));
        }
        return longest.count();
    }

    double LoadedMegabytes() const { return static_cast<double>(window.TextureBytes()) / (1 << 20); }

private:
    Window window{"Bench", Window::Kind::Offscreen};
    playtest::Session session{{.size = window.PixelSize()}};
};

// Shabby rooms are the worst case: they have the most pictures.
void ChangeRoom(benchmark::State& state) {
    DrawnGame game;
    state.counters["idle frame ms"] = game.Run(0.5f);
    std::vector<double> longest;
    double mostLoaded = 0;
    for ([[maybe_unused]] auto round : state) {
        for (const int room : {101, 103, 104, 105, 106, 102}) {
            longest.push_back(
                game.Run(1.2f, [&] { RoomManager::Ins()->ChangeRoom(Services::House->GetRoomInfo(room), true); }));
            mostLoaded = std::max(mostLoaded, game.LoadedMegabytes());
        }
    }
    std::ranges::sort(longest);
    state.counters["usual longest frame ms"] = longest[longest.size() / 2];
    state.counters["longest frame ms"] = longest.back();
    state.counters["loaded MB"] = mostLoaded;
}
BENCHMARK(ChangeRoom)->Iterations(3)->Unit(benchmark::kMillisecond);

void OpenRoomPicker(benchmark::State& state) {
    DrawnGame game;
    for ([[maybe_unused]] auto round : state) state.counters["longest frame ms"] = game.Run(1.2f, SceneDialog::Show);
    state.counters["loaded MB"] = game.LoadedMegabytes();
}
BENCHMARK(OpenRoomPicker)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
