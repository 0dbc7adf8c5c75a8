// vantrel: starts the game in a window, or headless for tests and benchmarks.
#include <cstdio>
#include <string>
#include <vector>

#include "command_line.h"
#include "headless_run.h"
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
    return vantrel::RunWindow(*cl);
}
