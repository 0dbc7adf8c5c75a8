/*
 * Drives the in-level display: it writes the counters, turns button names into actions and zooms
 * the camera while a zoom button is held. A question, the settings or the store sets the game
 * state to Paused, and the callback that ends it sets Running, or None when the level is restarted
 * or left. The booster buttons are drawn from stored counts and the armed booster, so ShowBoosters
 * has to run after either changes. Coin updates are subscribed to in Start and released in
 * OnDestroy.
 */
#include "ui/screens/ui_game_play.h"

#include <algorithm>
#include <cstdio>

#include "core/currency_manager.h"
#include "core/game_manager.h"
#include "core/game_settings.h"
#include "items/ui_store_v2.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "powerups/booster_manager.h"
#include "ui/screens/ui_confirm_db.h"
#include "ui/screens/ui_options_v2.h"
#include "ui/ui_button.h"
#include "ui/ui_item.h"

namespace vantrel {
namespace {

constexpr float kZoomSpeed = 10.0f;  // camera size units per second
// An orthographic size is half the height of the view, so 7.5 shows 15 units from top to bottom
// and 14.5 shows 29. Zooming in therefore means lowering the size.
constexpr float kSmallestSize = 7.5f;
constexpr float kLargestSize = 14.5f;

void SetGameState(GameState state) {
    if (GameManager* gm = GameManager::pInstance.get()) gm->_GameState = state;
}

eBooster ArmedBooster() {
    BoosterManager* boosters = BoosterManager::pInstance.get();
    // A missing manager reads as nothing armed, so CanArm may still say yes; OnClick checks for
    // the manager itself before arming.
    return boosters ? boosters->pArmedBooster() : eBooster::None;
}

// A booster takes a press while it is in stock, no booster is armed and this attempt will still load an
// arrow to carry it; an armed booster stays lit until its arrow is shot.
bool CanArm(const char* key) {
    GameManager* gm = GameManager::pInstance.get();
    return vt::Prefs::GetInt(key, 0) > 0 && ArmedBooster() == eBooster::None && gm && gm->ArrowCanFollow();
}

void ShowStock(const char* key, eBooster booster, vt::Text* label, UIButton* button,
               vt::GameObject* armedLook) {
    // A negative stored count is shown as 0, in line with CanArm, which refuses anything below 1.
    if (label) label->text = std::to_string(std::max(vt::Prefs::GetInt(key, 0), 0));
    const bool armed = ArmedBooster() == booster;
    // The armed booster's button is kept lit explicitly, because CanArm is false for both boosters
    // once either is armed. With the split shot armed and ghost arrows in stock, the split-shot
    // button is interactive and the ghost-arrow button is not.
    if (button) button->pState(armed || CanArm(key) ? State::INTERACTIVE : State::NON_INTERACTIVE);
    if (armedLook) armedLook->SetActive(armed);
}

}  // namespace

void UIGamePlay::Start() {
    UIScreen::Start();  // shows or hides the panel through SetVisibility
    mZoomStatus = eZoomStatus::None;
    if (CurrencyManager* coins = CurrencyManager::pInstance.get()) {
        coins->OnCoinsUpdate.Add(this, &UIGamePlay::SetTotalCoins);
        // Remembers that the listener was added, so OnDestroy removes it only in that case.
        mListeningToCoins = true;
    }
    // Applies the choice last recorded in mButtonsShown, which ShowButtons may have set before
    // this first frame.
    if (m_SettingsButton) m_SettingsButton->SetActive(mButtonsShown);
    if (m_SkinsButton) m_SkinsButton->SetActive(mButtonsShown);
    if (m_ZoomPanel) m_ZoomPanel->SetActive(mButtonsShown);
    if (m_BlockingCollider) m_BlockingCollider->SetActive(mButtonsShown);
}

void UIGamePlay::OnDestroy() {
    if (!mListeningToCoins) return;
    if (CurrencyManager* coins = CurrencyManager::pInstance.get())
        coins->OnCoinsUpdate.Remove(this, &UIGamePlay::SetTotalCoins);
    mListeningToCoins = false;
}

void UIGamePlay::SetNumOfArrows(int totalArrows) {
    mTotalArrows = totalArrows;
    if (m_TxtNumArrowLeft) m_TxtNumArrowLeft->pText(" X " + std::to_string(mTotalArrows));
}

void UIGamePlay::SetLevelNumber(int levelNumber) {
    mLevelNumber = levelNumber;
    if (m_TxtLevel) m_TxtLevel->text = "Level:" + std::to_string(levelNumber);
}

void UIGamePlay::SetTotalCoins(int totalCoins) {
    mTotalCoins = totalCoins;
    if (m_TxtTotalCons) m_TxtTotalCons->text = std::to_string(totalCoins);
}

void UIGamePlay::SetTimeLeft(int minutes, int seconds) {
    char clock[32];
    // Both numbers are padded to two digits, so 1 minute and 5 seconds reads 01:05. Minutes above
    // 99 simply take more room, and snprintf cuts the text at the buffer's end.
    std::snprintf(clock, sizeof clock, "%02d:%02d", minutes, seconds);
    if (m_TxtTimeLeft) m_TxtTimeLeft->text = std::string("Time Left: ") + clock;
}

void UIGamePlay::ShowButtons(bool show) {
    // Once a forbidden object has been hit the buttons stay hidden until the level is left.
    GameManager* gm = GameManager::pInstance.get();
    // Runs before the early return below, so the booster stock is refreshed even when a request to
    // show the buttons is refused.
    ShowBoosters();
    // Only showing is refused; hiding still goes through. A refusal leaves mButtonsShown
    // unchanged.
    if (show && gm && gm->mIsNonShootingItemShooted) return;
    mButtonsShown = show;
    if (m_SettingsButton) m_SettingsButton->SetActive(show);
    if (m_SkinsButton) m_SkinsButton->SetActive(show);
    if (m_ZoomPanel) m_ZoomPanel->SetActive(show);
    if (m_BlockingCollider) m_BlockingCollider->SetActive(show);
}

void UIGamePlay::ShowBowRepositionButton(bool show) {
    if (m_BtnBowReposition) m_BtnBowReposition->SetActive(show);
}

void UIGamePlay::SetVisibility(bool isVisible) {
    UIScreen::SetVisibility(isVisible);
    if (!isVisible) return;
    GameManager* gm = GameManager::pInstance.get();
    // Without a game manager the screen is laid out as in classic mode.
    const eGameMode mode = gm ? gm->_GameMode : eGameMode::ClassicMode;
    // Classic mode shows the arrow count and time mode the clock; a mode that is neither shows
    // neither.
    if (m_TxtNumArrowLeft) m_TxtNumArrowLeft->SetVisibility(mode == eGameMode::ClassicMode);
    if (m_TxtTimeLeft) m_TxtTimeLeft->gameObject()->SetActive(mode == eGameMode::TimeMode);
    ShowBoosters();
}

void UIGamePlay::ShowSplitShotCount() {
    ShowStock(GameSettings::SplitShotCountKey, eBooster::SplitShot, m_TxtSplitShotCount.get(),
              m_BtnSplitShot.get(), m_SplitShotArmed.get());
}

void UIGamePlay::ShowGhostArrowCount() {
    ShowStock(GameSettings::GhostArrowCountKey, eBooster::GhostArrow, m_TxtGhostArrowCount.get(),
              m_BtnGhostArrow.get(), m_GhostArrowArmed.get());
}

void UIGamePlay::ShowBoosters() {
    ShowSplitShotCount();
    ShowGhostArrowCount();
}

void UIGamePlay::Ask(const std::string& question, void (UIGamePlay::*onYes)()) {
    // Leaving here also skips the pause at the end: with no dialog there would be no answer to
    // lift it.
    if (!m_UIConfirmDB) return;
    m_UIConfirmDB->SetVisibility(true);
    m_UIConfirmDB->SetDescription(question);
    m_UIConfirmDB->SetButtonVisibility(true, true, false);
    // The dialog drops both answers whenever it hides, so each question has to set them again. It
    // hides before running the chosen one, so the handler starts with the dialog already closed.
    m_UIConfirmDB->OnYes = [this, onYes] { (this->*onYes)(); };
    m_UIConfirmDB->OnNo = [this] { OnNo(); };
    SetGameState(GameState::Paused);
}

void UIGamePlay::OnClick(UIItem* item, const vt::PointerEventData* eventData) {
    (void)eventData;
    const std::string& name = item->gameObject()->name;
    if (name == "BtnRestart") {
        Ask(m_RestartConfirmText, &UIGamePlay::OnRestartConfirm);
    } else if (name == "BtnMenu") {
        Ask(m_ExitToMenuConfirmText, &UIGamePlay::OnExitToMenuConfirm);
    } else if (name == "BtnSettings") {
        if (!m_UIOptions) return;
        // The way back is set before this screen hides itself; OnBackFromSettings then shows it
        // again and resumes play.
        m_UIOptions->OnBackCallback = [this] { OnBackFromSettings(); };
        m_UIOptions->SetVisibility(true);
        m_UIOptions->ShowBackButton(true);
        SetVisibility(false);
        SetGameState(GameState::Paused);
    } else if (name == "BtnStore") {
        OpenStore();
    } else if (name == "BtnBowReposition") {
        if (GameManager* gm = GameManager::pInstance.get()) gm->OnBowRepositionButton();
    } else if (name == "BtnSplitShot") {
        BoosterManager* boosters = BoosterManager::pInstance.get();
        // Checked here as well as when the button is drawn, because an armed booster's button
        // stays lit. Pressing it again must not take a second one from stock.
        if (!boosters || !CanArm(GameSettings::SplitShotCountKey)) return;
        boosters->SetSplitShotArrow();
        BoosterManager::AddSplitShotCount(-1);
        // Redrawn last, so the label and the armed look reflect both the arming and the reduced
        // count.
        ShowBoosters();
    } else if (name == "BtnGhostArrow") {
        BoosterManager* boosters = BoosterManager::pInstance.get();
        if (!boosters || !CanArm(GameSettings::GhostArrowCountKey)) return;
        boosters->SetGhostArrow();
        BoosterManager::AddGhostArrowCount(-1);
        ShowBoosters();
    }
}

void UIGamePlay::OpenStore() {
    if (!m_UIStoreV2) return;
    // Emptied before adding, so opening the store repeatedly does not make OnBackFromStore run
    // several times for one selection. This also drops listeners added by others.
    m_UIStoreV2->OnSkinSelectionCompleteCallback.Clear();
    m_UIStoreV2->OnSkinSelectionCompleteCallback.Add(this, &UIGamePlay::OnBackFromStore);
    m_UIStoreV2->SetVisibility(true);
    SetVisibility(false);
    SetGameState(GameState::Paused);
}

bool UIGamePlay::OnBackKey() {
    const GameManager* gm = GameManager::pInstance.get();
    // The question is asked only while play is running, so the key does not ask it again when the
    // game is already paused.
    if (gm && gm->_GameState == GameState::Running)
        Ask(m_ExitToMenuConfirmText, &UIGamePlay::OnExitToMenuConfirm);
    return true;
}

void UIGamePlay::OnNo() { SetGameState(GameState::Running); }

void UIGamePlay::OnRestartConfirm() {
    // Ask left the state at Paused. It becomes None, not Running, before the manager is told to
    // restart, and the exit path below does the same.
    SetGameState(GameState::None);
    if (GameManager* gm = GameManager::pInstance.get()) gm->RestartLevel();
    SetVisibility(false);
}

void UIGamePlay::OnExitToMenuConfirm() {
    SetGameState(GameState::None);
    if (GameManager* gm = GameManager::pInstance.get()) gm->GoToLevelSelectionScreen();
    SetVisibility(false);
}

void UIGamePlay::OnBackFromSettings() {
    // Dropped so that a later use of the options panel from elsewhere does not bring this screen
    // back.
    if (m_UIOptions) m_UIOptions->OnBackCallback = nullptr;
    SetVisibility(true);
    SetGameState(GameState::Running);
}

void UIGamePlay::OnBackFromStore() {
    // The bow is reloaded before the state returns to Running, so play resumes after the store's
    // choice has been handed on.
    if (GameManager* gm = GameManager::pInstance.get()) gm->LoadNewBow();
    SetVisibility(true);
    if (m_UIStoreV2) m_UIStoreV2->SetVisibility(false);
    SetGameState(GameState::Running);
}

void UIGamePlay::OnPointerDownZoomIn() {
    vt::Log::Info("OnPointerDownZoomIn");
    // A press only records the direction and Update does the zooming. If both buttons are held,
    // the later press decides the direction, and releasing either one stops the zoom.
    mZoomStatus = eZoomStatus::ZoomIn;
}

void UIGamePlay::OnPointerUpZoomIn() {
    vt::Log::Info("OnPointerUpZoomIn");
    mZoomStatus = eZoomStatus::None;
}

void UIGamePlay::OnPointerDownZoomOut() {
    vt::Log::Info("OnPointerDownZoomOut");
    mZoomStatus = eZoomStatus::ZoomOut;
}

void UIGamePlay::OnPointerUpZoomOut() {
    vt::Log::Info("OnPointerUpZoomOut");
    mZoomStatus = eZoomStatus::None;
}

void UIGamePlay::Update() {
    vt::Camera* camera = vt::Camera::main();
    if (!camera) return;
    // The size is clamped only while zooming, so a value of 16 set elsewhere stands until a zoom
    // press brings it into range.
    if (mZoomStatus != eZoomStatus::None) {
        const float step = kZoomSpeed * vt::Time::deltaTime();
        camera->orthographicSize += mZoomStatus == eZoomStatus::ZoomIn ? -step : step;
        // At 10 units per second a 0.02 s frame moves the size by 0.2; zooming in from 7.6 would
        // give 7.4, which is raised to 7.5.
        camera->orthographicSize = std::clamp(camera->orthographicSize, kSmallestSize, kLargestSize);
    }
    if (!m_ZoomPanel || !m_ZoomPanel->activeSelf()) return;
    // Each button goes dead at its end of the range. That range comes from mMinSize and mMaxSize
    // while the clamp above uses constants, so a change to one pair needs a look at the other.
    if (m_BtnZoomIn) m_BtnZoomIn->SetInteractable(camera->orthographicSize > mMinSize);
    if (m_BtnZoomOut) m_BtnZoomOut->SetInteractable(camera->orthographicSize < mMaxSize);
}

}  // namespace vantrel
