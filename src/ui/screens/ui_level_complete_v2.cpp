#include "ui/screens/ui_level_complete_v2.h"

#include "core/game_manager.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"

namespace vantrel {

void UILevelCompleteV2::Start() {
    if (m_BtnNext)
        if (auto* b = m_BtnNext->GetComponent<vt::Button>()) b->onClick.Add(this, &UILevelCompleteV2::OnNext);
    UIScreen::Start();  // shows or hides the panel through SetVisibility
}

void UILevelCompleteV2::SetVisibility(bool isVisible) {
    UIScreen::SetVisibility(isVisible);
    if (m_Panel) m_Panel->SetActive(isVisible);
}

void UILevelCompleteV2::OnNext() {
    SetVisibility(false);
    if (GameManager* gm = GameManager::pInstance.get()) gm->GoToNextLevel();
}

}  // namespace vantrel
