/*
 * Opens the game without stored preferences, searches the chosen levels for winning shots, and
 * prints the progress, the shots and a summary table. RunSolve drives it all: it opens the game,
 * turns level numbers into table indices, runs the search and, when asked, passes the results to
 * Write. Levels are numbered from 1 in arguments and results but from 0 in the table, so the code
 * converts by one wherever the two meet.
 */
#include "solve_run.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

#include "game_content.h"
#include "gameplay_scene.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "scenes.h"
#include "solver/playthrough.h"
#include "solver/stored_solutions.h"
#include "startup.h"

namespace vantrel {

bool OpenGameForSolving(vt::Engine& engine, const std::filesystem::path& contentDir, std::string& error) {
    AddGameModules(engine, false);
    vt::Prefs::Close();  // a fresh install: nothing stored, nothing written
    if (!LoadGameContent(contentDir, error)) return false;
    RegisterScenes();
    if (!engine.LoadSceneNow(kGamePlayScene)) {
        error = "the gameplay scene did not load";
        return false;
    }
    // Every search and replay starts from the state after these three fixed-length frames, so
    // changing their number or length changes that starting point.
    engine.StepFrames(3, solver::kFrame);
    return true;
}

namespace {
// Merges the new results into the stored solutions, so solving a few levels keeps the entries of
// the others.
bool Write(const std::vector<solver::LevelResult>& results, const std::filesystem::path& contentDir) {
    const std::filesystem::path file = contentDir / "solutions.json";
    std::vector<solver::StoredSolution> stored;
    std::string error;
    // A missing file counts as an empty list, but one that exists and cannot be read stops here,
    // before anything is overwritten.
    if (std::filesystem::exists(file) && !solver::LoadSolutions(file, stored, error)) {
        std::fprintf(stderr, "vantrel: %s\n", error.c_str());
        return false;
    }
    // Keyed by table index: a result for level 7 is stored under 6.
    std::map<int, int> fewest;
    for (const auto& r : results) {
        // An unsolved level keeps whatever solution was stored for it before.
        if (!r.solved) continue;
        const std::string name = LevelTemplateName(r.level - 1);
        // Removing the old entry first leaves one per level name. The new result replaces it even
        // if the old one used fewer arrows.
        std::erase_if(stored, [&](const solver::StoredSolution& s) { return s.level == name; });
        stored.push_back({name, r.arrows, r.shots});
        fewest[r.level - 1] = r.arrows;
    }
    // Kept in the table's order; entries for levels the table no longer has stay at the end.
    std::vector<solver::StoredSolution> ordered;
    for (int i = 0; i < static_cast<int>(LevelTable().size()); ++i)
        for (const auto& s : stored)
            if (s.level == LevelTemplateName(i)) ordered.push_back(s);
    for (const auto& s : stored)
        if (std::none_of(ordered.begin(), ordered.end(), [&](const auto& o) { return o.level == s.level; }))
            ordered.push_back(s);
    // The level file is rewritten only after the solutions have been saved.
    if (!solver::SaveSolutions(file, ordered, error) ||
        !solver::RewriteLevelStars(contentDir / "levels.json", fewest, error)) {
        std::fprintf(stderr, "vantrel: %s\n", error.c_str());
        return false;
    }
    std::printf("Wrote %s and the star thresholds of %zu levels in %s\n", file.string().c_str(),
                fewest.size(), (contentDir / "levels.json").string().c_str());
    return true;
}
}  // namespace

// Here "arrows" is the level's budget and "par" the number the solution used: a level with 5
// arrows solved with 2 ends its row with 5 and 2.
std::string SolveTable(const std::vector<solver::LevelResult>& results) {
    std::string out = "| level | mechanics | arrows | par |\n|---|---|---|---|\n";
    for (const auto& r : results)
        out += "| " + std::to_string(r.level) + " | " + r.mechanics + " | " + std::to_string(r.budget) +
               " | " + (r.solved ? std::to_string(r.arrows) : std::string("unsolved")) + " |\n";
    return out;
}

// Returns 2 for a level number beyond the table, and 1 when opening or writing fails or a level
// stays unsolved.
int RunSolve(const CommandLine& cl) {
    vt::Log::SetEchoToStderr(false);  // the game's own log lines would bury the progress
    vt::Engine engine;
    std::string error;
    const std::filesystem::path contentDir = ContentDir();
    if (!OpenGameForSolving(engine, contentDir, error)) {
        std::fprintf(stderr, "vantrel: %s\n", error.c_str());
        return 1;
    }
    const int count = static_cast<int>(LevelTable().size());
    std::vector<int> indices;
    for (int n : cl.solveLevels) {
        if (n > count) {
            std::fprintf(stderr, "vantrel: --solve needs level numbers from 1 to %d, not %d\n", count, n);
            return 2;
        }
        indices.push_back(n - 1);
    }
    // No levels named means the whole table.
    if (indices.empty())
        for (int i = 0; i < count; ++i) indices.push_back(i);

    solver::SearchOptions options;
    // hardware_concurrency may return 0 when the count is unknown, so at least one worker is used.
    options.workers = cl.solveWorkers > 0
                          ? cl.solveWorkers
                          : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::printf("Solving %zu levels with %d workers\n", indices.size(), options.workers);
    std::fflush(stdout);
    const auto started = std::chrono::steady_clock::now();
    solver::Playthrough playthrough(engine);
    // An error is reported first, so a level that could not be searched is not called unsolvable.
    const auto results = solver::SolveLevels(playthrough, indices, options, [](const solver::LevelResult& r) {
        if (!r.error.empty())
            std::printf("level %d: %s\n", r.level, r.error.c_str());
        else if (r.solved)
            std::printf("level %d: solved with %d of %d arrows in %.1f s (%d shots played)\n", r.level,
                        r.arrows, r.budget, r.seconds, r.evaluations);
        else
            std::printf("level %d: UNSOLVABLE within %d arrows (searched %d shots in %.1f s)\n", r.level,
                        r.budget, r.evaluations, r.seconds);
        // Flushed per level, so progress shows at once even when the output goes to a pipe or
        // file.
        std::fflush(stdout);
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    bool all = true;
    std::printf("\n");
    for (const auto& r : results) {
        all = all && r.solved;
        if (!r.solved) continue;
        std::printf("level %d (%s):\n", r.level, LevelTemplateName(r.level - 1).c_str());
        for (size_t i = 0; i < r.shots.size(); ++i)
            std::printf("  %zu. %s\n", i + 1, solver::Describe(r.shots[i]).c_str());
    }
    std::printf("\n%s\nSolved %d of %zu levels in %.1f s\n", SolveTable(results).c_str(),
                static_cast<int>(
                    std::count_if(results.begin(), results.end(), [](const auto& r) { return r.solved; })),
                results.size(), seconds);
    // Solved levels are written even if others failed; the exit code still reports the failure.
    if (cl.solveWrite && !Write(results, contentDir)) return 1;
    return all ? 0 : 1;
}

}  // namespace vantrel
