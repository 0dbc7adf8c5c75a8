/*
 * Holds the level's current bow and passes requests on to it. LoadBow has to store a bow first:
 * until then enabling and the main-menu call do nothing, and bow() returns null. Hiding the dots
 * needs no bow, because it moves the scene's own dot objects.
 */
#include "bow/bow_manager.h"

#include "bow/bow_arrow_controller.h"
#include "platform/game_object.h"
#include "platform/required.h"
#include "tutorial/tutorial_manager.h"

namespace vantrel {

bool BowManager::RequireReferences() const {
    return vt::RequireReferences("BowManager", {{"m_ParabolaPoints", !m_ParabolaPoints.empty()},
                                                VT_REQUIRED(m_BowPointToFollow),
                                                VT_REQUIRED(m_TutorialManager),
                                                VT_REQUIRED(m_LoadSelectedBow)});
}

BowArrowController* BowManager::LoadBow() {
    // With no loader set, or one that returns null, the stored reference is cleared as well, so a
    // bow from an earlier call is not kept.
    mBowArrowController = m_LoadSelectedBow ? m_LoadSelectedBow() : nullptr;
    BowArrowController* bow = mBowArrowController.get();
    if (!bow) return nullptr;
    bow->gameObject()->tag = "Bow";
    bow->SetParabolaPoints(m_ParabolaPoints);
    bow->SetBowPointFollow(m_BowPointToFollow.get());
    bow->SetTutorialManager(m_TutorialManager.get());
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
