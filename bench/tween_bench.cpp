// Frame cost of running many tweens, and the heap allocations per frame once they run (expected: none).
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_module.h"

namespace {

// Each object carries two endless tweens, so the number of running tweens stays constant while the
// loop is timed.
void BM_RunningTweens(benchmark::State& state) {
    vt::Log::SetEchoToStderr(false);
    vt::Engine engine;
    engine.AddModule<vt::TweenModule>();
    const int count = static_cast<int>(state.range(0));
    float sink = 0;
    for (int i = 0; i < count; ++i) {
        auto* go = engine.scene().CreateGameObject("T");
        vt::Tween::MoveLocal(go, {5, 2, 0}, 1.0f + 0.01f * i).SetEase(vt::Ease::InOutBack).SetLoopPingPong();
        vt::Tween::Value(go, 0.0f, 1.0f, 0.7f, [&sink](float v) { sink += v; })
            .SetLoops(-1, vt::LoopType::Restart)
            .OnUpdate([&sink] { sink += 1; });
    }
    // These frames run before the allocation count is read, so set-up and first-frame growth stay
    // out of the figure.
    engine.StepFrames(2);
    long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        engine.Step(1.0f / 60.0f);
        ++frames;
    }
    benchmark::DoNotOptimize(sink);
    // The loop counts its own frames, and the fallback to 1 avoids dividing by zero if it never
    // ran.
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames ? frames : 1);
    // Two tweens per object: an argument of 100 reports 200.
    state.counters["tweens"] = 2.0 * count;
}
BENCHMARK(BM_RunningTweens)->Arg(100)->Arg(1000);

// Starting and finishing short tweens: the pool reuses its records once it has grown.
void BM_StartAndFinish(benchmark::State& state) {
    vt::Log::SetEchoToStderr(false);
    vt::Engine engine;
    engine.AddModule<vt::TweenModule>();
    auto* go = engine.scene().CreateGameObject("T");
    for (auto _ : state) {
        // A duration of 0.01 s is shorter than one step of 1/60 s (about 0.0167 s), so each batch
        // of 50 can finish within the two steps that follow.
        for (int i = 0; i < 50; ++i) vt::Tween::ScaleLocal(go, {2, 2, 2}, 0.01f);
        engine.Step(1.0f / 60.0f);
        engine.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_StartAndFinish);

}  // namespace

BENCHMARK_MAIN();
