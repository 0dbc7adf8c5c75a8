#include "startup.h"

#include "platform/audio/audio_module.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/time.h"
#include "platform/tween/tween_module.h"
#include "platform/ui/ui_event_system.h"
#include "scenes.h"

namespace vantrel {

void AddGameModules(vt::Engine& engine, bool soundDevice) {
    engine.AddModule<vt::UIEventSystem>();
    engine.AddModule<vt::TweenModule>();
    engine.AddModule<vt::AudioModule>(soundDevice ? vt::AudioDevice::SdlMixer : vt::AudioDevice::Silent);
}

void StartServices(const CommandLine& cl) {
    vt::Prefs::Open(vt::ResolveDataDir(cl.dataDir));
    if (cl.seed) vt::Random::InitState(*cl.seed);
    RegisterScenes();
}

}  // namespace vantrel
