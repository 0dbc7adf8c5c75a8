// A HUD button that suspends aiming while the pointer is on it, so a touch on the button never starts a
// pull of the bow.
#pragma once

#include "ui/ui_button.h"

namespace vantrel {

class UIGamePlayButton : public vt::Behaviour<UIGamePlayButton, UIButton> {
public:
    void OnPointerEnter(const vt::PointerEventData* eventData) override;
    void OnPointerExit(const vt::PointerEventData* eventData) override;

private:
    // Whether this button turned aiming off: an exit without an enter (a look reset when the button is
    // shown or hidden) leaves the bow alone.
    bool mSuspendedAiming = false;
};

}  // namespace vantrel
