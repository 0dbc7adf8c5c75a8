#include "effects/effects_content.h"

#include "effects/vfx_manager.h"
#include "platform/content/content.h"

namespace vantrel {

void RegisterEffectsComponents() {
    vt::ComponentRegistry::Register<VfxManager>(
        "VfxManager", [](VfxManager& v, vt::SettingsReader& r) { r.Template("birdHitVfx", v.birdHitVfx); });
}

}  // namespace vantrel
