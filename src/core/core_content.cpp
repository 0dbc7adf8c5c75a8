/*
 * Enters three component types in the component registry, each under a string equal to its type
 * name.
 */
#include "core/core_content.h"

#include "core/level_timer.h"
#include "core/unlock_levels.h"
#include "platform/content/content.h"

namespace vantrel {

void RegisterCoreComponents() {
    vt::ComponentRegistry::Register<LevelTimer>("LevelTimer");
    vt::ComponentRegistry::Register<UnlockLevels>("UnlockLevels");
    vt::ComponentRegistry::Register<LevelModifier>("LevelModifier");
}

}  // namespace vantrel
