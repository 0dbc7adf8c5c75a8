/*
 * Fills the screen from the failure data held by GameManager and turns button names into restart,
 * menu or skip actions. The skip row is off from Start until ShowSkipLevel or ForceShowSkipLevel
 * turns it on, and the card's height follows it. A skip asks for a rewarded video: the reward
 * callback starts a coroutine that waits out the application pause, raises the level index and
 * goes to the next level, while the other callback restarts the current one.
 */
#include "ui/screens/ui_game_over.h"

#include "ads/reward.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "items/skins_manager.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/screens/ui_options_v2.h"
#include "ui/ui_item.h"
#include "ui/ui_manager.h"
#include "ui/ui_notice.h"
#include "ui/watch_video.h"

namespace vantrel {

const char* UIGameOver::ReasonText(int reason) {
    switch (reason) {
        case static_cast<int>(eLevelFailReason::OutOfArrow):
            return "OUT OF ARROWS";
        case static_cast<int>(eLevelFailReason::NonShootingItems):
            return "YOU KILLED A BIRD";
        case static_cast<int>(eLevelFailReason::LevelTimeOver):
            return "TIME OVER";
        case static_cast<int>(eLevelFailReason::WrongSequence):
            return "WRONG SEQUENCE";
        case static_cast<int>(eLevelFailReason::TargetsEscaped):
            return "THE DOTS GOT AWAY";
        default:
            return nullptr;
    }
}

void UIGameOver::Start() {
    UIScreen::Start();
    // The offer waits for the controller's ShowSkipLevel.
    SetSkipButtonsActive(false);
}

void UIGameOver::SetVisibility(bool isVisible) {
    UIScreen::SetVisibility(isVisible);
    if (!isVisible) return;
    if (UIManager* ui = UIManager::Instance.get())
        if (ui->_UIOptionsV2) ui->_UIOptionsV2->SetVisibility(false);
    // Listeners run last, after the base screen is shown and the options panel closed. Hiding
    // returned earlier and fires nothing.
    OnVisible.Invoke();
}

void UIGameOver::OnUIScreenVisibilityChange() {
    UIScreen::OnUIScreenVisibilityChange();
    if (!_Visible) return;
    const GameManager* gm = GameManager::pInstance.get();
    const LevelFailData* fail = gm ? gm->GetLevelFailReason() : nullptr;
    if (!fail) return;
    // Only running out of arrows changes the picture; the other reasons keep the image already
    // set.
    if (fail->_Reason == eLevelFailReason::OutOfArrow && m_LevelFailCauseImage) {
        // The selected skin's icon; a skin without one leaves the bow's picture the controller recorded.
        vt::SpritePtr icon;
        if (const SkinsManager* skins = SkinsManager::Instance.get()) {
            // The match is case-sensitive and may sit anywhere in the id: "BowSub2" finds it at
            // position 3 and takes the premium icon, while an id without it takes the normal one.
            const std::string& id = skins->pSelectedItemId;
            icon = id.find("Sub") != std::string::npos ? skins->GetPremiumItemIcon(id)
                                                       : skins->GetNormalItemIcon(id);
        }
        if (!icon) icon = fail->_Sprite;
        if (icon) m_LevelFailCauseImage->sprite = icon;
    }
    // A reason without a caption gives null, and the text already on the label stays.
    if (const char* text = ReasonText(static_cast<int>(fail->_Reason)))
        if (m_TxtLevelFailReason) m_TxtLevelFailReason->text = text;
}

void UIGameOver::ShowSkipLevel(bool show) {
    // A request to show is turned into a hide when the level manager is absent or withholds the
    // offer. ForceShowSkipLevel goes round this check.
    if (!m_LevelManager || !m_LevelManager->ShowSkipLevelButton()) show = false;
    SetSkipButtonsActive(show);
}

void UIGameOver::ForceShowSkipLevel() { SetSkipButtonsActive(true); }

void UIGameOver::SetSkipButtonsActive(bool active) {
    if (m_BtnSkipLevel) m_BtnSkipLevel->gameObject()->SetActive(active);
    if (m_BtnWatchVideo) m_BtnWatchVideo->gameObject()->SetActive(active);
    // Only the height is chosen here; the current width is read back and kept.
    if (m_Card)
        m_Card->SetSizeDelta(
            {m_Card->sizeDelta().x, active ? m_CardHeightWithSkip : m_CardHeightWithoutSkip});
}

void UIGameOver::OnClick(UIItem* item, const vt::PointerEventData* eventData) {
    UIScreen::OnClick(item, eventData);
    GameManager* gm = GameManager::pInstance.get();
    const std::string& name = item->gameObject()->name;
    if (name == "BtnRestart") {
        if (gm) gm->RestartLevel();
    } else if (name == "BtnQuit") {
        if (gm) gm->GoToMainMenu();
    } else if ((m_BtnSkipLevel && name == m_BtnSkipLevel->gameObject()->name) ||
               (m_BtnWatchVideo && name == m_BtnWatchVideo->gameObject()->name)) {
        // The reward arrives through a callback, so it captures a Ref and tests it before use
        // instead of relying on a bare this.
        vt::Ref<UIGameOver> self(this);
        const bool shown = RequestRewardedVideo(
            [self](const Reward&) {
                if (self) self->StartCoroutine(self->WaitThenLoadNextLevel());
            },
            [] {
                // Looked up afresh when the callback runs instead of capturing gm from the click.
                if (GameManager* g = GameManager::pInstance.get()) g->RestartLevel();
            },
            m_NoVideoNotice.get());
        // With no video ready the player stays here, told so, with restart and the menu still at hand.
        if (!shown) return;
    } else {
        return;
    }
    // Reached after restart, quit and a video request that was accepted. An unknown button name or
    // an unavailable video has already returned, leaving the screen up.
    SetVisibility(false);
}

bool UIGameOver::OnBackKey() {
    if (GameManager* gm = GameManager::pInstance.get()) gm->GoToMainMenu();
    SetVisibility(false);
    return true;
}

vt::Routine UIGameOver::WaitThenLoadNextLevel() {
    vt::Log::Info("Checking for graphics device...");
    // The reward can arrive while the application is still paused behind the advertisement.
    while (GameManager::pInstance && GameManager::pInstance->pApplicationPause()) {
        vt::Log::Info("Graphics device is null, waiting...");
        // The pause is polled every 0.1 s, so one lasting 0.25 s is seen to be over after the
        // third wait. The loop tests the instance on each pass because it may disappear during a
        // wait; then the loop ends and no level is loaded.
        co_await vt::WaitForSeconds(0.1f);
    }
    vt::Log::Info("Graphics device is ready. Loading level...");
    if (GameManager* gm = GameManager::pInstance.get()) {
        gm->IncreaseLevelIndex();
        gm->GoToNextLevel();
    }
}

}  // namespace vantrel
