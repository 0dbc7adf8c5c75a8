// How the loaders grow with their input: each case runs at several sizes and reports its fitted
// complexity, which should be O(N) (a quadratic path shows as O(N^2) and times growing fourfold per
// doubling).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "effects/asset_bundle.h"
#include "game_content.h"
#include "platform/content/content.h"
#include "platform/content/engine_components.h"
#include "platform/engine.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "startup.h"

namespace {

namespace fs = std::filesystem;

// A scratch directory, in memory where the machine has one so that syncing the file costs little.
fs::path ScratchDir(const std::string& name) {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path dir = base / ("vantrel-bench-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A preference file of n keys, as the game writes it.
void WritePrefs(const fs::path& dir, int n) {
    vt::Prefs::Open(dir);
    vt::Prefs::Close();
    std::string text = "{";
    for (int i = 0; i < n; ++i) {
        if (i > 0) text += ',';
        text += "\"Level_" + std::to_string(i) + "_Score\":{\"int\":" + std::to_string(i) + "}";
    }
    text += "}";
    std::ofstream(dir / "prefs.json") << text;
}

// Opening a store of N keys (reading and checking prefs.json).
void BM_PrefsOpen(benchmark::State& state) {
    vt::Log::SetEchoToStderr(false);
    const int n = static_cast<int>(state.range(0));
    const fs::path dir = ScratchDir("prefs-open");
    WritePrefs(dir, n);
    for (auto _ : state) {
        vt::Prefs::Open(dir);
        benchmark::DoNotOptimize(vt::Prefs::HasKey("Level_0_Score"));
    }
    vt::Prefs::Close();
    fs::remove_all(dir);
    state.SetComplexityN(n);
}
BENCHMARK(BM_PrefsOpen)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// One change to a store of N keys: the whole file is written again.
void BM_PrefsSave(benchmark::State& state) {
    vt::Log::SetEchoToStderr(false);
    const int n = static_cast<int>(state.range(0));
    const fs::path dir = ScratchDir("prefs-save");
    WritePrefs(dir, n);
    vt::Prefs::Open(dir);
    int value = 0;
    for (auto _ : state) vt::Prefs::SetInt("Level_0_Score", ++value);
    vt::Prefs::Close();
    fs::remove_all(dir);
    state.SetComplexityN(n);
}
BENCHMARK(BM_PrefsSave)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Opening a bundle of N small entries (its table is checked for repeated names as it is read).
void BM_BundleOpen(benchmark::State& state) {
    vt::Log::SetEchoToStderr(false);
    const int n = static_cast<int>(state.range(0));
    vantrel::AssetBundleWriter writer;
    for (int i = 0; i < n; ++i)
        writer.Add("asset_" + std::to_string(i), vantrel::AssetKind::Object, std::vector<uint8_t>{'{', '}'});
    const std::vector<uint8_t> bytes = writer.Bytes();
    for (auto _ : state) {
        std::string error;
        auto bundle = vantrel::AssetBundle::FromBytes(bytes, "bench", error);
        benchmark::DoNotOptimize(bundle.get());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_BundleOpen)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// A level-wide list of objects, as a level's rules keep of its targets.
struct Roster : vt::Behaviour<Roster> {
    std::vector<vt::Ref<vt::GameObject>> m_Members;
};

// The text of a level placing N instances of a small template, each moved and with one override, and
// naming every one of them in a list on the level itself.
std::string LevelText(int n) {
    std::string text = R"({"templates": [
      {"name": "Peg", "components": [
        {"type": "SpriteRenderer", "sortingOrder": 1},
        {"type": "BoxCollider2D", "size": [1, 1]}],
       "children": [{"name": "Cap", "components": [{"type": "SpriteRenderer"}]}]},
      {"name": "Level", "children": [)";
    for (int i = 0; i < n; ++i) {
        if (i > 0) text += ',';
        text += R"({"template": "Peg", "name": "Peg_)" + std::to_string(i) + R"(", "position": [)" +
                std::to_string(i % 100) + ", " + std::to_string(i / 100) +
                R"(], "overrides": [{"path": "Cap", "type": "SpriteRenderer", "sortingOrder": 2}]})";
    }
    text += R"(], "components": [{"type": "Roster", "m_Members": [)";
    for (int i = 0; i < n; ++i)
        text += std::string(i > 0 ? "," : "") + R"({"object": "Peg_)" + std::to_string(i) + "\"}";
    text += "]}]}]}";
    return text;
}

// Building a level of N instances: parsing, building its template (its references resolved), and placing
// it in a scene.
void BM_LevelBuild(benchmark::State& state) {
    vt::Log::SetEchoToStderr(false);
    const int n = static_cast<int>(state.range(0));
    const std::string text = LevelText(n);
    for (auto _ : state) {
        // A new engine starts the process's registries afresh, so the components are registered after it.
        vt::Engine engine;
        vt::RegisterEngineComponents();
        vt::ComponentRegistry::Register<Roster>(
            "Roster", [](auto& f, Roster& r) { f.ObjectList("m_Members", r.m_Members); });
        vt::TemplateLibrary library;
        std::string error;
        if (!library.LoadText(text, "level", error) || !library.Link(error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        vt::GameObject* level = engine.scene().Instantiate(*library.Get("Level"));
        engine.Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(level);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_LevelBuild)
    ->RangeMultiplier(4)
    ->Range(1 << 8, 1 << 14)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Placing N of the game's own targets and blocks in a scene and running its first frame, where each
// registers with the level's rules.
void BM_GameLevelBuild(benchmark::State& state) {
    vt::Log::SetEchoToStderr(false);
    const int n = static_cast<int>(state.range(0));
    std::unique_ptr<vt::Engine> engine;
    for (auto _ : state) {
        // The last level's teardown and the content loading are not timed.
        state.PauseTiming();
        engine.reset();
        engine = std::make_unique<vt::Engine>();
        vantrel::AddGameModules(*engine, false);
        std::string error;
        if (!vantrel::LoadGameContent(vantrel::ContentDir(), error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        const vt::GameObject* pieces[] = {vt::TemplateLibrary::Main().Get("Target_Red"),
                                          vt::TemplateLibrary::Main().Get("Block")};
        state.ResumeTiming();
        vt::GameObject* level = engine->scene().CreateGameObject("Level");
        for (int i = 0; i < n; ++i) {
            vt::GameObject* go = engine->scene().Instantiate(*pieces[i % 2], &level->transform());
            go->transform().SetLocalPosition(
                {static_cast<float>(i % 100) * 2, static_cast<float>(i / 100) * 2, 0});
        }
        engine->Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(level);
    }
    engine.reset();
    state.SetComplexityN(n);
}
BENCHMARK(BM_GameLevelBuild)
    ->RangeMultiplier(4)
    ->Range(1 << 6, 1 << 12)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
