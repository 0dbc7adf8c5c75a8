#include "headless_run.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/render_module.h"
#include "startup.h"

namespace vantrel {

int RunHeadless(const CommandLine& cl) {
    vt::Engine engine;
    AddGameModules(engine, false);
    // Headless rendering builds every frame without drawing it, and brings up text metrics for the UI.
    engine.AddModule<vt::RenderModule>();
    if (!StartServices(cl)) return 1;
    if (!LoadFirstScene(engine, cl)) return 1;
    const int frames = cl.frames < 0 ? 600 : cl.frames;
    for (int i = 0; i < frames && !vt::Application::quitRequested(); ++i) {
        engine.Step(1.0f / 60.0f);
        if (i == 0) vt::Log::Info("First frame run");
    }
    vt::Log::Info("Headless run finished after " + std::to_string(vt::Time::frameCount()) + " frames");
    return 0;
}

}  // namespace vantrel
