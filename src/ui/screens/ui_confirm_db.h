// The confirmation dialog used across the game: a description and yes, no and OK buttons.
#pragma once

#include <string>

#include "platform/event.h"
#include "ui/ui_base.h"

namespace vantrel {

class UIConfirmDB : public vt::Behaviour<UIConfirmDB, UIBase> {
public:
    std::string mDescription;
    bool mShowYes = true, mShowNo = true, mShowOk = false;
    // One callback per button; setting one replaces the earlier one.
    vt::Action OnOk;
    vt::Action OnYes;
    vt::Action OnNo;

    void SetDescription(const std::string& description) { mDescription = description; }
    void SetButtonVisibility(bool showYesButton, bool showNoButton, bool showOkButton) {
        mShowYes = showYesButton;
        mShowNo = showNoButton;
        mShowOk = showOkButton;
    }
    // A button press: hides the dialog, then runs that button's callback.
    void PressOk() { Press(OnOk); }
    void PressYes() { Press(OnYes); }
    void PressNo() { Press(OnNo); }

private:
    void Press(const vt::Action& callback) {
        SetVisibility(false);
        if (callback) callback();
    }
};

}  // namespace vantrel
