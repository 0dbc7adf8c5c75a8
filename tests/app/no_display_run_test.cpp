// The play command on a machine with no display: it plays the first levels by their stored shots in an
// offscreen window, pictures every shot and exits.
#include "no_display_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>

#include "platform/render/png.h"

using namespace vantrel;

namespace {
// A data directory of the test's own, removed afterwards.
struct DataDir {
    std::filesystem::path path;
    DataDir() {
        char pattern[] = "/tmp/vantrel-nodisplay-XXXXXX";
        path = ::mkdtemp(pattern);
    }
    ~DataDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};
}  // namespace

TEST(NoDisplay, OnlyThePlayCommandWithNoDisplayAtAllPlaysByItself) {
    struct Case {
        std::map<std::string, std::string> env;
        std::vector<std::string> args;
        bool plays;
    };
    const std::vector<Case> cases = {
        {{}, {}, true},
        {{}, {"--level", "4", "--data-dir", "d"}, true},
        {{{"DISPLAY", ":0"}}, {}, false},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, {}, false},
        {{{"DISPLAY", ""}}, {}, true},  // set but empty is no display
        {{{"SDL_VIDEODRIVER", "offscreen"}}, {}, false},
        {{}, {"--headless"}, false},
        {{}, {"--frames", "10"}, false},
        {{}, {"--frames", "10", "--screenshot", "x.png"}, false},
        {{}, {"--show", "LevelComplete"}, false},
        {{}, {"--scene", "LevelEditor"}, false},
        {{}, {"--edit-level", "2"}, false},
        {{}, {"--solve"}, false},
    };
    for (const Case& c : cases) {
        std::string error;
        auto cl = ParseCommandLine(c.args, error);
        ASSERT_TRUE(cl) << error;
        const auto env = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        std::string what;
        for (const auto& a : c.args) what += a + " ";
        for (const auto& [k, v] : c.env) what += k + "=" + v + " ";
        EXPECT_EQ(PlaysWithoutDisplay(*cl, env), c.plays) << what;
    }
}

// The real binary, as the play command runs it on a machine with no display: a fresh process, as a player
// starts it, with the display variables taken out of its environment.
TEST(NoDisplay, PlaysTheFirstLevelsByTheirStoredShotsAndPicturesEveryShot) {
    DataDir data;
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                            std::string(VANTREL_BINARY) + " --data-dir " + data.path.string() + " 2>&1";
    std::string output;
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) output += buf.data();
    const int status = pclose(p);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "every level won\n" << output;
    const std::filesystem::path shots = data.path / "screenshots";
    // One line to say what happens, one to say where the pictures are, nothing else (no sound library noise).
    EXPECT_EQ(
        output,
        "vantrel: no display (DISPLAY and WAYLAND_DISPLAY are not set): playing levels 1 to 3 by themselves, "
        "with a picture of every shot\nvantrel: won 3 of 3 levels; 12 pictures and contact-sheet.png are "
        "in " +
            shots.string() + "\n");
    // Each level as it opens, after each of its shots, and its level-complete screen.
    for (int level = 1; level <= kLevelsPlayedWithoutDisplay; ++level) {
        const std::string prefix = "level-0" + std::to_string(level) + "-shot-";
        EXPECT_TRUE(std::filesystem::exists(shots / (prefix + "0.png"))) << prefix;
        EXPECT_TRUE(std::filesystem::exists(shots / (prefix + "1.png"))) << prefix;
    }
    int complete = 0;
    for (const auto& f : std::filesystem::directory_iterator(shots))
        if (f.path().string().find("-complete.png") != std::string::npos) ++complete;
    EXPECT_EQ(complete, kLevelsPlayedWithoutDisplay);
    vt::Texture sheet;
    ASSERT_TRUE(vt::LoadPng((shots / "contact-sheet.png").string(), sheet));
    EXPECT_GT(sheet.width, 320 * 3);
    // The player's own store is left alone: the run plays as a fresh install in memory.
    EXPECT_FALSE(std::filesystem::exists(data.path / "prefs.json"));
}
