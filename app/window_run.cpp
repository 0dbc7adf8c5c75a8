#include "window_run.h"

#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "audio/sound_bank.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/render/render_module.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/sdl_window.h"
#include "startup.h"

namespace vantrel {

int RunWindow(const CommandLine& cl) {
    vt::WindowOptions options;
    options.title = "Vantrel";
    options.width = cl.windowWidth;
    options.height = cl.windowHeight;
    // The engine comes first, since a new engine resets the screen size the window sets; the window is
    // closed after the engine, whose renderer draws into it.
    std::optional<vt::SdlWindow> windowSlot;
    vt::Engine engine;
    vt::SdlWindow& window = windowSlot.emplace(options);
    if (!window.isOpen()) {
        vt::Log::Error("No window could be opened: " + window.error());
        return 1;
    }
    vt::Log::Info("Window open: " + std::to_string(window.pixelWidth()) + " x " +
                  std::to_string(window.pixelHeight()) + " pixels, video " + window.videoDriver() +
                  ", renderer " + window.rendererName());

    AddGameModules(engine, true);
    auto& render = engine.AddModule<vt::RenderModule>(window.CreateBackend());
    render.SetArtFollowsScreen(true);
    if (!StartServices(cl)) return 1;
    if (!LoadFirstScene(engine, cl)) return 1;

    vt::FrameLoopOptions loop;
    loop.frames = cl.frames;
    loop.screenshotPath = cl.screenshot;
    // F12 pictures go beside the player's data; without a data directory, into the working directory.
    const std::filesystem::path prefs = vt::Prefs::FilePath();
    if (!prefs.empty()) loop.screenshotDir = (prefs.parent_path() / "screenshots").string();
    // The sounds are synthesised off the main thread while the first screens show, so no first play
    // waits for its sound to be made (the music takes longest).
    std::thread makeSounds([] {
        for (const std::string& name : SoundBank::Names()) SoundBank::Find(name)->samples();
    });
    const int result = vt::RunFrameLoop(engine, window, render, loop);
    makeSounds.join();
    return result;
}

}  // namespace vantrel
