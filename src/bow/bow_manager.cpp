#include "bow/bow_manager.h"

#include "bow/bow_arrow_controller.h"
#include "core/level_manager.h"
#include "items/skins_manager.h"
#include "platform/game_object.h"
#include "tutorial/tutorial_manager.h"

namespace vantrel {

BowArrowController* BowManager::LoadBow() {
    mBowArrowController = m_SkinsManager ? m_SkinsManager->LoadSelectedBowAndArrow() : nullptr;
    BowArrowController* bow = mBowArrowController.get();
    if (!bow) return nullptr;
    bow->gameObject()->tag = "Bow";
    bow->SetParabolaPoints(m_ParabolaPoints);
    bow->SetBowPointFollow(m_BowPointToFollow.get());
    bow->SetLevelManager(m_LevelManager.get());
    bow->SetTutorialManager(m_TutorialManager.get());
    if (m_LevelManager) m_LevelManager->SetPlayerPosition(bow->transform());
    return bow;
}

void BowManager::EnableBowArrowController(bool enable) {
    if (mBowArrowController) mBowArrowController->SetEnabled(enable);
}

void BowManager::HideParabolaPoints() {
    for (const auto& dot : m_ParabolaPoints)
        if (dot) dot->transform().SetPosition({-1000.0f, -1000.0f, -1000.0f});
}

BowArrowController* BowManager::bow() const { return mBowArrowController.get(); }

void BowManager::OnGoToMainMenu() {
    if (mBowArrowController) mBowArrowController->OnGoToMainMenu();
}

}  // namespace vantrel
