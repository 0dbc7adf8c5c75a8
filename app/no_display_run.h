// The play command on a machine with no display (no X11, no Wayland): rather than an unseen window that
// runs until killed, the game says so in one line, plays its first levels by itself with their stored
// winning shots in an offscreen window, pictures each shot into the data directory's screenshots/
// folder with a contact sheet of them all, says where they are and exits.
#pragma once

#include <functional>

#include "command_line.h"

namespace vantrel {

// Whether this run is the play command (no --headless, --solve, --frames, --screenshot, --show, --scene or
// --edit-level) on a machine where neither DISPLAY nor WAYLAND_DISPLAY nor SDL_VIDEODRIVER is set.
// env reads one environment variable (nullptr when unset).
bool PlaysWithoutDisplay(const CommandLine& cl, const std::function<const char*(const char*)>& env);

// How many levels such a run plays, from --level N (else the first).
inline constexpr int kLevelsPlayedWithoutDisplay = 3;

// Plays them; returns the exit code: 0 when every level was won by its stored shots and the pictures
// were written.
int RunWithoutDisplay(const CommandLine& cl);

}  // namespace vantrel
