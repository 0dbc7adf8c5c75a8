#include "ui/screens/ui_game_play.h"

#include <string>

#include "core/game_manager.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace vantrel {

void UIGamePlay::Start() {
    if (m_BtnRestart)
        if (auto* b = m_BtnRestart->GetComponent<vt::Button>()) b->onClick.Add(this, &UIGamePlay::OnRestart);
    UIScreen::Start();  // shows or hides the panel through SetVisibility
    if (m_Buttons) m_Buttons->SetActive(mButtonsShown);
}

void UIGamePlay::OnRestart() {
    if (GameManager* gm = GameManager::pInstance.get()) {
        gm->_GameState = GameState::None;
        gm->RestartLevel();
    }
}

void UIGamePlay::SetNumOfArrows(int totalArrows) {
    mArrowsLeft = totalArrows;
    if (m_TxtArrows) m_TxtArrows->text = " X " + std::to_string(mArrowsLeft);
}

void UIGamePlay::SetLevelNumber(int levelNumber) {
    mLevelNumber = levelNumber;
    if (m_TxtLevelNumber) m_TxtLevelNumber->text = "Level: " + std::to_string(levelNumber);
}

void UIGamePlay::SetTotalCoins(int totalCoins) {
    mTotalCoins = totalCoins;
    if (m_TxtCoins) m_TxtCoins->text = std::to_string(totalCoins);
}

void UIGamePlay::ShowButtons(bool show) {
    // While a forbidden object has been hit the buttons stay hidden.
    GameManager* gm = GameManager::pInstance.get();
    if (show && gm && gm->mIsNonShootingItemShooted) return;
    mButtonsShown = show;
    if (m_Buttons) m_Buttons->SetActive(show);
}

void UIGamePlay::SetVisibility(bool isVisible) {
    UIScreen::SetVisibility(isVisible);
    if (m_Panel) m_Panel->SetActive(isVisible);
}

}  // namespace vantrel
