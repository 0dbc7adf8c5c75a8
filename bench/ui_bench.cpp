// The user-interface layer with 200 buttons (each an image with a label) on one canvas and the pointer
// moving across them: the event system's frame on its own, a whole engine frame, and drawing the canvas.
// Each reports the heap allocations per frame, which should be zero.
#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_counter.h"
#include "counting_draw_context.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/render/ui_draw.h"
#include "platform/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_factory.h"

namespace {

constexpr int kColumns = 20;
constexpr int kRows = 10;

struct Scene200 {
    vt::Engine engine;
    vt::UIEventSystem* events = nullptr;
    std::vector<vt::Vector2> path;
    int clicks = 0;

    Scene200() {
        vt::Log::SetEchoToStderr(false);
        vt::Screen::SetSize(1280, 720);
        events = &engine.AddModule<vt::UIEventSystem>();
        vt::Canvas* canvas = vt::CreateCanvas(engine.scene(), "Canvas");
        for (int row = 0; row < kRows; ++row) {
            for (int col = 0; col < kColumns; ++col) {
                vt::Vector2 at{-608.0f + 64.0f * static_cast<float>(col),
                               -288.0f + 64.0f * static_cast<float>(row)};
                vt::Button* b = vt::CreateButton(canvas->transform(), "Button", "7", {56, 56}, at);
                b->onClick.Add([this] { ++clicks; });
            }
        }
        // A zigzag over the whole grid, 7 pixels a frame: the hovered button changes every few frames,
        // and some frames are over the gaps between buttons.
        for (float y = 40; y < 680; y += 64)
            for (float x = 10; x < 1270; x += 7)
                path.push_back({x, y + (static_cast<int>(x) % 2 ? 3.0f : -3.0f)});
        engine.StepFrames(3);
        // Once along the path, so that every buffer has grown to its size.
        for (const vt::Vector2& p : path) Frame(p);
    }

    void Frame(vt::Vector2 p) {
        vt::Input::InjectPointerMove(p);
        vt::Input::BeginFrame();
        events->BeginFrame();
    }
};

void BM_UIEventSystemFrame(benchmark::State& state) {
    Scene200 s;
    size_t i = 0;
    long long allocations = 0;
    for (auto _ : state) {
        const vt::Vector2& p = s.path[i++ % s.path.size()];
        long long before = bench::Allocations();
        s.Frame(p);
        allocations += bench::Allocations() - before;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UIEventSystemFrame);

void BM_EngineFrameWithUI(benchmark::State& state) {
    Scene200 s;
    size_t i = 0;
    long long allocations = 0;
    for (auto _ : state) {
        vt::Input::InjectPointerMove(s.path[i++ % s.path.size()]);
        long long before = bench::Allocations();
        s.engine.Step(1.0f / 60.0f);
        allocations += bench::Allocations() - before;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EngineFrameWithUI);

void BM_UIDrawCanvas(benchmark::State& state) {
    Scene200 s;
    bench::MeasureCanvasDraw(state);
}
BENCHMARK(BM_UIDrawCanvas);

}  // namespace

BENCHMARK_MAIN();
