// vantrel: starts the game in a window, or headless for tests and benchmarks; on a machine with no
// display it plays its first levels by itself and pictures them.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "command_line.h"
#include "headless_run.h"
#include "no_display_run.h"
#include "solve_run.h"
#include "window_run.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = vantrel::ParseCommandLine(args, error);
    if (!cl) {
        std::fprintf(stderr, "vantrel: %s\n", error.c_str());
        return 2;
    }
    if (cl->help) {
        std::fputs(vantrel::HelpText().c_str(), stdout);
        return 0;
    }
    if (cl->solve) return vantrel::RunSolve(*cl);
    if (cl->headless) return vantrel::RunHeadless(*cl);
    if (vantrel::PlaysWithoutDisplay(*cl, [](const char* name) { return std::getenv(name); }))
        return vantrel::RunWithoutDisplay(*cl);
    return vantrel::RunWindow(*cl);
}
