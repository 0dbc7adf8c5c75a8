// The vantrel command line: flags and their parsing.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantrel {

struct CommandLine {
    bool help = false;
    bool headless = false;
    int frames = -1;  // run this many frames and exit; -1 runs until quit
    std::string dataDir;
    std::string screenshot;
    std::string scene;
    std::optional<unsigned> seed;
    std::string show;                  // --show: a screen to open over the first level
    std::optional<std::string> level;  // --level N as given; LevelToStart checks it against the level table
    std::optional<std::string> editLevel;  // --edit-level N as given: level N opened in the level editor
    bool timeMode = false;  // --time-mode: every level against its time limit, arrows uncounted
    std::string configUrl;  // --config-url: the remote configuration's address (else $VANTREL_CONFIG_URL)
    std::string leaderboardUrl;    // --leaderboard-url: the online board (else $VANTREL_LEADERBOARD_URL)
    bool solve = false;            // --solve [LEVEL...]: prove levels winnable headless and report
    std::vector<int> solveLevels;  // the levels after --solve, 1-based; none: every level of the table
    bool solveWrite = false;       // --write: store the winning shots and rewrite the star thresholds
    int solveWorkers = 0;          // --workers N: games played at once (0: every core)
    int windowWidth = 1280;        // --size WxH, in screen points
    int windowHeight = 720;
};

// Parses argv; on a bad flag returns nullopt and writes the reason to error.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string HelpText();

// The level --level asks for, 1-based as the HUD shows it, checked against a table of levelCount levels:
// 0 when the flag was not given. A value that is not a level of the table returns false with an error
// naming the flag and the valid range.
bool LevelToStart(const CommandLine& cl, size_t levelCount, int& levelNumber, std::string& error);
// The same for --edit-level.
bool LevelToEdit(const CommandLine& cl, size_t levelCount, int& levelNumber, std::string& error);

}  // namespace vantrel
