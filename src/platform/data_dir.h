// Finds and creates the directory that holds the player's saved data (preferences, progress).
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace vt {

// Reads one environment variable; nullptr when it is unset, like getenv.
using EnvLookup = std::function<const char*(const char* name)>;

// Picks the data directory without touching the disk, first match wins:
//   overrideDir (the --data-dir flag), $VANTREL_DATA_DIR, $XDG_DATA_HOME/vantrel, $HOME/.local/share/vantrel.
// Empty variables count as unset, and a relative XDG_DATA_HOME is ignored as the XDG rules ask.
// Returns an empty path when nothing applies.
std::filesystem::path ChooseDataDir(const std::string& overrideDir, const EnvLookup& env);

// ChooseDataDir on the process environment (falling back to the passwd entry when HOME is unset), made
// absolute and created with its parents if missing. When there is no usable directory it logs an error
// naming the path and why, and returns an empty path; the game then runs without saving.
std::filesystem::path ResolveDataDir(const std::string& overrideDir);

}  // namespace vt
