// What every run of the game does before its first scene, windowed or headless.
#pragma once

#include "command_line.h"

namespace vt {
class Engine;
}

namespace vantrel {

// Adds the engine modules every run has besides input and rendering: the UI event system (right after
// input, so listeners run before Update), tweens and audio (the real device in a window, silent headless).
void AddGameModules(vt::Engine& engine, bool soundDevice);

// Opens the player's preferences in the data directory, seeds the random source when asked, loads the
// game's content and registers the scenes. Call it after the engine exists. A content error is logged
// (naming the file and what was wrong) and returns false: the game never starts half-loaded.
bool StartServices(const CommandLine& cl);

// The outside services' settings (StartServices calls it): the remote configuration's address from
// --config-url or $VANTREL_CONFIG_URL and the online leaderboard's from --leaderboard-url or
// $VANTREL_LEADERBOARD_URL (an address that is not http:// or https:// is logged and ignored), and the
// game's own dialog as the question of runtime permissions.
void StartOutsideServices(const CommandLine& cl);

// Loads the run's first scene (--scene, else the first scene), starts the level --level names and opens
// the screen --show names. A --level that is not a level of the table, or a scene without levels, is
// logged with the reason and returns false. Call it after StartServices.
bool LoadFirstScene(vt::Engine& engine, const CommandLine& cl);

}  // namespace vantrel
