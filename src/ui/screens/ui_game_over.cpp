#include "ui/screens/ui_game_over.h"

#include "core/game_manager.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace vantrel {

const char* UIGameOver::ReasonText(int reason) {
    switch (static_cast<eLevelFailReason>(reason)) {
        case eLevelFailReason::OutOfArrow:
            return "OUT OF ARROWS";
        case eLevelFailReason::NonShootingItems:
            return "YOU KILLED A BIRD";
        case eLevelFailReason::LevelTimeOver:
            return "TIME OVER";
        case eLevelFailReason::WrongSequence:
            return "WRONG SEQUENCE";
    }
    return "";
}

void UIGameOver::Start() {
    if (m_BtnRestart)
        if (auto* b = m_BtnRestart->GetComponent<vt::Button>()) b->onClick.Add(this, &UIGameOver::OnRestart);
    UIScreen::Start();  // shows or hides the panel through SetVisibility
}

void UIGameOver::SetVisibility(bool isVisible) {
    UIScreen::SetVisibility(isVisible);
    if (m_Panel) m_Panel->SetActive(isVisible);
    if (!isVisible || !m_TxtLevelFailReason) return;
    const GameManager* gm = GameManager::pInstance.get();
    const LevelFailData* fail = gm ? gm->GetLevelFailReason() : nullptr;
    m_TxtLevelFailReason->text = fail ? ReasonText(static_cast<int>(fail->_Reason)) : "";
}

void UIGameOver::OnRestart() {
    SetVisibility(false);
    if (GameManager* gm = GameManager::pInstance.get()) gm->RestartLevel();
}

}  // namespace vantrel
