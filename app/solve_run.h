// `vantrel --solve`: proves the levels of the table winnable by searching shots headless, reports each
// level's fewest arrows and winning shots, and with --write stores them and the star thresholds.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "command_line.h"
#include "solver/search.h"

namespace vt {
class Engine;
}

namespace vantrel {

// Opens the game headless on the gameplay scene's main menu, from this content folder, as a fresh
// install (preferences in memory only): the state every solver search and every replay of stored shots
// starts from, so both see the same game.
bool OpenGameForSolving(vt::Engine& engine, const std::filesystem::path& contentDir, std::string& error);

// The table for the README: level, mechanics, arrows, par (the fewest arrows found).
std::string SolveTable(const std::vector<solver::LevelResult>& results);

// Runs --solve; returns the exit code (0 when every level asked for was solved).
int RunSolve(const CommandLine& cl);

}  // namespace vantrel
