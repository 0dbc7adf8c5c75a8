#include "ui/screens/ui_game_play_button.h"

#include "bow/bow_manager.h"

namespace vantrel {

void UIGamePlayButton::OnPointerEnter(const vt::PointerEventData* eventData) {
    UIButton::OnPointerEnter(eventData);
    // Whatever the button's state: even a disabled button must not start a pull under it.
    if (BowManager* bows = BowManager::pInstance.get()) {
        bows->EnableBowArrowController(false);
        mSuspendedAiming = true;
    }
}

void UIGamePlayButton::OnPointerExit(const vt::PointerEventData* eventData) {
    UIButton::OnPointerExit(eventData);
    if (!mSuspendedAiming) return;
    mSuspendedAiming = false;
    if (BowManager* bows = BowManager::pInstance.get()) bows->EnableBowArrowController(true);
}

}  // namespace vantrel
