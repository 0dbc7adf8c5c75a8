#include "ui/screens/ui_confirm_db.h"

#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/ui_item.h"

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

void UIConfirmDB::OnClick(UIItem* item, const vt::PointerEventData* eventData) {
    UIScreen::OnClick(item, eventData);
    const std::string& name = item->gameObject()->name;
    if (name == "BtnYes")
        PressYes();
    else if (name == "BtnNo")
        PressNo();
    else if (name == "BtnOk")
        PressOk();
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
    // Hidden before the answer runs, from a copy: hiding clears OnYes and OnNo, and an answer that asks the
    // next question opens the dialog again, which a later hide would close unanswered.
    vt::Action run = callback;
    SetVisibility(false);
    if (run) run();
}

}  // namespace vantrel
