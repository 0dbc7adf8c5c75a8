// Cold start: the game's own executable from process start until it has run its first frame and
// exited, headless and with a window (SDL's offscreen driver when there is no display). Each run starts
// with an empty data directory, as a first launch does.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the game with these arguments and waits for it; false when it could not start or failed.
bool RunGame(std::vector<std::string> args) {
    args.insert(args.begin(), VANTREL_BINARY);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The game's log lines would swamp the benchmark's table.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, VANTREL_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {}
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void ColdStart(benchmark::State& state, bool windowed) {
    const fs::path data = fs::temp_directory_path() / ("vantrel-bench-start-" + std::to_string(::getpid()));
    if (windowed) {
        if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(data);
        fs::create_directories(data);
        state.ResumeTiming();
        std::vector<std::string> args = {"--frames", "1", "--data-dir", data.string()};
        if (!windowed) args.insert(args.begin(), "--headless");
        if (!RunGame(args)) {
            state.SkipWithError("the game did not start and exit cleanly");
            break;
        }
    }
    fs::remove_all(data);
}

void BM_ColdStartHeadless(benchmark::State& state) { ColdStart(state, false); }
void BM_ColdStartWindowed(benchmark::State& state) { ColdStart(state, true); }
// Wall time is what a player waits for.
BENCHMARK(BM_ColdStartHeadless)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_ColdStartWindowed)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
