/*
 * Advances the stored skin bar by one step per showing and decides where the next button leads.
 * SetVisibility picks the skin through SetIcons, StartProgressBar saves the new fill and animates
 * towards it, and UpdateProgressBar receives each value. When that value reaches 1 it sets
 * mShowNewSkinUI, which OnClick reads to choose between the skin dialog and the next level.
 */
#include "ui/screens/ui_level_complete_v2.h"

#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "core/level_manager.h"
#include "items/items_manager.h"
#include "items/ui_skin_unlock.h"
#include "items/unlock_item_refrence_manager.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/prefs.h"
#include "platform/render/particle_effect.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/screens/ui_options_v2.h"
#include "ui/ui_item.h"
#include "ui/ui_manager.h"

namespace vantrel {

void UILevelCompleteV2::SetVisibility(bool isVisible) {
    UIScreen::SetVisibility(isVisible);
    // Cleared before SetIcons, because a bar stored full sets it again during that very call.
    mShowNewSkinUI = false;
    if (!isVisible) return;
    SetIcons();
    if (m_ParticleSystem) m_ParticleSystem->Play();
    if (UIManager* ui = UIManager::Instance.get())
        if (ui->_UIOptionsV2) ui->_UIOptionsV2->SetVisibility(false);
    OnVisible.Invoke();
}

void UILevelCompleteV2::SetIcons() {
    // The items manager of this level's range, and the skin its bar fills towards.
    const int level = m_LevelManager ? m_LevelManager->pCurrentLevel() : 0;
    const UnlockItemRefrenceManager* map = UnlockItemRefrenceManager::pInstance.get();
    const ItemsManager* items = map ? map->GetItemManagerReference(level) : nullptr;
    const std::string itemId = items ? items->GetNextItemIdToUnlock() : std::string();
    // Empty when there is no map, no manager for the level or no skin left to unlock. The bar is
    // then not started, so the stored fill stays as it is. Past this test items cannot be null.
    if (itemId.empty()) {
        if (m_NewSkinPanel) m_NewSkinPanel->SetActive(false);
        if (m_NormalSkinPanel) m_NormalSkinPanel->SetActive(true);
        return;
    }
    if (m_NewSkinPanel) m_NewSkinPanel->SetActive(true);
    if (m_NormalSkinPanel) m_NormalSkinPanel->SetActive(false);
    const vt::SpritePtr icon = items->GetNormalItemIcon(itemId);
    if (m_ProgressBarIcon) m_ProgressBarIcon->sprite = icon;
    if (m_MaskIcon) m_MaskIcon->sprite = icon;
    StartProgressBar();
}

void UILevelCompleteV2::StartProgressBar() {
    const float from = vt::Mathf::Clamp01(vt::Prefs::GetFloat(kSkinProgressKey, 0.0f));
    // A bar stored full (the game closed while it filled) offers its skin now, at 100 %.
    if (from >= 1.0f) {
        UpdateProgressBar(1.0f);
        return;
    }
    // From 0 the showings store 0.25, 0.5, 0.75 and 1. Quarters are exact in floating point, so
    // the fourth reaches 1 without rounding; the min caps other stored values, such as 0.9.
    const float to = std::min(from + 0.25f, 1.0f);
    // Stored at once, so leaving during the animation keeps the step.
    vt::Prefs::SetFloat(kSkinProgressKey, to);
    vt::Ref<UILevelCompleteV2> self(this);
    vt::Tween::Value(this, from, to, 1.0f, [self](float value) {
        if (self) self->UpdateProgressBar(value);
    });
}

void UILevelCompleteV2::UpdateProgressBar(float value) {
    if (m_ProgressBarIcon) m_ProgressBarIcon->fillAmount = value;
    if (m_HorizontalProgressBar) m_HorizontalProgressBar->fillAmount = value;
    // The cast drops the fraction, so 0.999 shows 99% and 100% appears only with a full bar.
    if (m_TxtPercentage) m_TxtPercentage->text = std::to_string(static_cast<int>(value * 100.0f)) + "%";
    if (value >= 1.0f) {
        mShowNewSkinUI = true;
        // Replaces the 1 that StartProgressBar stored, so the next showing begins a new bar at 0.
        vt::Prefs::SetFloat(kSkinProgressKey, 0.0f);
    }
}

void UILevelCompleteV2::OnClick(UIItem* item, const vt::PointerEventData* eventData) {
    UIScreen::OnClick(item, eventData);
    if (item->gameObject()->name != "BtnNext") return;
    // Has to be read before the SetVisibility(false) below, which clears the flag.
    if (mShowNewSkinUI && m_UISkinUnlock) {
        m_UISkinUnlock->SetVisibility(true);
    } else if (GameManager* gm = GameManager::pInstance.get()) {
        // Without a dialog to open the player still moves on.
        gm->GoToNextLevel();
    }
    SetVisibility(false);
    if (m_ParticleSystem) {
        m_ParticleSystem->Clear();
        m_ParticleSystem->Stop();
    }
}

}  // namespace vantrel
