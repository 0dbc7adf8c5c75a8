// Measuring the canvas drawing pass: a UI drawing context that only counts its calls, so the figure is the
// pass and not a renderer, and the benchmark loop that reports draws and heap allocations per frame.
#pragma once

#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "platform/render/ui_draw.h"

namespace bench {

struct CountingContext final : vt::UIDrawContext {
    long long calls = 0;
    void DrawImage(const vt::ImageDraw&) override { ++calls; }
    void DrawText(std::string_view, const vt::Rect&, const vt::TextStyle&) override { ++calls; }
    void PushClip(const vt::Rect&) override { ++calls; }
    void PopClip() override { ++calls; }
};

// Draws every canvas once per iteration.
inline void MeasureCanvasDraw(benchmark::State& state) {
    CountingContext ctx;
    long long allocations = 0;
    for (auto _ : state) {
        long long before = Allocations();
        vt::UIDrawLayers::DrawAll(ctx);
        allocations += Allocations() - before;
    }
    benchmark::DoNotOptimize(ctx.calls);
    const double frames = static_cast<double>(state.iterations());
    state.counters["draws/frame"] = static_cast<double>(ctx.calls) / frames;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
}

}  // namespace bench
