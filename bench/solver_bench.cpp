// The full search: every level of the table solved from scratch, as `vantrel --solve` does, with two
// workers (the goal: 50 levels in under five minutes on two cores). Each level's time is a counter.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game_content.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "solve_run.h"
#include "solver/playthrough.h"
#include "solver/search.h"

namespace {

void BM_SolveAllLevels(benchmark::State& state) {
    vt::Log::SetEchoToStderr(false);
    auto engine = std::make_unique<vt::Engine>();
    std::string error;
    if (!vantrel::OpenGameForSolving(*engine, vantrel::ContentDir(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<int> levels;
    for (int i = 0; i < static_cast<int>(vantrel::LevelTable().size()); ++i) levels.push_back(i);
    vantrel::solver::SearchOptions options;
    options.workers = static_cast<int>(state.range(0));
    vantrel::solver::Playthrough play(*engine);
    int solved = 0;
    std::vector<vantrel::solver::LevelResult> results;
    for (auto _ : state) {
        results = vantrel::solver::SolveLevels(play, levels, options, nullptr);
        solved = 0;
        for (const auto& r : results) solved += r.solved;
    }
    state.counters["levels"] = static_cast<double>(levels.size());
    state.counters["solved"] = solved;
    for (const auto& r : results) state.counters["level_" + std::to_string(r.level) + "_s"] = r.seconds;
}
BENCHMARK(BM_SolveAllLevels)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
