#include "ui/screens/ui_options_v2.h"

#include <cmath>
#include <string>

#include "audio/sound_manager.h"
#include "bow/bow_manager.h"
#include "core/level_manager.h"
#include "items/ui_store_v2.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui/slider.h"
#include "ui/screens/ui_main_menu.h"
#include "ui/ui_item.h"
#include "ui/ui_manager.h"

namespace vantrel {
namespace {

// Puts a stored volume on its slider without telling the slider's listeners, so opening the screen neither
// saves nor re-applies anything. A stored value the slider cannot show (out of range, not a number) is
// shown as the nearest it can, or as the default; the returned value is what the slider shows.
float ShowStoredVolume(vt::Slider* slider, const char* key, float def) {
    float v = vt::Prefs::GetFloat(key, def);
    if (!std::isfinite(v)) v = def;
    v = std::fmin(std::fmax(v, 0.0f), 1.0f);
    if (slider) {
        slider->SetValueWithoutNotify(v);
        v = slider->value();
    }
    return v;
}

}  // namespace

void UIOptionsV2::SetVisibility(bool isVisible) {
    UIScreen::SetVisibility(isVisible);
    if (!isVisible) return;
    m_SfxVolume = ShowStoredVolume(m_SfxSlider.get(), "GameSound", 1.0f);
    m_MusicVolume = ShowStoredVolume(m_MusicSlider.get(), "GameMusic", 0.5f);
    // With no main menu in the scene, home would leave the player with neither a level nor a screen.
    if (!MainMenu()) ShowHomeButton(false);
}

void UIOptionsV2::OnClick(UIItem* item, const vt::PointerEventData* eventData) {
    UIScreen::OnClick(item, eventData);
    const std::string& name = item->gameObject()->name;
    if (name == "BtnBack")
        OnClickBack();
    else if (name == "BtnHome")
        OnClickHome();
    else if (name == "BtnStore")
        OnClickStore();
}

void UIOptionsV2::OnSfxSliderChange() {
    if (!m_SfxSlider) return;
    m_SfxVolume = m_SfxSlider->value();
    SoundManager::SetSfxVolume(m_SfxVolume, true);
}

void UIOptionsV2::OnMusicSliderChange() {
    if (!m_MusicSlider) return;
    m_MusicVolume = m_MusicSlider->value();
    SoundManager::SetMusicVolume(m_MusicVolume, true);
}

bool UIOptionsV2::OnBackKey() {
    if (m_BackButton && m_BackButton->activeSelf())
        OnClickBack();
    else
        OnClickHome();
    return true;
}

void UIOptionsV2::OnClickBack() {
    SetVisibility(false);
    // A copy: the opener's handler may clear the callback while it runs.
    if (auto callback = OnBackCallback) callback();
}

void UIOptionsV2::OnClickHome() {
    UIMainMenu* menu = MainMenu();
    if (!menu) {
        vt::Log::Warning("Settings: there is no main menu to go home to; staying on the settings screen.");
        return;
    }
    if (m_LevelManager) m_LevelManager->RemoveLevelFromScene();
    SetVisibility(false);
    menu->SetVisibility(true);
    if (BowManager* bows = BowManager::pInstance.get()) bows->OnGoToMainMenu();
}

void UIOptionsV2::OnClickStore() {
    UIStoreV2* store = m_UIStoreV2.get();
    if (!store) return;  // no store in this scene: the settings stay as they are
    SetVisibility(false);
    store->OnSkinSelectionCompleteCallback.Clear();
    store->OnSkinSelectionCompleteCallback.Add(this, &UIOptionsV2::OnSkinSelectionComplete);
    store->SetVisibility(true);
}

void UIOptionsV2::OnSkinSelectionComplete() {
    if (UIStoreV2* store = m_UIStoreV2.get()) {
        // One return per visit: a later opener of the store must not bring the settings back.
        store->OnSkinSelectionCompleteCallback.Remove(this, &UIOptionsV2::OnSkinSelectionComplete);
        store->SetVisibility(false);
    }
    SetVisibility(true);
}

void UIOptionsV2::ShowHomeButton(bool show) {
    if (m_HomeButton) m_HomeButton->SetActive(show);
}

void UIOptionsV2::ShowBackButton(bool show) {
    if (m_BackButton) m_BackButton->SetActive(show);
}

UIMainMenu* UIOptionsV2::MainMenu() const {
    if (UIMainMenu* menu = m_UIMainMenu.get()) return menu;
    UIManager* ui = UIManager::Instance.get();
    return ui ? ui->_UIMainMenu.get() : nullptr;
}

}  // namespace vantrel
