/*
 * Each count lives in two places: the preference store, which lasts, and the PowerUpUIButtonInfo
 * held by the HUD button, which a press reads. OnGameStart builds the button data from the store,
 * and afterwards every use or grant has to change both. A press goes through OnPowerUpButtonPress
 * to the hammer or the arrow handler, which charges one and sets mIsUsingPowerUp. That flag blocks
 * further presses until the hammer reports its strike or the bow releases the arrow.
 */
#include "powerups/reward_manager.h"

#include <algorithm>

#include "bow/bow_arrow_controller.h"
#include "core/currency_manager.h"
#include "core/game_manager.h"
#include "level_objects/target.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "powerups/hammer_power_up.h"
#include "powerups/ui_power_up.h"
#include "powerups/ui_store_base.h"
#include "tutorial/tutorial_manager.h"
#include "ui/ui_button.h"

namespace vantrel {
namespace {

// A target the hammer could still smash.
Target* FirstStandingTarget() {
    for (Target* t : vt::FindObjectsOfType<Target>())
        if (!t->IsBursted()) return t;
    return nullptr;
}

}  // namespace

void RewardManager::Start() {
    if (GameManager* game = GameManager::pInstance.get())
        game->OnGameStart.Add(this, &RewardManager::OnGameStart);
    if (m_UIPowerUp) m_UIPowerUp->OnPowerUpButtonPress.Add(this, &RewardManager::OnPowerUpButtonPress);
}

void RewardManager::OnDestroy() {
    if (GameManager* game = GameManager::pInstance.get())
        game->OnGameStart.Remove(this, &RewardManager::OnGameStart);
    if (m_UIPowerUp) m_UIPowerUp->OnPowerUpButtonPress.Remove(this, &RewardManager::OnPowerUpButtonPress);
    StopListeningForRelease();
}

void RewardManager::OnGameStart() {
    for (const RewardInfo& info : m_PowerupInfo) {
        // Entries without a button have no data or label to build; their counts stay in the store
        // only.
        if (!info._BtnPowerUp) continue;
        const int q = GetPowerUpQuantityFromName(info._PowerupName);
        info._BtnPowerUp->pData(
            PowerUpUIButtonInfo(info._PowerupName, q, info._CoinsValue, info._ObjectTemplate));
        Relabel(info, q, TutorialManager::IsTutorialCompleted(info._TutorialName));
    }
    // A long-trajectory arrow left on the last level's bow went with that bow; a hammer still waiting
    // keeps waiting, and keeps the other presses off until it strikes.
    StopListeningForRelease();
    mPendingArrow = nullptr;
    // mHammer is not reset when the hammer strikes, so this relies on the reference turning false
    // once that object is gone.
    mIsUsingPowerUp = static_cast<bool>(mHammer);
}

RewardInfo RewardManager::GetRandomPowerUpInfo() const {
    // Must come before the draw, since an empty catalogue has no valid index.
    if (m_PowerupInfo.empty()) return {};
    return m_PowerupInfo[static_cast<size_t>(vt::Random::Range(0, static_cast<int>(m_PowerupInfo.size())))];
}

// The pointer leads into m_PowerupInfo, so it must not be kept across a change to that list. If
// two entries share a name, the first is returned.
const RewardInfo* RewardManager::GetPowerupInfoFromName(const std::string& name) const {
    for (const RewardInfo& info : m_PowerupInfo)
        if (info._PowerupName == name) return &info;
    return nullptr;
}

int RewardManager::GetPowerUpQuantityFromName(const std::string& powerupName) {
    // A negative count can only be damage; it reads as none, so a purchase starts from zero.
    return std::max(vt::Prefs::GetInt(powerupName, 0), 0);
}

void RewardManager::SavePowerupQuantity(const std::string& powerupName, int quantity) {
    // The sum starts from the floored count: a stored -5 with 3 added gives 3, not -2.
    const int count = vt::Mathf::AddClamped(GetPowerUpQuantityFromName(powerupName), quantity);
    vt::Prefs::SetInt(powerupName, count);
    // Passing true means that using up the last one shows "+" at once; the next OnGameStart asks
    // the tutorial record again.
    if (const RewardInfo* info = GetPowerupInfoFromName(powerupName)) Relabel(*info, count, true);
}

void RewardManager::Relabel(const RewardInfo& info, int count, bool tutorialDone) const {
    if (!info._BtnPowerUp) return;
    // A count of 3 reads "3"; a count of 0 reads "+" once the tutorial is done and stays blank
    // before that.
    info._BtnPowerUp->pText(count >= 1 ? std::to_string(count) : tutorialDone ? "+" : "");
}

void RewardManager::OnPowerUpAdded(const std::string& name, int quantity) {
    const RewardInfo* info = GetPowerupInfoFromName(name);
    // Coins return early, so no count is ever stored under a currency entry's name by this path.
    if (info && info->_IsCurrency) {
        CurrencyManager* coins =
            m_CurrencyManager ? m_CurrencyManager.get() : CurrencyManager::pInstance.get();
        if (coins) coins->AddCoins(quantity);
        return;
    }
    SavePowerupQuantity(name, quantity);
    if (!info || !info->_BtnPowerUp) return;
    // The cast gives null when the button does not hold this record, for instance before the first
    // OnGameStart filled it. The quantity is read back from the store rather than added to, so the
    // two copies agree.
    if (auto* data = std::any_cast<PowerUpUIButtonInfo>(&info->_BtnPowerUp->pData()))
        data->_Quantity = GetPowerUpQuantityFromName(name);
}

void RewardManager::OnPowerUpButtonPress(UIItem* uiItem) {
    // This check comes before the store branch, so the store does not open either while a power-up
    // is in use.
    if (mIsUsingPowerUp || !uiItem) return;
    auto* data = std::any_cast<PowerUpUIButtonInfo>(&uiItem->pData());
    if (!data) return;
    if (data->_Quantity <= 0) {
        if (m_UIStore) {
            m_UIStore->SetVisibility(true);
            m_UIStore->ShowPowerUpStore();
        }
        return;
    }
    if (data->_PowerUpName == kHammer) {
        OnHammerButtonPressed(uiItem, *data);
    } else if (data->_PowerUpName == kLongTrajectoryHint) {
        OnLongTrajectoryArrowButtonPressed(*data);
    }
}

void RewardManager::OnHammerButtonPressed(UIItem* uiItem, PowerUpUIButtonInfo& info) {
    (void)uiItem;
    // With nothing left to smash (or no level running) the press does nothing and costs nothing.
    const GameManager* game = GameManager::pInstance.get();
    if (!info._ObjectTemplate || !FirstStandingTarget() || (game && game->_GameState != GameState::Running))
        return;
    vt::GameObject* spawned =
        vt::Instantiate(*info._ObjectTemplate, info._ObjectTemplate->transform().position(),
                        info._ObjectTemplate->transform().rotation());
    HammerPowerUp* hammer = spawned ? spawned->GetComponent<HammerPowerUp>() : nullptr;
    // A template without a HammerPowerUp could never report a strike, and the flag would stay set.
    // The spawned object is removed and nothing is charged.
    if (!hammer) {
        if (spawned) vt::Destroy(spawned);
        return;
    }
    mHammer = hammer;
    // The callback holds a reference and tests it, so a hammer that outlives this manager does not
    // call into a destroyed object.
    vt::Ref<RewardManager> self(this);
    hammer->OnHammerUsed = [self] {
        if (self) self->OnPowerUpUsed();
    };
    // SavePowerupQuantity changes the store and the label but not the button data, so both are
    // lowered here: from 2, each goes to 1.
    --info._Quantity;
    SavePowerupQuantity(info._PowerUpName, -1);
    mIsUsingPowerUp = true;
    if (m_TutorialManager && m_TutorialManager->IsPlayingTutorial(TutorialManager::kHammerButton)) {
        m_TutorialManager->CompleteTutorial(TutorialManager::kHammerButton);
        m_TutorialManager->StartTutorial(TutorialManager::kHammerStrike);
        if (Target* target = vt::FindObjectOfType<Target>(); target && m_HammerControl)
            m_HammerControl->transform().SetPosition(target->transform().position());
    }
}

void RewardManager::OnLongTrajectoryArrowButtonPressed(PowerUpUIButtonInfo& info) {
    BowArrowController* bow = CurrentBow();
    if (!bow || !info._ObjectTemplate) return;
    // It takes the place of an arrow of the level: with none on the bow and none to come (the last one
    // is in the air, or the level is over) the press does nothing and costs nothing.
    const GameManager* game = GameManager::pInstance.get();
    // When there is no game manager to ask, the arrow is loaded even onto an empty bow.
    if (!bow->loadedArrow() && game && !game->ArrowCanFollow()) return;
    mPendingArrow = info._ObjectTemplate;
    bow->RemoveArrow();
    bow->SetArrow(mPendingArrow, true);
    // Without this subscription the shot would go unnoticed, and mIsUsingPowerUp would block
    // presses until the next level start.
    ListenForRelease(*bow);
    --info._Quantity;
    SavePowerupQuantity(info._PowerUpName, -1);
    mIsUsingPowerUp = true;
    if (m_TutorialManager && m_TutorialManager->IsPlayingTutorial(TutorialManager::kLongTrajectoryButton)) {
        m_TutorialManager->CompleteTutorial(TutorialManager::kLongTrajectoryButton);
        m_TutorialManager->StartTutorial(TutorialManager::kLongTrajectoryShot);
    }
}

void RewardManager::OnLongHintArrowRelease() {
    mIsUsingPowerUp = false;
    // Once this is cleared, LoadPendingArrow returns false and the bow's next load is an ordinary
    // arrow.
    mPendingArrow = nullptr;
    StopListeningForRelease();
}

// On false the bow is left untouched, and the caller has to load its own arrow. Nothing is charged
// here, because the press already paid. A different bow also takes over the release subscription
// from the previous one.
bool RewardManager::LoadPendingArrow(BowArrowController& bow) {
    if (!mPendingArrow) return false;
    bow.SetArrow(mPendingArrow, true);
    ListenForRelease(bow);
    return true;
}

BowArrowController* RewardManager::CurrentBow() {
    // With no game manager, the bow set in m_BowArrowController is kept.
    if (GameManager* game = GameManager::pInstance.get()) m_BowArrowController = game->m_BowArrowController;
    return m_BowArrowController.get();
}

void RewardManager::ListenForRelease(BowArrowController& bow) {
    // Loading again onto the same bow must not subscribe twice, so the existing subscription is
    // kept.
    if (mReleaseSource.get() == &bow) return;
    StopListeningForRelease();
    bow.OnArrowRelease.Add(this, &RewardManager::OnLongHintArrowRelease);
    mReleaseSource = &bow;
}

// Clearing the source makes a repeated call do nothing, so OnDestroy, OnGameStart and the release
// handler can each call it without checking first.
void RewardManager::StopListeningForRelease() {
    if (BowArrowController* bow = mReleaseSource.get())
        bow->OnArrowRelease.Remove(this, &RewardManager::OnLongHintArrowRelease);
    mReleaseSource = nullptr;
}

}  // namespace vantrel
