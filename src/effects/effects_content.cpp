#include "effects/effects_content.h"

#include "effects/self_destruct.h"
#include "effects/vfx_manager.h"
#include "platform/content/content.h"

namespace vantrel {

void RegisterEffectsComponents() {
    vt::ComponentRegistry::Register<VfxManager>(
        "VfxManager", [](VfxManager& v, vt::SettingsReader& r) { r.Template("birdHitVfx", v.birdHitVfx); });
    vt::ComponentRegistry::Register<SelfDestruct>(
        "SelfDestruct", [](SelfDestruct& d, vt::SettingsReader& r) { r.Field("m_Lifetime", d.m_Lifetime); });
}

}  // namespace vantrel
