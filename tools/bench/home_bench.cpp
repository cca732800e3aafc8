// How long a change of room holds a frame up, how many pictures stay loaded, how many draw calls the home screen
// takes, and whether many changes leave memory behind. Every frame is really drawn.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <thread>

#include "bench/clocks.h"
#include "bench/memory.h"
#include "client/core/defines.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/system/window.h"
#include "framework/storage/encrypted_prefs.h"
#include "home/cat_figure/cat_action.h"
#include "home/cats/cat_service.h"
#include "home/houses/house_service.h"
#include "home/picker/scene_dialog.h"
#include "home/room/room_manager.h"
#include "playtest/campaign.h"
#include "playtest/session.h"

namespace {

using namespace home;

using Start = void (*)(playtest::Session&);

void FirstRoom(playtest::Session& session) {
    EncryptedPrefs::SetInt("PlotIndex", 1);
    session.Until("UI/LoadingDialog");
}

// By then every button of the home screen is there.
void LateCampaign(playtest::Session& session) {
    playtest::Campaign(session, 40);
}

// What no player has yet at level 40: every cat, outfit and toy in the kitchen, furnished, with litter about.
constexpr std::pair<std::string_view, std::string_view> Crowd[] = {
    {"Cat_102", R"({"IsFirstBedRoomUnlock":true,"InRoom":103,"InHouse":101,"Hunger":10})"},
    {"Cat_103", R"({"IsFirstBedRoomUnlock":true,"InRoom":103,"InHouse":101})"},
    {"Cat_104", R"({"IsFirstBedRoomUnlock":true,"InRoom":103,"InHouse":101,"Clean":10})"},
    {"Cat_108", R"({"IsFirstBedRoomUnlock":true,"InRoom":103,"InHouse":101})"},
    {"CatDecorateInfo",
     R"({"101":{"IsFirstBedRoomUnlock":true,"AtCat":102},"106":{"IsFirstBedRoomUnlock":true,"AtCat":102},)"
     R"("102":{"IsFirstBedRoomUnlock":true,"AtCat":103},"107":{"IsFirstBedRoomUnlock":true,"AtCat":103},)"
     R"("103":{"IsFirstBedRoomUnlock":true,"AtCat":104},"108":{"IsFirstBedRoomUnlock":true,"AtCat":104},)"
     R"("104":{"IsFirstBedRoomUnlock":true,"AtCat":108}})"},
    {"FreeDecorate_101", R"({"IsOwn":true,"InRoom":103,"X":-3,"Y":-3.5})"},
    {"FreeDecorate_102", R"({"IsOwn":true,"InRoom":103,"X":-1.5,"Y":-3.4})"},
    {"FreeDecorate_201", R"({"IsOwn":true,"InRoom":103,"X":0,"Y":-3.6})"},
    {"FreeDecorate_202", R"({"IsOwn":true,"InRoom":103,"X":1.5,"Y":-3.3})"},
    {"FreeDecorate_203", R"({"IsOwn":true,"InRoom":103,"X":3,"Y":-3.5})"},
    {"FreeDecorate_204", R"({"IsOwn":true,"InRoom":103,"X":-3.2,"Y":-5})"},
    {"FreeDecorate_205", R"({"IsOwn":true,"InRoom":103,"X":-1.6,"Y":-4.8})"},
    {"FreeDecorate_206", R"({"IsOwn":true,"InRoom":103,"X":0.2,"Y":-5.1})"},
    {"FreeDecorate_207", R"({"IsOwn":true,"InRoom":103,"X":1.7,"Y":-4.9})"},
    {"FreeDecorate_208", R"({"IsOwn":true,"InRoom":103,"X":3.1,"Y":-5.2})"},
    {"FreeDecorate_209", R"({"IsOwn":true,"InRoom":103,"X":-2.4,"Y":-5.9})"},
    {"FreeDecorate_210", R"({"IsOwn":true,"InRoom":103,"X":2.4,"Y":-5.8})"},
    {"CatShitInfo", R"([{"x":-3.5,"y":-5.9},{"x":0.8,"y":-4.2},{"x":3.4,"y":-4.4}])"},
    {"FixedDecorate_321", R"({"UsingIndex":1,"IsFirstBedRoomUnlock":true,"0":true,"1":true})"},
    {"FixedDecorate_322", R"({"UsingIndex":2,"IsFirstBedRoomUnlock":true,"0":true,"1":true,"2":true})"},
    {"FixedDecorate_323", R"({"UsingIndex":1,"IsFirstBedRoomUnlock":true,"0":true,"1":true})"},
    {"FixedDecorate_324", R"({"UsingIndex":0,"IsFirstBedRoomUnlock":true,"0":true})"},
    {"FixedDecorate_325", R"({"UsingIndex":1,"IsFirstBedRoomUnlock":true,"0":true,"1":true})"},
    {"FixedDecorate_326", R"({"UsingIndex":2,"IsFirstBedRoomUnlock":true,"0":true,"1":true,"2":true})"},
};

void CrowdedKitchen(playtest::Session& session) {
    LateCampaign(session);
    session.Quit();
    session.Restart();
    EncryptedPrefs::SetInt(client::Defines::CurrentRoomId, 103);
    for (const auto& [key, value] : Crowd) EncryptedPrefs::SetString(key, value);
    LateCampaign(session);
}

class DrawnGame {
public:
    // Without drawing, what is left is the game's own memory, apart from the graphics driver's.
    explicit DrawnGame(Start start = FirstRoom, bool drawn = true) : draws(drawn) {
        start(session);
        Run(4);
        longest = longestWork = 0;
        mostCalls = 0;
    }

