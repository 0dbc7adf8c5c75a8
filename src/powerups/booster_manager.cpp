#include "powerups/booster_manager.h"

#include "bow/bow_arrow_controller.h"
#include "core/game_settings.h"
#include "platform/prefs.h"
#include "platform/scene.h"

namespace vantrel {
namespace {

constexpr int kStartingStock = 3;

void Add(const char* key, int count) { vt::Prefs::SetInt(key, vt::Prefs::GetInt(key, 0) + count); }

}  // namespace

void BoosterManager::Awake() {
    pInstance = this;
    SetDefautValueOfBoosters();
}

void BoosterManager::SetDefautValueOfBoosters() {
    if (!vt::Prefs::HasKey(GameSettings::SplitShotCountKey))
        vt::Prefs::SetInt(GameSettings::SplitShotCountKey, kStartingStock);
    if (!vt::Prefs::HasKey(GameSettings::GhostArrowCountKey))
        vt::Prefs::SetInt(GameSettings::GhostArrowCountKey, kStartingStock);
}

void BoosterManager::SetSplitShotArrow() { LoadOnBow(m_SplitShotArrow); }
void BoosterManager::SetGhostArrow() { LoadOnBow(m_GhostArrow); }

void BoosterManager::AddSplitShotCount(int count) { Add(GameSettings::SplitShotCountKey, count); }
void BoosterManager::AddGhostArrowCount(int count) { Add(GameSettings::GhostArrowCountKey, count); }

void BoosterManager::LoadOnBow(const vt::Ref<vt::GameObject>& arrowTemplate) {
    if (BowArrowController* bow = vt::FindObjectOfType<BowArrowController>())
        bow->SetArrow(arrowTemplate, true);
}

}  // namespace vantrel
