#include "no_display_run.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game_content.h"
#include "gameplay_scene.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/render/contact_sheet.h"
#include "platform/render/png.h"
#include "platform/render/render_module.h"
#include "platform/sdl/sdl_window.h"
#include "scenes.h"
#include "solver/playthrough.h"
#include "solver/stored_solutions.h"
#include "startup.h"

namespace vantrel {

bool PlaysWithoutDisplay(const CommandLine& cl, const std::function<const char*(const char*)>& env) {
    const auto set = [&](const char* name) {
        const char* v = env(name);
        return v && *v;
    };
    const bool scripted = cl.headless || cl.solve || cl.frames >= 0 || !cl.screenshot.empty() ||
                          !cl.show.empty() || !cl.scene.empty() || cl.editLevel.has_value();
    return !scripted && !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER");
}

namespace {

// "level-03-shot-2": the picture after the second shot of level 3 (shot 0 is the level as it opens).
std::string PictureName(int number, int shot) {
    char name[48];
    std::snprintf(name, sizeof name, "level-%02d-shot-%d", number, shot);
    return name;
}

}  // namespace

int RunWithoutDisplay(const CommandLine& cl) {
    // Nothing is being watched: no sound, and the game's log only where something goes wrong.
    struct QuietLog {
        bool was = vt::Log::EchoToStderr();
        QuietLog() { vt::Log::SetEchoToStderr(false); }
        ~QuietLog() { vt::Log::SetEchoToStderr(was); }
    } quiet;
    vt::LogCapture log;
    const auto fail = [&](const std::string& why) {
        for (const vt::LogLine& line : log.Lines())
            if (line.level != vt::LogLevel::Info)
                std::fprintf(stderr, "[%s] %s\n", vt::ToString(line.level), line.text.c_str());
        std::fprintf(stderr, "vantrel: %s\n", why.c_str());
        return 1;
    };

    const std::filesystem::path data = vt::ResolveDataDir(cl.dataDir);
    const std::filesystem::path dir = (data.empty() ? std::filesystem::current_path() : data) / "screenshots";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return fail("cannot create " + dir.string() + ": " + ec.message());

    // Each level is played in a fresh game, as its stored shots were found (moving things follow the game's
    // clock from its start), in an offscreen window of its own.
    vt::SdlWindow::PrepareVideoDriver();
    const std::filesystem::path content = ContentDir();
    std::vector<vt::Texture> pictures;
    int written = 0, won = 0, first = 0, last = 0;
    for (int number = 0; number == 0 || number <= last; ++number) {
        // The engine comes first: a new engine starts from a fresh process state, content included.
        std::optional<vt::SdlWindow> windowSlot;
        vt::Engine engine;
        vt::WindowOptions options;
        options.width = cl.windowWidth;
        options.height = cl.windowHeight;
        vt::SdlWindow& window = windowSlot.emplace(options);
        if (!window.isOpen()) return fail("no offscreen window could be opened: " + window.error());
        AddGameModules(engine, false);
        auto& render = engine.AddModule<vt::RenderModule>(window.CreateBackend());
        render.SetArtFollowsScreen(true);
        // A fresh install in memory: the run leaves the player's own progress as it is.
        vt::Prefs::Close();
        if (cl.seed) vt::Random::InitState(*cl.seed);
        std::string error;
        if (!LoadGameContent(content, error)) return fail("the game's content could not be loaded: " + error);
        std::vector<solver::StoredSolution> solutions;
        if (!solver::LoadSolutions(content / "solutions.json", solutions, error)) return fail(error);
        if (number == 0) {
            // The first pass only reads which levels to play.
            if (!LevelToStart(cl, LevelTable().size(), first, error)) return fail(error);
            first = std::max(first, 1);
            last =
                std::min<int>(first + kLevelsPlayedWithoutDisplay - 1, static_cast<int>(LevelTable().size()));
            std::printf(
                "vantrel: no display (DISPLAY and WAYLAND_DISPLAY are not set): playing levels %d to %d by "
                "themselves, with a picture of every shot\n",
                first, last);
            std::fflush(stdout);
            number = first - 1;
            continue;
        }
        RegisterScenes();
        if (!engine.LoadSceneNow(kGamePlayScene)) return fail("the gameplay scene did not load");
        engine.StepFrames(3, solver::kFrame);

        // Draws the frame as it stands into a picture (without stepping the game: a shot's wait counts
        // frames), keeps it for the contact sheet and writes it out.
        const auto picture = [&](const std::string& name) {
            render.RequestCapture();
            render.RenderFrame();
            if (!render.hasCapture()) return;
            if (vt::SavePng(render.capture(), (dir / (name + ".png")).string())) ++written;
            pictures.push_back(render.capture());
        };
        const std::string name = LevelTemplateName(number - 1);
        const solver::StoredSolution* stored = nullptr;
        for (const auto& s : solutions)
            if (s.level == name) stored = &s;
        if (!stored) return fail("level " + std::to_string(number) + " (" + name + ") has no stored shots");
        solver::Playthrough play(engine);
        if (!play.Begin(number - 1, error)) return fail("level " + std::to_string(number) + ": " + error);
        picture(PictureName(number, 0));
        for (size_t i = 0; i < stored->shots.size() && !play.decided(); ++i) {
            play.Play(stored->shots[i]);
            picture(PictureName(number, static_cast<int>(i) + 1));
        }
        if (play.won()) {
            ++won;
            // The level-complete screen comes up two seconds after the win.
            engine.StepFrames(150, solver::kFrame);
            picture(PictureName(number, static_cast<int>(stored->shots.size()) + 1) + "-complete");
        }
    }
    const vt::Texture sheet = vt::ContactSheet(pictures, 4, 320);
    const std::string sheetPath = (dir / "contact-sheet.png").string();
    if (!vt::SavePng(sheet, sheetPath)) return fail("cannot write " + sheetPath);
    std::printf("vantrel: won %d of %d levels; %d pictures and contact-sheet.png are in %s\n", won,
                last - first + 1, written, dir.string().c_str());
    return won == last - first + 1 ? 0 : 1;
}

}  // namespace vantrel
