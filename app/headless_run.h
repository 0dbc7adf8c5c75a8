// Runs the game without a window or sound: the same scenes and frame loop, stepped at a fixed rate.
#pragma once

#include "command_line.h"

namespace vantrel {

// Runs cl.frames frames (or until the game quits) of 1/60 s each; returns the process exit code.
int RunHeadless(const CommandLine& cl);

}  // namespace vantrel