    // `first` counts as part of the first frame.
    void Run(float seconds, Action first = {}) {
        for (int frame = 0; frame < Truncate(seconds / playtest::Session::FrameTime); ++frame) {
            const double start = bench::RealMillis(), workStart = bench::CpuMillis();
            if (first) std::exchange(first, {})();
            session.RunFrame();
            if (draws) {
                const DrawList& list = Engine::Get().BuildDrawList();
                window.Present(list);
                mostCalls = std::max(mostCalls, list.Batches().size());
            }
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
        state.counters["loaded MB"] = PictureMiB();
        state.counters["draw calls"] = static_cast<double>(mostCalls);
    }

    double PictureMiB() const { return static_cast<double>(window.TextureBytes()) / bench::BytesPerMiB; }

private:
    bool draws;
    Window window{"Bench", Window::Kind::Offscreen};
    playtest::Session session{{.size = window.PixelSize()}};
    double longest = 0, longestWork = 0;
    std::size_t mostCalls = 0;
};

void IdleRoom(benchmark::State& state) {
    DrawnGame game;
    for ([[maybe_unused]] auto round : state) game.Run(3);
    game.Report(state);
}
BENCHMARK(IdleRoom)->Iterations(1)->Unit(benchmark::kMillisecond);

// Long enough for the cats to walk, pose and ask for things.
void LateHome(benchmark::State& state, Start start) {
    DrawnGame game(start);
    for ([[maybe_unused]] auto round : state) game.Run(30);
    game.Report(state);
}
BENCHMARK_CAPTURE(LateHome, AsPlayed, LateCampaign)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LateHome, Crowded, CrowdedKitchen)->Iterations(1)->Unit(benchmark::kMillisecond);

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

// Rooms of both houses in a random order, some behind the loading screen and some not, with cats sent to their toys
// and the next change often coming before the last one's templates have arrived. Measured after each hundred, once
// the view has settled in one room. Drawn (1) or not (0).
void TwoHundredRoomsAtRandom(benchmark::State& state) {
    // As the game itself has it.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    DrawnGame game(FirstRoom, state.range(0) != 0);
    for (const int cat : {102, 103}) Services::Cat->UnlockCat(cat);
    for (const auto& [room, toy] : {std::pair{101, 101}, {102, 102}, {103, 201}, {104, 202}, {105, 203}, {106, 204}}) {
        game.Run(0.2f, [room] { RoomManager::Ins()->ChangeRoom(Services::House->GetRoomInfo(room), false); });
        FreeDecorate& record = Services::House->GetFreeDecorate(toy);
        record.UnlockByGift();
        record.SetPosition({0, -4});
        record.UseDecorate();
    }
    const auto settle = [&](const std::string& when) {
        game.Run(0.1f, [] { RoomManager::Ins()->ChangeRoom(Services::House->GetRoomInfo(102), false); });
        game.Run(3);
        state.counters["RSS MiB " + when] = bench::ResidentMiB();
        state.counters["heap MiB " + when] = bench::HeapMiB();
        state.counters["pictures MiB " + when] = game.PictureMiB();
    };
    for ([[maybe_unused]] auto round : state) {
        settle("at 0");
        RandomSource dice(7);
        for (int change = 1; change <= 200; ++change) {
            const int room = dice.Range(101, 107);
            const bool async = dice.Range(0, 2) == 0;
            game.Run(static_cast<float>(dice.Range(1, 30)) / 60, [room, async] {
                RoomManager::Ins()->ChangeRoom(Services::House->GetRoomInfo(room), async);
                if (!RoomManager::ShownRoom()) return;
                for (CatAction* cat : RoomManager::ShownRoom()->GetObject()->GetAllInChildren<CatAction>()) {
                    cat->ResetState(true);
                    cat->CatMoveToFreeDecorate();
                }
            });
            if (change % 100 == 0) settle(fmt::format("at {}", change));
        }
    }
    game.Report(state);
}
BENCHMARK(TwoHundredRoomsAtRandom)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
