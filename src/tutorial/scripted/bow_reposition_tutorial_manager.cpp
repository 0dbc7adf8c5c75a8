/*
 * Leads the player through a two-step lesson driven by events. Start shows the screen, subscribes
 * to the button and the spots, and triggers the first hint; the button's callback switches to the
 * second hint, and a spot's callback ends the lesson and records it. The two listening flags track
 * which subscriptions StopListening still has to remove.
 */
#include "tutorial/scripted/bow_reposition_tutorial_manager.h"

#include "bow/bow_position_updater.h"
#include "core/game_manager.h"
#include "platform/game_object.h"
#include "platform/prefs.h"
#include "platform/render/animator.h"
#include "platform/scene.h"
#include "tutorial/tutorial_manager.h"
#include "ui/ui_screen.h"

namespace vantrel {

void BowRePositionTutorialManager::Start() {
    // Leaving here keeps both flags false, so OnDestroy has nothing to undo.
    if (TutorialManager::IsTutorialCompleted(kCompletedKey)) return;
    vt::GameObject* screen = vt::FindGameObject(kScreenName);
    mUIBowRepositionTutorial = screen ? screen->GetComponent<UIScreen>() : nullptr;
    if (mUIBowRepositionTutorial) mUIBowRepositionTutorial->SetVisibility(true);
    if (GameManager* game = GameManager::pInstance.get()) {
        game->OnBowRepositionButtonEvent.Add(
            this, &BowRePositionTutorialManager::OnBowRepositionButtonPressedCallback);
        mListeningToButton = true;
    }
    for (const auto& spot : m_BowPositionUpdaters)
        if (spot) spot->OnBowAreaSelected.Add(this, &BowRePositionTutorialManager::OnBowAreaSelectedCallback);
    // Set even when the list has no spots, as OnDestroy also reads this flag to tell that the
    // lesson is still under way.
    mListeningToSpots = true;
    mAnimator = screen ? screen->GetComponent<vt::Animator>() : nullptr;
    if (mAnimator) mAnimator->SetTrigger("PressRepositionButton");
}

// Unsubscribes itself, so only the first press triggers the second hint.
void BowRePositionTutorialManager::OnBowRepositionButtonPressedCallback() {
    if (mAnimator) mAnimator->SetTrigger("PressBowArea");
    if (GameManager* game = GameManager::pInstance.get())
        game->OnBowRepositionButtonEvent.Remove(
            this, &BowRePositionTutorialManager::OnBowRepositionButtonPressedCallback);
    mListeningToButton = false;
}

// Can come before any button press; StopListening then drops the button's subscription as well.
void BowRePositionTutorialManager::OnBowAreaSelectedCallback() {
    StopListening();
    if (mUIBowRepositionTutorial) mUIBowRepositionTutorial->SetVisibility(false);
    vt::Prefs::SetInt(kCompletedKey, 1);
}

// Clears the flags as it goes, so a second call, as from OnDestroy after a finished lesson, does
// nothing.
void BowRePositionTutorialManager::StopListening() {
    if (mListeningToSpots)
        for (const auto& spot : m_BowPositionUpdaters)
            if (spot)
                spot->OnBowAreaSelected.Remove(this,
                                               &BowRePositionTutorialManager::OnBowAreaSelectedCallback);
    mListeningToSpots = false;
    if (mListeningToButton)
        if (GameManager* game = GameManager::pInstance.get())
            game->OnBowRepositionButtonEvent.Remove(
                this, &BowRePositionTutorialManager::OnBowRepositionButtonPressedCallback);
    mListeningToButton = false;
}

void BowRePositionTutorialManager::OnDestroy() {
    // Read before StopListening clears it. The completed key is not written here, so a lesson cut
    // short does not count as seen.
    const bool showing = mListeningToSpots;
    StopListening();
    if (showing && mUIBowRepositionTutorial) mUIBowRepositionTutorial->SetVisibility(false);
}

}  // namespace vantrel
