// The confirmation dialog used across the game: a description and yes, no and OK buttons.
#pragma once

#include <string>

#include "platform/event.h"
#include "ui/ui_screen.h"

namespace vt {
class GameObject;
class Text;
}  // namespace vt

namespace vantrel {

class UIConfirmDB : public vt::Behaviour<UIConfirmDB, UIScreen> {
public:
    // The dialog's text and its buttons: engine buttons are wired to the presses on the first frame,
    // sprite buttons reach them through OnClick by their names.
    vt::Ref<vt::Text> m_TxtDescription;
    vt::Ref<vt::GameObject> m_BtnYes;
    vt::Ref<vt::GameObject> m_BtnNo;
    vt::Ref<vt::GameObject> m_BtnOk;

    // One callback per button; setting one replaces the earlier one.
    vt::Action OnOk;
    vt::Action OnYes;
    vt::Action OnNo;

    void SetDescription(const std::string& description);
    const std::string& description() const { return mDescription; }
    void SetButtonVisibility(bool showYesButton, bool showNoButton, bool showOkButton);

    // A button press: hides the dialog, then runs that button's callback.
    void PressOk() { Press(OnOk); }
    void PressYes() { Press(OnYes); }
    void PressNo() { Press(OnNo); }

    void Start() override;
    // "BtnYes", "BtnNo" and "BtnOk" (sprite buttons of the dialog) press that button; any other name leaves
    // the dialog as it is.
    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override;
    // Hiding forgets OnYes and OnNo, so the next caller never runs an earlier caller's answer; OnOk stays.
    void SetVisibility(bool isVisible) override;
    // The back key answers No, or closes a message that has only OK.
    bool OnBackKey() override;

private:
    void Press(const vt::Action& callback);
    std::string mDescription;
};

}  // namespace vantrel
