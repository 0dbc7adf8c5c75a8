/*
 * Runs once per level: Awake subscribes to the game-start event, and the handler unsubscribes
 * itself before deciding whether to grant power-ups and play the step. mListening records whether
 * a subscription is still held, so OnDestroy removes only one that exists.
 */
#include "powerups/power_up_tutorial.h"

#include "core/game_manager.h"
#include "platform/scene.h"
#include "powerups/reward_manager.h"
#include "tutorial/tutorial_manager.h"

namespace vantrel {

void PowerUpTutorial::Awake() {
    if (GameManager* game = GameManager::pInstance.get()) {
        game->OnGameStart.Add(this, &PowerUpTutorial::OnGameStart);
        mListening = true;
    }
}

void PowerUpTutorial::OnDestroy() {
    if (!mListening) return;
    if (GameManager* game = GameManager::pInstance.get())
        game->OnGameStart.Remove(this, &PowerUpTutorial::OnGameStart);
}

void PowerUpTutorial::OnGameStart() {
    if (GameManager* game = GameManager::pInstance.get())
        game->OnGameStart.Remove(this, &PowerUpTutorial::OnGameStart);
    mListening = false;
    TutorialManager* tutorials = vt::FindObjectOfType<TutorialManager>();
    if (!tutorials) return;
    const std::string name = tutorials->StepName(m_TutorialIndex);
    if (name.empty() || TutorialManager::IsTutorialCompleted(name)) return;
    if (RewardManager* rewards = vt::FindObjectOfType<RewardManager>()) {
        // Only the shortfall is granted: with m_FreeQuantity 1, a player owning 0 gets 1, while
        // one owning 3 gives -2 and nothing is added.
        const int missing = m_FreeQuantity - RewardManager::GetPowerUpQuantityFromName(m_PowerupName);
        if (missing > 0) rewards->OnPowerUpAdded(m_PowerupName, missing);
    }
    tutorials->StartTutorial(m_TutorialIndex);
}

}  // namespace vantrel
