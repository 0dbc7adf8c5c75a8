// The HUD's power-up panel: the long-trajectory and hammer buttons.
#pragma once

#include "ui/ui_screen.h"

namespace vantrel {

class UIPowerUp : public vt::Behaviour<UIPowerUp, UIScreen> {
public:
    State mLongTrajectoryButtonState = State::NON_INTERACTIVE;
    State mHammerButtonState = State::NON_INTERACTIVE;

    void SetLongTrajectoryButtonState(State state) { mLongTrajectoryButtonState = state; }
    void SetHammerButtobState(State state) { mHammerButtonState = state; }
};

}  // namespace vantrel
