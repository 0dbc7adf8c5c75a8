// Cold start: the game's own executable from process start until it has run its first frame, headless and
// with a window (SDL's offscreen driver when there is no display). Each run starts with an empty data
// directory, as a first launch does.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the game with these arguments and gives the seconds from its start until it logs its first
// frame, or a negative number when it could not start, never got there, or failed.
double SecondsToFirstFrame(std::vector<std::string> args) {
    args.insert(args.begin(), VANTREL_BINARY);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int started = posix_spawn(&pid, VANTREL_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    double seconds = -1;
    if (started == 0) {
        // The log goes to standard error line by line; the clock stops at the first frame's line, and the
        // rest (the game closing down) is read without being timed.
        std::string log;
        char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
            if (n < 0) continue;
            log.append(buffer, static_cast<size_t>(n));
            if (seconds < 0 && log.find("First frame") != std::string::npos)
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) seconds = -1;
    }
    ::close(pipeFds[0]);
    return seconds;
}

void ColdStart(benchmark::State& state, bool windowed) {
    const fs::path data = fs::temp_directory_path() / ("vantrel-bench-start-" + std::to_string(::getpid()));
    if (windowed) {
        if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    for (auto _ : state) {
        fs::remove_all(data);
        fs::create_directories(data);
        std::vector<std::string> args = {"--frames", "1", "--data-dir", data.string()};
        if (!windowed) args.insert(args.begin(), "--headless");
        const double seconds = SecondsToFirstFrame(args);
        if (seconds < 0) {
            state.SkipWithError("the game did not show a first frame and exit cleanly");
            break;
        }
        state.SetIterationTime(seconds);
    }
    fs::remove_all(data);
}

void BM_ColdStartHeadless(benchmark::State& state) { ColdStart(state, false); }
void BM_ColdStartWindowed(benchmark::State& state) { ColdStart(state, true); }
// Wall time from process start to the first frame is what a player waits for.
BENCHMARK(BM_ColdStartHeadless)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);
BENCHMARK(BM_ColdStartWindowed)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
