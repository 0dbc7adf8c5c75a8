/*
 * Ties the component names that content files use to the effect classes, through the platform's
 * component registry.
 */
#include "effects/effects_content.h"

#include "effects/self_destruct.h"
#include "effects/vfx_manager.h"
#include "platform/content/content.h"

namespace vantrel {

void RegisterEffectsComponents() {
    vt::ComponentRegistry::Register<VfxManager>("VfxManager");
    vt::ComponentRegistry::Register<SelfDestruct>("SelfDestruct");
}

}  // namespace vantrel
