#include "core/core_content.h"

#include "core/level_timer.h"
#include "platform/content/content.h"

namespace vantrel {

void RegisterCoreComponents() { vt::ComponentRegistry::Register<LevelTimer>("LevelTimer"); }

}  // namespace vantrel
