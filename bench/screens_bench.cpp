// The gameplay screens as the game builds them (HUD, end screens, menus, settings, skin screens) on their
// canvas, with nothing changing: the HUD shown on its own, and the game-over screen shown over it. Reports
// the engine frame and the canvas drawing pass, each with its heap allocations per frame (goal: 0).
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "core/currency_manager.h"
#include "counting_draw_context.h"
#include "end_screens_builder.h"
#include "game_content.h"
#include "hud_builder.h"
#include "items/items_config.h"
#include "menu_builder.h"
#include "options_builder.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/render/ui_draw.h"
#include "platform/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_factory.h"
#include "skin_screens_builder.h"
#include "startup.h"
#include "ui/screens/ui_game_over.h"
#include "ui/screens/ui_game_play.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Screens {
    vt::Engine engine;
    vantrel::UIGamePlay* hud = nullptr;
    vantrel::EndScreens end;

    explicit Screens(bool gameOverShown) {
        vt::Log::SetEchoToStderr(false);
        vt::Screen::SetSize(1280, 720);
        vantrel::AddGameModules(engine, false);
        std::string error;
        if (!vantrel::LoadGameContent(vantrel::ContentDir(), error)) vt::Log::Error(error);
        vt::Scene& scene = engine.scene();
        auto* cam = scene.CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<vt::Camera>()->orthographicSize = 10.0f;
        scene.CreateGameObject("Coins")->AddComponent<vantrel::CurrencyManager>();
        vt::Canvas* canvas = vt::CreateCanvas(scene, "GameCanvas", 0);
        auto* ui = canvas->gameObject()->AddComponent<vantrel::UIManager>();
        hud = vantrel::BuildHud(canvas->transform());
        ui->_UIGamePlay = hud;
        end = vantrel::BuildEndScreens(canvas->transform(), *ui);
        vantrel::BuildMenus(canvas->transform(), *ui, 5);
        vantrel::BuildSkinScreens(canvas->transform(), *ui);
        vantrel::BuildOptionsScreen(canvas->transform(), *ui, nullptr);
        engine.StepFrames(3, kFrame);
        hud->SetVisibility(true);
        hud->SetLevelNumber(12);
        hud->SetNumOfArrows(5);
        hud->ShowButtons(true);
        if (gameOverShown) end.gameOver->SetVisibility(true);
        // The pointer rests on the level, away from every button.
        vt::Input::InjectPointerMove({640, 300});
        engine.StepFrames(30, kFrame);  // entry animations over, buffers grown
    }
};

void BM_ScreensFrame(benchmark::State& state) {
    Screens s(state.range(0) != 0);
    long long allocations = 0;
    for (auto _ : state) {
        long long before = bench::Allocations();
        s.engine.Step(kFrame);
        allocations += bench::Allocations() - before;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ScreensFrame)->ArgName("gameOverShown")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ScreensDraw(benchmark::State& state) {
    Screens s(state.range(0) != 0);
    bench::MeasureCanvasDraw(state);
}
BENCHMARK(BM_ScreensDraw)->ArgName("gameOverShown")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
