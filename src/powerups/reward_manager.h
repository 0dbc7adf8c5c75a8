// The power-up inventory: the catalogue, how many of each the player owns (kept in the preference store
// under the power-up's name), the HUD buttons that show those counts, and using a power-up when its button
// is pressed: the hammer smashes the next tapped target, the long-trajectory arrow goes onto the bow.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "powerups/reward_info.h"

namespace vt {
class GameObject;
}

namespace vantrel {

class BowArrowController;
class CurrencyManager;
class HammerPowerUp;
class TutorialManager;
class UIItem;
class UIPowerUp;
class UIStoreBase;

class RewardManager : public vt::Behaviour<RewardManager> {
public:
    static constexpr const char* kHammer = "Hammer";
    static constexpr const char* kLongTrajectoryHint = "Long Trajectory Hint";

    std::vector<RewardInfo> m_PowerupInfo;
    vt::Ref<UIPowerUp> m_UIPowerUp;
    vt::Ref<CurrencyManager> m_CurrencyManager;
    // The store, opened on its power-up tab by a press on a power-up that has run out.
    vt::Ref<UIStoreBase> m_UIStore;
    vt::Ref<TutorialManager> m_TutorialManager;
    // The bow in play; the game controller's current bow is taken at each use, as it replaces the bow at
    // every level start.
    vt::Ref<BowArrowController> m_BowArrowController;
    vt::Ref<vt::GameObject>
        m_HammerControl;  // hint moved onto a target in the hammer tutorial (may be absent)
    bool mIsUsingPowerUp = false;

    void Start() override;
    void OnDestroy() override;

    // Level start: fresh button data and labels from the stored counts.
    void OnGameStart();
    // A power-up of the catalogue chosen uniformly (an empty entry when the catalogue is empty).
    RewardInfo GetRandomPowerUpInfo() const;
    const RewardInfo* GetPowerupInfoFromName(const std::string& name) const;
    static int GetPowerUpQuantityFromName(const std::string& powerupName);
    // Adds to the stored count (negative values use power-ups up) and relabels its button.
    void SavePowerupQuantity(const std::string& powerupName, int quantity);
    // Grants a power-up, or coins for a currency entry; the button data follows at once.
    void OnPowerUpAdded(const std::string& name, int quantity);

    void OnPowerUpButtonPress(UIItem* uiItem);
    void OnHammerButtonPressed(UIItem* uiItem, PowerUpUIButtonInfo& powerUpUIButtonInfo);
    void OnLongTrajectoryArrowButtonPressed(PowerUpUIButtonInfo& powerUpUIButtonInfo);
    // The spawned hammer struck.
    void OnPowerUpUsed() { mIsUsingPowerUp = false; }
    // The long-trajectory arrow left the bow.
    void OnLongHintArrowRelease();

    // While a long-trajectory arrow waits to be shot, every arrow the bow loads is that one (a reload
    // after a shot or a new bow would otherwise replace it); false when none waits.
    bool LoadPendingArrow(BowArrowController& bow);
    // A long-trajectory arrow is on the bow (or waits for the next load) and has not been shot.
    bool pLongArrowPending() const { return static_cast<bool>(mPendingArrow); }

private:
    BowArrowController* CurrentBow();
    void ListenForRelease(BowArrowController& bow);
    void StopListeningForRelease();
    void Relabel(const RewardInfo& info, int count, bool tutorialDone) const;

    vt::Ref<HammerPowerUp> mHammer;              // the spawned hammer until it strikes
    vt::Ref<vt::GameObject> mPendingArrow;       // the long-trajectory arrow loaded and not yet shot
    vt::Ref<BowArrowController> mReleaseSource;  // the bow whose release is awaited
};

}  // namespace vantrel
