/*
 * Switches the store between its two tabs and handles its closing. Each tab method sets both
 * buttons and both menus, so the result does not depend on which tab was open before. Closing, by
 * button or back key, runs through one method.
 */
#include "items/ui_store_v2.h"

#include "core/game_manager.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"

namespace vantrel {

void UIStoreV2::SetVisibility(bool isVisible) {
    UIScreen::SetVisibility(isVisible);
    if (isVisible) OnSelectSkinTab();
}

void UIStoreV2::OnSelectSkinTab() {
    // The open tab's button is disabled, leaving only the other one to press.
    if (m_BtnSkins) m_BtnSkins->SetInteractable(false);
    if (m_BtnPremium) m_BtnPremium->SetInteractable(true);
    if (m_SkinsMenu) m_SkinsMenu->SetActive(true);
    if (m_PremiumSkinsMenu) m_PremiumSkinsMenu->SetActive(false);
}

void UIStoreV2::OnSelecPremiumTab() {
    if (m_BtnSkins) m_BtnSkins->SetInteractable(true);
    if (m_BtnPremium) m_BtnPremium->SetInteractable(false);
    if (m_SkinsMenu) m_SkinsMenu->SetActive(false);
    if (m_PremiumSkinsMenu) m_PremiumSkinsMenu->SetActive(true);
}

bool UIStoreV2::OnBackKey() {
    OnSkinSelectionComplete();
    return true;
}

void UIStoreV2::OnSkinSelectionComplete() {
    // Only a level in play has a bow to rebuild; from the main menu the next level builds it.
    GameManager* gm = GameManager::pInstance.get();
    if (gm && (gm->_GameState == GameState::Running || gm->_GameState == GameState::Paused)) gm->LoadNewBow();
    // Raised last, after any bow reload has been requested, and in every game state.
    OnSkinSelectionCompleteCallback.Invoke();
}

}  // namespace vantrel
