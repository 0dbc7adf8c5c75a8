// Rendering one frame offscreen at 1280 x 720: 500 sprites from 10 textures, 60 trajectory dots, 2 line
// renderers, 200 particles and 30 text labels, with the renderer SDL picks and with the software one.
// The time columns are the main thread's (the submission); `process_cpu_ms` is the whole process's CPU
// time per frame, the driver's rendering threads included. Mesa's software rasteriser is held to one
// thread (LP_NUM_THREADS, unless already set), so the figure does not depend on the machine's cores.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "alloc_counter.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/render_module.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/render/ui_draw.h"
#include "platform/sdl/sdl_window.h"
#include "platform/time.h"

namespace {

// CPU time of every thread of the process so far.
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BuildScene(vt::Scene& scene) {
    auto* cam = scene.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<vt::Camera>()->orthographicSize = 5;

    const char* names[10] = {"Circle", "Ring",       "Star",        "Coin",  "Heart",
                             "Block",  "Target_Red", "Target_Blue", "Arrow", "Bow"};
    vt::Random::InitState(1);
    for (int i = 0; i < 500; ++i) {
        auto* go = scene.CreateGameObject("Sprite");
        go->transform().SetPosition({vt::Random::Range(-8.5f, 8.5f), vt::Random::Range(-4.5f, 4.5f), 0});
        go->transform().SetEulerAngles({0, 0, vt::Random::Range(0.0f, 360.0f)});
        go->transform().SetLocalScale({0.5f, 0.5f, 1});
        auto* r = go->AddComponent<vt::SpriteRenderer>();
        r->sprite = vt::Sprites::Get(names[i % 10]);
        r->sortingOrder = i % 3;
    }
    for (int i = 0; i < 60; ++i) {
        auto* go = scene.CreateGameObject("Dot");
        float t = static_cast<float>(i) / 60.0f;
        go->transform().SetPosition({-8 + 16 * t, -3 + 6 * t - 5 * t * t, 0});
        go->transform().SetLocalScale({0.6f, 0.6f, 1});
        go->AddComponent<vt::SpriteRenderer>()->sprite = vt::Sprites::Get("Dot");
    }
    for (int l = 0; l < 2; ++l) {
        auto* line = scene.CreateGameObject("Line")->AddComponent<vt::LineRenderer>();
        std::vector<vt::Vector3> pts;
        for (int i = 0; i <= 40; ++i)
            pts.push_back({-8 + 0.4f * static_cast<float>(i),
                           std::sin(static_cast<float>(i) * 0.3f) + static_cast<float>(l) * 2 - 1, 0});
        line->SetPositions(pts);
        line->SetWidth(0.08f);
    }
    auto* fx = scene.CreateGameObject("Particles")->AddComponent<vt::ParticleEffect>();
    fx->emissionRate = 0;
    fx->maxParticles = 200;
    fx->startLifetimeMin = fx->startLifetimeMax = 1e6f;
    fx->startSpeedMin = 0, fx->startSpeedMax = 0;
    fx->radius = 4;
    fx->startSizeMin = 0.1f, fx->startSizeMax = 0.3f;
    fx->Emit(200);
}

void BM_RenderFrame(benchmark::State& state, const char* renderer) {
    vt::SdlWindow::PrepareVideoDriver();
    vt::WindowOptions o;
    o.width = 1280;
    o.height = 720;
    o.vsync = false;
    o.renderer = renderer;
    // The engine first (a new engine resets the screen and the log settings), the window closed after it.
    std::optional<vt::SdlWindow> windowSlot;
    vt::Engine engine;
    vt::Log::SetEchoToStderr(false);
    vt::SdlWindow& window = windowSlot.emplace(o);
    if (!window.isOpen()) {
        state.SkipWithError("no window");
        return;
    }
    auto& render = engine.AddModule<vt::RenderModule>(window.CreateBackend());
    BuildScene(engine.scene());
    std::vector<std::string> labels;
    for (int i = 0; i < 30; ++i) labels.push_back("Label " + std::to_string(i) + ": 1234 points");
    int layer = vt::UIDrawLayers::Add(0, [&labels](vt::UIDrawContext& ui) {
        vt::TextStyle style;
        style.fontSize = 20;
        style.alignment = vt::TextAnchor::MiddleLeft;
        for (int i = 0; i < 30; ++i)
            ui.DrawText(labels[static_cast<size_t>(i)],
                        {20.0f + 420.0f * static_cast<float>(i % 3),
                         40.0f + 22.0f * static_cast<float>(i / 3), 400, 22},
                        style);
    });
    engine.StepFrames(3);  // uploads and caches settle
    const uint64_t before = bench::Allocations();
    int64_t frames = 0;
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) {
        render.RenderFrame();
        ++frames;
    }
    const double cpuSeconds = ProcessCpuSeconds() - cpuBefore;
    const auto& f = render.lastFrame();
    state.counters["draw_calls"] = f.drawCalls;
    state.counters["world_items"] = f.worldItems;
    state.counters["triangles"] = f.triangles;
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames) : 0;
    state.counters["process_cpu_ms"] = frames ? cpuSeconds * 1e3 / static_cast<double>(frames) : 0;
    state.SetLabel(window.rendererName());
    vt::UIDrawLayers::Remove(layer);
}

BENCHMARK_CAPTURE(BM_RenderFrame, default_renderer, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderFrame, software_renderer, "software")->Unit(benchmark::kMillisecond);

// Painting the engine's starter sprite set (scale 1 and 2).
void BM_PaintStarterSet(benchmark::State& state) {
    const float scale = static_cast<float>(state.range(0));
    for (auto _ : state) {
        for (const auto& r : vt::SpriteFactory::StarterRecipes()) {
            auto sprite = vt::SpriteFactory::Make(r, scale);
            sprite->texture->EnsurePainted();
            benchmark::DoNotOptimize(sprite);
        }
    }
}
BENCHMARK(BM_PaintStarterSet)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("LP_NUM_THREADS", "1", 0);  // before the driver starts its threads
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
