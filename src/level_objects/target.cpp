#include "level_objects/target.h"

#include "core/game_manager.h"

namespace vantrel {

void Target::Start() {
    if (GameManager* gm = GameManager::pInstance.get()) gm->AddTargetToDestroy(this);
}

}  // namespace vantrel
