/*
 * Turns the argument list into a CommandLine, or into one error message for the first argument it
 * can't accept. ParseCommandLine walks the list once from left to right, and flags that take a
 * value consume the argument after them. The level table's size isn't known at that point, so
 * --level and --edit-level are kept as text, and LevelToStart and LevelToEdit check them later
 * through the shared LevelNumberOf. The screen names in the help text and in the --show error come
 * from one list, so the two agree.
 */
#include "command_line.h"

#include <charconv>

#include "screen_preview.h"

namespace vantrel {
namespace {
// The separator goes in front of each name but the first, so three names read "a, b, c".
std::string ShowNames() {
    std::string out;
    for (const std::string& name : ScreenPreviewNames()) out += (out.empty() ? "" : ", ") + name;
    return out;
}

// Succeeds only if the number uses up the whole string: "12" passes, while "12x", " 12", "+12" and
// an empty string fail, as does a value too big for long long. On "12x" out has already become 12,
// so callers must test the result before using it.
bool ParseInt(const std::string& s, long long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

// Apart from the names after --show this text is kept by hand, so a new flag needs a line here as
// well as a branch in ParseCommandLine, and a changed default window size has to be repeated here.
std::string HelpText() {
    return "Usage: vantrel [flags]\n"
           "  --help              show this text and exit\n"
           "  --headless          run without a window or sound (tests, benchmarks)\n"
           "  --frames N          run N frames, then exit\n"
           "  --level N           start level N (1 = the first) once; the player's progress stays as it is\n"
           "  --edit-level N      open level N in the level editor (--scene LevelEditor starts a new one)\n"
           "  --time-mode         play every level against its time limit, with arrows not counted\n"
           "  --config-url URL    fetch the remote configuration from URL (else $VANTREL_CONFIG_URL; none: "
           "local values)\n"
           "  --leaderboard-url URL  show the online leaderboard from URL (else $VANTREL_LEADERBOARD_URL)\n"
           "  --data-dir DIR      keep player data in DIR (else $VANTREL_DATA_DIR, else the XDG data dir)\n"
           "  --scene NAME        start in the named scene\n"
           "  --seed N            seed the game's random source\n"
           "  --screenshot FILE   write the last frame to FILE as PNG (with --frames)\n"
           "  --size WxH          open the window at W x H screen points (default 1280x720)\n"
           "  --solve [LEVEL...]  search shots that win each level (1 = the first; none: all) headless, and\n"
           "                      report its fewest arrows, its winning shots and a table for the README\n"
           "  --write             with --solve: store the shots in content/solutions.json and set each\n"
           "                      solved level's star thresholds in content/levels.json from its fewest "
           "arrows\n"
           "  --workers N         with --solve: play N games at once (default: every core)\n"
           "  --show WHAT         open a screen over the first level to look at its layout: " +
           ShowNames() + "\n";
}

// args must begin with the first flag, since a program name in front would be refused as unknown.
// When a flag with a value is repeated the last one wins, except that --solve adds its levels to
// those already listed.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i forward so that the main loop skips the value. The next argument is taken
        // whatever it looks like: after --data-dir, even "--headless" is read as the directory.
        // The pointer leads into args, so nothing is copied until a branch stores it.
        auto value = [&](const char* flag) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(flag) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        // Parsing goes on after --help, so a bad flag later in the list still returns an error.
        if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--time-mode") {
            cl.timeMode = true;
        } else if (a == "--frames") {
            const std::string* v = value("--frames");
            long long n = 0;
            if (!v) return std::nullopt;
            // The upper limit keeps the cast to int in range. 0 is accepted and differs from the
            // default of -1, which means no limit.
            if (!ParseInt(*v, n) || n < 0 || n > 100000000) {
                error = "--frames needs a whole number of frames, not '" + *v + "'";
                return std::nullopt;
            }
            cl.frames = static_cast<int>(n);
        } else if (a == "--data-dir") {
            const std::string* v = value("--data-dir");
            if (!v) return std::nullopt;
            cl.dataDir = *v;
        } else if (a == "--config-url") {
            const std::string* v = value("--config-url");
            if (!v) return std::nullopt;
            cl.configUrl = *v;
        } else if (a == "--leaderboard-url") {
            const std::string* v = value("--leaderboard-url");
            if (!v) return std::nullopt;
            cl.leaderboardUrl = *v;
        } else if (a == "--level") {
            const std::string* v = value("--level");
            if (!v) return std::nullopt;
            cl.level = *v;  // checked once the level table is loaded
        } else if (a == "--edit-level") {
            const std::string* v = value("--edit-level");
            if (!v) return std::nullopt;
            cl.editLevel = *v;  // checked once the level table is loaded
        } else if (a == "--screenshot") {
            const std::string* v = value("--screenshot");
            if (!v) return std::nullopt;
            cl.screenshot = *v;
        } else if (a == "--scene") {
            const std::string* v = value("--scene");
            if (!v) return std::nullopt;
            cl.scene = *v;
        } else if (a == "--seed") {
            const std::string* v = value("--seed");
            long long n = 0;
            if (!v) return std::nullopt;
            // The limit is the largest 32-bit unsigned value, so 4294967295 is accepted and
            // 4294967296 is refused instead of wrapping to 0.
            if (!ParseInt(*v, n) || n < 0 || n > 0xffffffffLL) {
                error = "--seed needs a whole number, not '" + *v + "'";
                return std::nullopt;
            }
            cl.seed = static_cast<unsigned>(n);
        } else if (a == "--solve") {
            cl.solve = true;
            long long n = 0;
            // Looks at the next argument before taking it, so the list ends at the first one that
            // isn't a number. "--solve 3 7 --write" stores 3 and 7 and leaves --write to the main
            // loop. "-2" does parse as a number, so it is refused by the range test and not taken
            // for a flag.
            while (i + 1 < args.size() && ParseInt(args[i + 1], n)) {
                // Only a rough bound that keeps the cast in range; whether the table has such a
                // level isn't checked here.
                if (n < 1 || n > 100000) {
                    error = "--solve takes level numbers from 1, not '" + args[i + 1] + "'";
                    return std::nullopt;
                }
                cl.solveLevels.push_back(static_cast<int>(n));
                ++i;
            }
        } else if (a == "--write") {
            cl.solveWrite = true;
        } else if (a == "--workers") {
            const std::string* v = value("--workers");
            long long n = 0;
            if (!v) return std::nullopt;
            // 0 is refused because solveWorkers uses it for "not given", which the test after the
            // loop relies on.
            if (!ParseInt(*v, n) || n < 1 || n > 256) {
                error = "--workers needs a number of games from 1 to 256, not '" + *v + "'";
                return std::nullopt;
            }
            cl.solveWorkers = static_cast<int>(n);
        } else if (a == "--show") {
            const std::string* v = value("--show");
            if (!v) return std::nullopt;
            if (!IsScreenPreviewName(*v)) {
                error = "--show does not know '" + *v + "'; it opens one of: " + ShowNames();
                return std::nullopt;
            }
            cl.show = *v;
        } else if (a == "--size") {
            const std::string* v = value("--size");
            if (!v) return std::nullopt;
            const size_t x = v->find('x');
            long long w = 0, h = 0;
            // The test for a missing 'x' has to come first: npos + 1 wraps to 0, so without it
            // "800" would be read as 800 on both sides. The split is at the first 'x', so "1x2x3"
            // fails on its second part, "2x3".
            if (x == std::string::npos || !ParseInt(v->substr(0, x), w) || !ParseInt(v->substr(x + 1), h) ||
                w < 320 || h < 240 || w > 8192 || h > 8192) {
                error =
                    "--size needs a window size such as 1280x720 (320x240 to 8192x8192), not '" + *v + "'";
                return std::nullopt;
            }
            cl.windowWidth = static_cast<int>(w);
            cl.windowHeight = static_cast<int>(h);
        } else {
            error = "unknown flag '" + a + "' (see --help)";
            return std::nullopt;
        }
    }
    // Tested after the loop so that --write and --workers may stand before --solve. If both are
    // given without it, the message names --write.
    if ((cl.solveWrite || cl.solveWorkers) && !cl.solve) {
        error = std::string(cl.solveWrite ? "--write" : "--workers") + " goes with --solve";
        return std::nullopt;
    }
    return cl;
}

namespace {
// levelNumber is 0 both when the flag is absent and when its value is refused, so only the return
// value tells the two apart. In a table of 30 levels "30" gives 30 and "31" gives the error; an
// empty table refuses every number.
bool LevelNumberOf(const std::optional<std::string>& given, const char* flag, size_t levelCount,
                   int& levelNumber, std::string& error) {
    levelNumber = 0;
    if (!given) return true;
    long long n = 0;
    if (!ParseInt(*given, n) || n < 1 || static_cast<unsigned long long>(n) > levelCount) {
        error = std::string(flag) + " needs a level number from 1 to " + std::to_string(levelCount) +
                ", not '" + *given + "'";
        return false;
    }
    levelNumber = static_cast<int>(n);
    return true;
}
}  // namespace

// Call this once the level table is loaded, with its real size.
bool LevelToStart(const CommandLine& cl, size_t levelCount, int& levelNumber, std::string& error) {
    return LevelNumberOf(cl.level, "--level", levelCount, levelNumber, error);
}

bool LevelToEdit(const CommandLine& cl, size_t levelCount, int& levelNumber, std::string& error) {
    return LevelNumberOf(cl.editLevel, "--edit-level", levelCount, levelNumber, error);
}

}  // namespace vantrel
