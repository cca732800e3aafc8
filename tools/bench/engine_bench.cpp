// What a frame costs in our own code, up to the draw list.
#include <benchmark/benchmark.h>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/system/engine.h"
#include "engine/tween/tween.h"

namespace {

using namespace engine;

// A fixed step, so the animation moves equally far per frame however long the frame really takes.
constexpr float FrameTime = 1.0f / 60;

// Both benchmarks create their Engine before they call this. The template is registered first,
// because Instantiate finds it by name.
Object* Make(std::string xml) {
    Assets::AddTemplates("Bench", std::move(xml));
    return Instantiate("Bench");
}

// The scene is built outside the timed loop, so only running the frame and building its draw list
// count.
void TweenedSpritesAndTexts(benchmark::State& state) {
    Engine running({});
    const Object* canvas = Make(R"(
        <Object><CanvasScaler/>
          <Object each="n: 1..1000" size="90"><Image sprite="Item/Item_101"/></Object>
          <Object each="n: 1..50" size="300 60"><Text text="Level {n}" outline=".135"/></Object>
        </Object>)");
    const auto anywhere = [] { return Vec2(Random::Range(-500.0f, 500.0f), Random::Range(-900.0f, 900.0f)); };
    for (Object* child : canvas->Children()) {
        child->SetLocalPosition(anywhere());
        // Endless, so that every object still moves however many frames the library asks for. One
        // leg lasts 1 to 3 seconds, or 60 to 180 frames.
        tween::LocalMove(child, anywhere(), Random::Range(1.0f, 3.0f)).SetLoops(Tween::Endless, LoopType::Yoyo);
    }

    std::size_t mostCalls = 0;
    for ([[maybe_unused]] auto frame : state) {
        running.RunFrame(FrameTime);
        mostCalls = std::max(mostCalls, running.BuildDrawList().Batches().size());
    }
    state.counters["draw calls"] = static_cast<double>(mostCalls);
}
BENCHMARK(TweenedSpritesAndTexts)->Unit(benchmark::kMicrosecond);

// Nothing is tweened here and no draw list is built: this is what 250 buttons with a picture and a
// text cost just by being there.
void IdleFrameWithoutDrawing(benchmark::State& state) {
    Engine running({});
    Make(R"(
        <Object><CanvasScaler/>
          <Object each="n: 1..250" size="90"><Image sprite="Item/Item_101"/><Button/>
            <Object size="90 40"><Text text="{n}"/></Object>
          </Object>
        </Object>)");
    for ([[maybe_unused]] auto frame : state) running.RunFrame(FrameTime);
}
BENCHMARK(IdleFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
