#include "ui/screens/ui_game_play.h"

#include "core/game_manager.h"

namespace vantrel {

void UIGamePlay::ShowButtons(bool show) {
    // While a forbidden object has been hit the buttons stay hidden.
    GameManager* gm = GameManager::pInstance.get();
    if (show && gm && gm->mIsNonShootingItemShooted) return;
    mButtonsShown = show;
}

}  // namespace vantrel
