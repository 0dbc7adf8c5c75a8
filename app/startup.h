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

// Opens the player's preferences in the data directory, seeds the random source when asked, and registers
// the scenes. Call it after the engine exists.
void StartServices(const CommandLine& cl);

}  // namespace vantrel
