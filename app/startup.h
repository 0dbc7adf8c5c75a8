// What every run of the game does before its first scene, windowed or headless.
#pragma once

#include "command_line.h"

namespace vantrel {

// Opens the player's preferences in the data directory, seeds the random source when asked, and registers
// the scenes. Call it after the engine exists.
void StartServices(const CommandLine& cl);

}  // namespace vantrel
