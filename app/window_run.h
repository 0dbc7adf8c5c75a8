// Runs the game in an SDL window: real-time frames, drawing, input, screenshots.
#pragma once

#include "command_line.h"

namespace vantrel {

// Opens the window (offscreen when there is no display), runs cl.scene (else the sample scene) until
// the window closes, the game quits or cl.frames frames have run; returns the process exit code.
int RunWindow(const CommandLine& cl);

}  // namespace vantrel
