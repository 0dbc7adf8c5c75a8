// The HUD's power-up panel: the long-trajectory and hammer buttons, each showing the count owned. A click
// on either is passed on to the power-up inventory, which decides what it does.
#pragma once

#include "platform/event.h"
#include "ui/ui_button.h"
#include "ui/ui_screen.h"

namespace vantrel {

class UIPowerUp : public vt::Behaviour<UIPowerUp, UIScreen> {
public:
    vt::Ref<UIButton> m_BtnLongTrajectoryArrow;
    vt::Ref<UIButton> m_BtnHammer;
    vt::Event<UIItem*> OnPowerUpButtonPress;

    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override {
        (void)eventData;
        if (OnPowerUpButtonPress.Count() > 0) OnPowerUpButtonPress.Invoke(item);
    }

    void SetLongTrajectoryButtonState(State state) {
        if (m_BtnLongTrajectoryArrow) m_BtnLongTrajectoryArrow->pState(state);
    }
    void SetHammerButtobState(State state) {
        if (m_BtnHammer) m_BtnHammer->pState(state);
    }
};

}  // namespace vantrel
