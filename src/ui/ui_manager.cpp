/*
 * Checks that the scene filled in the screen references held by the manager.
 */
#include "ui/ui_manager.h"

#include "platform/required.h"

namespace vantrel {

bool UIManager::RequireReferences() const {
    // _UIStore is not in this list, so the result says nothing about it.
    return vt::RequireReferences(
        "UIManager", {VT_REQUIRED(_UIGamePlay), VT_REQUIRED(_UIGameOver), VT_REQUIRED(_UILevelComplete),
                      VT_REQUIRED(_UILevelCompleteV2), VT_REQUIRED(_UILevelSelection),
                      VT_REQUIRED(_UIMainMenu), VT_REQUIRED(_UIPowerupClaimDb),
                      VT_REQUIRED(_UIRewardProgress), VT_REQUIRED(_UIOptionsV2), VT_REQUIRED(_UIStoreV2)});
}

}  // namespace vantrel
