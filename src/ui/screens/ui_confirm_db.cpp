#include "ui/screens/ui_confirm_db.h"

#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace vantrel {

void UIConfirmDB::Start() {
    auto wire = [this](const vt::Ref<vt::GameObject>& button, void (UIConfirmDB::*press)()) {
        if (!button) return;
        if (auto* b = button->GetComponent<vt::Button>()) b->onClick.Add(this, press);
    };
    wire(m_BtnYes, &UIConfirmDB::PressYes);
    wire(m_BtnNo, &UIConfirmDB::PressNo);
    wire(m_BtnOk, &UIConfirmDB::PressOk);
    UIScreen::Start();  // shows or hides the panel through SetVisibility
}

void UIConfirmDB::SetVisibility(bool isVisible) {
    UIScreen::SetVisibility(isVisible);
    if (isVisible) return;
    OnYes = nullptr;
    OnNo = nullptr;
}

bool UIConfirmDB::OnBackKey() {
    if (m_BtnNo && m_BtnNo->activeSelf())
        PressNo();
    else if (m_BtnOk && m_BtnOk->activeSelf())
        PressOk();
    return true;
}

void UIConfirmDB::SetDescription(const std::string& description) {
    mDescription = description;
    if (m_TxtDescription) m_TxtDescription->text = description;
}

void UIConfirmDB::SetButtonVisibility(bool showYesButton, bool showNoButton, bool showOkButton) {
    if (m_BtnYes) m_BtnYes->SetActive(showYesButton);
    if (m_BtnNo) m_BtnNo->SetActive(showNoButton);
    if (m_BtnOk) m_BtnOk->SetActive(showOkButton);
}

void UIConfirmDB::Press(const vt::Action& callback) {
    vt::Action run = callback;  // the callback may replace itself
    SetVisibility(false);
    if (run) run();
}

}  // namespace vantrel
