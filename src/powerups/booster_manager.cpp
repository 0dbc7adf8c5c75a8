/*
 * Keeps booster stock in the preferences and the pressed booster in memory. Arming records the
 * choice and swaps an arrow already on the bow; otherwise the choice waits until LoadArmedArrow is
 * called for a later load. Arming takes nothing from the stock, yet RefundArmed gives one back, so
 * the cost must be taken by the caller.
 */
#include "powerups/booster_manager.h"

#include "bow/bow_arrow_controller.h"
#include "core/game_settings.h"
#include "platform/math.h"
#include "platform/prefs.h"
#include "platform/required.h"
#include "platform/scene.h"
#include "powerups/reward_manager.h"

namespace vantrel {
namespace {

constexpr int kStartingStock = 3;

// A missing key counts as 0 and is then written. Adding 1 before the defaults are set would store
// 1, and the starting three would no longer be granted.
void Add(const char* key, int count) {
    vt::Prefs::SetInt(key, vt::Mathf::AddClamped(vt::Prefs::GetInt(key, 0), count));
}

}  // namespace

void BoosterManager::Awake() {
    pInstance = this;
    SetDefautValueOfBoosters();
}

bool BoosterManager::RequireReferences() const {
    return vt::RequireReferences("BoosterManager",
                                 {VT_REQUIRED(m_SplitShotArrow), VT_REQUIRED(m_GhostArrow)});
}

void BoosterManager::SetDefautValueOfBoosters() {
    if (!vt::Prefs::HasKey(GameSettings::SplitShotCountKey))
        vt::Prefs::SetInt(GameSettings::SplitShotCountKey, kStartingStock);
    if (!vt::Prefs::HasKey(GameSettings::GhostArrowCountKey))
        vt::Prefs::SetInt(GameSettings::GhostArrowCountKey, kStartingStock);
}

void BoosterManager::SetSplitShotArrow() { Arm(eBooster::SplitShot); }
void BoosterManager::SetGhostArrow() { Arm(eBooster::GhostArrow); }

const vt::Ref<vt::GameObject>& BoosterManager::TemplateOf(eBooster booster) const {
    // Everything but SplitShot gives the ghost arrow, None included, so callers must rule out None
    // first.
    return booster == eBooster::SplitShot ? m_SplitShotArrow : m_GhostArrow;
}

void BoosterManager::Arm(eBooster booster) {
    // Recorded before the early return, so the choice survives when nothing can be swapped now.
    mArmed = booster;
    // A paid-for long-trajectory arrow on the bow stays there; the booster comes with the next load.
    const RewardManager* powerUps = vt::FindObjectOfType<RewardManager>();
    if (powerUps && powerUps->pLongArrowPending()) return;
    BowArrowController* bow = vt::FindObjectOfType<BowArrowController>();
    if (bow && bow->loadedArrow()) LoadArmedArrow(*bow);
}

bool BoosterManager::LoadArmedArrow(BowArrowController& bow) {
    if (mArmed == eBooster::None) return false;
    // The booster stays armed here; only a shot or a refund clears it.
    bow.SetArrow(TemplateOf(mArmed), true);
    return true;
}

void BoosterManager::RefundArmed() {
    if (mArmed == eBooster::SplitShot) AddSplitShotCount(1);
    if (mArmed == eBooster::GhostArrow) AddGhostArrowCount(1);
    // Cleared so that a second call refunds nothing.
    mArmed = eBooster::None;
}

void BoosterManager::AddSplitShotCount(int count) { Add(GameSettings::SplitShotCountKey, count); }
void BoosterManager::AddGhostArrowCount(int count) { Add(GameSettings::GhostArrowCountKey, count); }

}  // namespace vantrel
