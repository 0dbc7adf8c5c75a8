/*
 * Settles where saved data goes in two stages: ChooseDataDir picks a path purely from its
 * arguments, and ResolveDataDir feeds it the process environment, then makes the result absolute
 * and creates it on disk. Failures are logged and end in an empty path, never an exception from
 * the error_code calls.
 */
#include "platform/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/log.h"

namespace vt {
namespace {

const char* NonEmpty(const char* value) { return value != nullptr && value[0] != '\0' ? value : nullptr; }

// For HOME the result may point into the C library's passwd record, which a later getpwuid call
// can overwrite, so it must be copied at once, as ChooseDataDir does by building a path.
const char* ProcessEnv(const char* name) {
    const char* value = std::getenv(name);
    if (NonEmpty(value) == nullptr && std::strcmp(name, "HOME") == 0) {
        // Service managers and some sandboxes start processes without HOME.
        if (const passwd* pw = getpwuid(getuid())) return pw->pw_dir;
    }
    return value;
}

}  // namespace

std::filesystem::path ChooseDataDir(const std::string& overrideDir, const EnvLookup& env) {
    namespace fs = std::filesystem;
    if (!overrideDir.empty()) return fs::path(overrideDir);
    if (const char* dir = NonEmpty(env("VANTREL_DATA_DIR"))) return fs::path(dir);
    // With XDG_DATA_HOME set to "data" and HOME to "/home/u", the relative value is skipped and
    // the result is /home/u/.local/share/vantrel.
    if (const char* xdg = NonEmpty(env("XDG_DATA_HOME")); xdg != nullptr && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / "vantrel";
    }
    if (const char* home = NonEmpty(env("HOME"))) return fs::path(home) / ".local" / "share" / "vantrel";
    return {};
}

std::filesystem::path ResolveDataDir(const std::string& overrideDir) {
    namespace fs = std::filesystem;
    fs::path dir = ChooseDataDir(overrideDir, ProcessEnv);
    if (dir.empty()) {
        Log::Error(
            "No data directory: none of --data-dir, VANTREL_DATA_DIR, XDG_DATA_HOME or HOME is set; "
            "progress will not be saved");
        return {};
    }
    std::error_code ec;
    // Made absolute now so a later change of working directory cannot move it.
    fs::path absolute = fs::absolute(dir, ec);
    // If this step fails the path stays as given; create_directories then overwrites ec, so only
    // its own outcome decides.
    if (!ec) dir = absolute.lexically_normal();

    fs::create_directories(dir, ec);
    if (ec) {
        Log::Error("Cannot create data directory " + dir.string() + ": " + ec.message() +
                   "; progress will not be saved");
        return {};
    }
    if (!fs::is_directory(dir, ec)) {
        Log::Error("Data directory " + dir.string() +
                   " exists but is not a directory; progress will not be saved");
        return {};
    }
    return dir;
}

}  // namespace vt
