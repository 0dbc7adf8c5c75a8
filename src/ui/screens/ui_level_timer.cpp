/*
 * Shows the seconds left and a fill bar, and hides them when an end screen appears. Start takes
 * both end screens from the UIManager and subscribes to their visibility events, and
 * UpdateTimeLeft only paints the values it is given.
 */
#include "ui/screens/ui_level_timer.h"

#include <string>

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/screens/ui_game_over.h"
#include "ui/screens/ui_level_complete_v2.h"
#include "ui/ui_manager.h"

namespace vantrel {

void UILevelTimer::Start() {
    UIScreen::Start();
    if (UIManager* ui = UIManager::Instance.get()) {
        mLevelComplete = ui->_UILevelCompleteV2;
        mGameOver = ui->_UIGameOver;
    }
    if (mLevelComplete) mLevelComplete->onVisibilityChange.Add(this, &UILevelTimer::OnEndScreenVisibility);
    if (mGameOver) mGameOver->onVisibilityChange.Add(this, &UILevelTimer::OnEndScreenVisibility);
}

void UILevelTimer::OnDestroy() {
    // Matches the subscriptions made in Start, so neither screen's event keeps a handler on a
    // destroyed timer.
    if (mLevelComplete) mLevelComplete->onVisibilityChange.Remove(this, &UILevelTimer::OnEndScreenVisibility);
    if (mGameOver) mGameOver->onVisibilityChange.Remove(this, &UILevelTimer::OnEndScreenVisibility);
}

// Either end screen coming up ends the countdown on screen.
void UILevelTimer::OnEndScreenVisibility() {
    if ((mLevelComplete && mLevelComplete->_Visible) || (mGameOver && mGameOver->_Visible)) Hide();
}

void UILevelTimer::UpdateTimeLeft(int timeLeft, float fillAmount) {
    // Strictly below: with the default 5, the warning colours start at 4 seconds.
    const bool warn = timeLeft < m_WarnSeconds;
    if (m_TxtTimeLeft) {
        m_TxtTimeLeft->text = std::to_string(timeLeft) + "Sec";
        m_TxtTimeLeft->color = warn ? m_WarnColor : m_TextColor;
    }
    if (m_FillImage) {
        m_FillImage->fillAmount = fillAmount;
        m_FillImage->color = warn ? m_WarnColor : m_FillColor;
    }
}

}  // namespace vantrel
