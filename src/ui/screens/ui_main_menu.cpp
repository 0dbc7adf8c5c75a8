/*
 * Runs the main menu: it routes each button to a level, the settings, the store, the leaderboard
 * or the quit question, and hides itself when another full screen takes over. The sound switch
 * lives in the stored "GameSound" value, which is read again at each showing and applied to the
 * audio listener. A visit to the store is tied to a callback that is added on opening and removed
 * in OnExitFromStore, which brings the menu back.
 */
#include "ui/screens/ui_main_menu.h"

#include <string>

#include "core/game_manager.h"
#include "items/ui_store_v2.h"
#include "platform/audio/audio_listener.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/prefs.h"
#include "platform/render/background_renderer.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/leaderboard_manager.h"
#include "ui/screens/ui_confirm_db.h"
#include "ui/screens/ui_game_play.h"
#include "ui/screens/ui_options_v2.h"
#include "ui/ui_item.h"
#include "ui/ui_manager.h"

namespace vantrel {
namespace {

constexpr const char* kGameSound = "GameSound";

// The sound is on only at full effects volume: a volume turned down on the settings' slider reads as off
// here, and the switch turns it back to full.
bool SoundOn() { return vt::Prefs::GetFloat(kGameSound, 1.0f) == 1.0f; }

void ScaleBackground(vt::BackgroundRenderer* bg, vt::Vector3 scale) {
    if (bg) bg->transform().SetLocalScale(scale);
}

}  // namespace

void UIMainMenu::SetVisibility(bool isVisible) {
    UIScreen::SetVisibility(isVisible);
    if (!isVisible) return;
    ShowSound(SoundOn());
    if (m_BgRenderer && m_MenuBgMaterial) {
        // A backdrop that fills the view fits any window; the scale matters to one laid out in the world.
        ScaleBackground(m_BgRenderer.get(), {3.1f, 3.1f, 1.8f});
        m_BgRenderer->SetMaterial(*m_MenuBgMaterial);
    }
    UIManager* ui = UIManager::Instance.get();
    if (ui && ui->_UIGamePlay && ui->_UIGamePlay->_Visible) ui->_UIGamePlay->SetVisibility(false);
}

void UIMainMenu::OnClick(UIItem* item, const vt::PointerEventData* eventData) {
    UIScreen::OnClick(item, eventData);
    const std::string& name = item->gameObject()->name;
    if (name == "BtnPlay") {
        Play();
    } else if (name == "BtnSound") {
        // A stored 0.5 counts as off, so the first press writes 1 and the next writes 0.
        const bool on = !SoundOn();
        vt::Prefs::SetFloat(kGameSound, on ? 1.0f : 0.0f);
        ShowSound(on);
    } else if (name == "BtnSettings") {
        if (!m_UIOptions) return;
        m_UIOptions->SetVisibility(true);
        m_UIOptions->ShowHomeButton(true);
        // With the back button off, the settings' back key takes its home path too, which leads to
        // the main menu.
        m_UIOptions->ShowBackButton(false);
        SetVisibility(false);
    } else if (name == "BtnStore") {
        if (!m_UIStore) return;
        m_UIStore->SetVisibility(true);
        m_UIStore->OnSkinSelectionCompleteCallback.Add(this, &UIMainMenu::OnExitFromStore);
        SetVisibility(false);
    } else if (name == "BtnLeaderboard") {
        LeaderboardManager::ShowLeaderboard();
    } else if (name == "BtnExit") {
        if (!m_UIConfirmDB) return;
        m_UIConfirmDB->SetDescription(kQuitQuestion);
        m_UIConfirmDB->SetButtonVisibility(true, true, false);
        // Assigned rather than added, so asking again still leaves a single quit action.
        m_UIConfirmDB->OnYes = [] { vt::Application::Quit(); };
        m_UIConfirmDB->SetVisibility(true);
    }
}

void UIMainMenu::Play() {
    // Hiding the menu does not touch the backdrop, so this larger scale stays until
    // SetVisibility(true) sets the menu's own.
    ScaleBackground(m_BgRenderer.get(), {5.57f, 5.57f, 3.23f});
    SetVisibility(false);
    if (GameManager* gm = GameManager::pInstance.get()) gm->StartGameLevel();
}

void UIMainMenu::OnExitFromStore() {
    if (UIStoreV2* store = m_UIStore.get()) {
        // Ends this visit's subscription before the menu returns, so a store visit opened by
        // another screen does not also bring up the menu.
        store->OnSkinSelectionCompleteCallback.Remove(this, &UIMainMenu::OnExitFromStore);
        // The store leaves closing to its opener.
        if (store->_Visible) store->SetVisibility(false);
    }
    SetVisibility(true);
}

void UIMainMenu::DisplayForceUpdatePopup(std::function<void()> onClickOk) {
    if (m_ForceUpdateOkButton) {
        // Without the clear, a second call would leave the earlier action on the button and OK
        // would run both.
        m_ForceUpdateOkButton->onClick.Clear();
        m_ForceUpdateOkButton->onClick.Add([onClickOk] {
            if (onClickOk) onClickOk();
        });
    }
    if (m_ForceUpdatePopup) m_ForceUpdatePopup->SetActive(true);
}

void UIMainMenu::HideForceUpdate() {
    if (m_ForceUpdatePopup) m_ForceUpdatePopup->SetActive(false);
}

void UIMainMenu::ShowSound(bool on) {
    // Changes only what is heard; the BtnSound branch stores the choice itself.
    vt::AudioListener::SetVolume(on ? 1.0f : 0.0f);
    if (m_Sound) m_Sound->sprite = on ? m_SoundOnSprite : m_SoundOffSprite;
}

}  // namespace vantrel
