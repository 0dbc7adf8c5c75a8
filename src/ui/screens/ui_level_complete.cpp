/*
 * Presents a finished level's result and turns the player's choice into a GameManager call.
 * Showing the screen clears the stars, so SetStars has to come after SetVisibility(true).
 * SetCoinsEarned starts a coroutine that shares mCoinsEarned and mCoinCounter with it, while the
 * video reward goes straight to CurrencyManager and leaves that count untouched.
 */
#include "ui/screens/ui_level_complete.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "ads/reward_log.h"
#include "core/currency_manager.h"
#include "core/game_manager.h"
#include "platform/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/ui_item.h"
#include "ui/ui_notice.h"
#include "ui/watch_video.h"

namespace vantrel {
namespace {
void SetText(const vt::Ref<vt::Text>& label, const std::string& text) {
    if (label) label->text = text;
}
void SetActive(const vt::Ref<vt::Text>& label, bool active) {
    if (label) label->gameObject()->SetActive(active);
}
// The balance plus a reward's amount truncated to whole coins, kept inside the int range (an amount the
// network reports as not a number adds nothing).
int AddWholeCoins(int balance, double amount) {
    // Truncation goes towards zero: 2.9 adds 2 and -2.9 takes away 2. Infinities count as 0 too.
    const double whole = std::isfinite(amount) ? std::trunc(amount) : 0.0;
    // Summed as double, which holds every int exactly, so a balance of 2147483647 plus 10 is
    // clamped back to 2147483647 instead of overflowing.
    const double sum = static_cast<double>(balance) + whole;
    return static_cast<int>(std::clamp(sum, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}
}  // namespace

void UILevelComplete::SetVisibility(bool isVisible) {
    UIScreen::SetVisibility(isVisible);
    if (!isVisible) return;
    for (const auto& star : m_Stars)
        if (star) star->gameObject()->SetActive(false);
}

// Only switches stars on, so a lower count after a higher one changes nothing until the screen is
// shown again. With three images, 5 lights three and -1 lights none.
void UILevelComplete::SetStars(int stars) {
    const int lit = std::clamp(stars, 0, static_cast<int>(m_Stars.size()));
    for (int i = 0; i < lit; ++i)
        if (const auto& star = m_Stars[static_cast<size_t>(i)]) star->gameObject()->SetActive(true);
}

// Sets all three labels, as Show3StarMessage does in reverse, so either can follow the other
// without leaving stale lines visible.
void UILevelComplete::ShowArrowsStats(int usedArrows, int maxArrowsFor3Star) {
    SetActive(m_TxtArrowsUsed, true);
    SetActive(m_TxtMaxArrowsFor3Star, true);
    SetActive(m_Txt3StarMessage, false);
    SetText(m_TxtArrowsUsed, "Arrows Used : " + std::to_string(usedArrows));
    SetText(m_TxtMaxArrowsFor3Star, "Maximum Arrows for 3 Star : " + std::to_string(maxArrowsFor3Star));
}

void UILevelComplete::Show3StarMessage() {
    SetActive(m_TxtArrowsUsed, false);
    SetActive(m_TxtMaxArrowsFor3Star, false);
    SetActive(m_Txt3StarMessage, true);
}

void UILevelComplete::SetCoinsEarned(int coinsEarned, int totalCoins) {
    mCoinsEarned = coinsEarned;
    mCoinCounter = 0;
    SetText(m_TxtEarnedCoins, "0");
    SetText(m_TxtDoubleCoins, "0");
    SetText(m_TxtTotalCoins, std::to_string(totalCoins));
    // A second count replaces the first: two counters on one total would run past it and never stop.
    if (mCoinCounterRoutine) StopCoroutine(mCoinCounterRoutine);
    mCoinCounterRoutine = StartCoroutine(CountCoins());
}

// For 3 coins the label stays at 0 for about a second, then steps through +1, +2 and +3, and the
// double label ends at +6. With nothing earned the loop is skipped and the double label reads +0.
vt::Routine UILevelComplete::CountCoins() {
    co_await vt::WaitForSeconds(1.0f);
    // Counts up to the total; a negative total counts nothing.
    while (mCoinCounter < mCoinsEarned) {
        co_await vt::WaitForSeconds(0.05f);
        ++mCoinCounter;
        SetText(m_TxtEarnedCoins, "+" + std::to_string(mCoinCounter));
        SoundManager::Play(m_CoinSFX, SoundType::OneShotSFX);
    }
    SetText(m_TxtDoubleCoins, "+" + std::to_string(2 * mCoinCounter));
    // Forgets the finished routine, so the next SetCoinsEarned does not try to stop it.
    mCoinCounterRoutine = {};
}

// Next, restart and menu hide the screen even when there is no GameManager; an unknown button
// leaves it open.
void UILevelComplete::OnClick(UIItem* item, const vt::PointerEventData* eventData) {
    UIScreen::OnClick(item, eventData);
    GameManager* gm = GameManager::pInstance.get();
    const std::string& name = item->gameObject()->name;
    if (name == "BtnNext") {
        if (gm) gm->GoToNextLevel();
    } else if (name == "BtnRestart") {
        if (gm) gm->RestartLevel();
    } else if (name == "BtnMenu") {
        if (gm) gm->GoToLevelSelectionScreen();
    } else if (name == "BtnWatchVideo") {
        // The reward can arrive after this call has returned, so the callback holds a reference
        // and tests it before using the screen.
        vt::Ref<UILevelComplete> self(this);
        RequestRewardedVideo(
            [self](const Reward& reward) {
                if (self) self->OnRewradVideoComplete(reward);
            },
            {}, m_NoVideoNotice.get());
        return;  // the screen stays for the reward
    } else {
        return;
    }
    SetVisibility(false);
}

void UILevelComplete::OnRewradVideoComplete(const Reward& reward) {
    // Logged before the manager is looked up, so a reward is recorded even when no balance can
    // take it.
    LogRewardEarned(reward);
    CurrencyManager* coins = CurrencyManager::pInstance.get();
    if (!coins) return;
    coins->pTotalCoins(AddWholeCoins(coins->pTotalCoins(), reward.Amount));
    // Read back from the manager, so the label shows the balance it actually holds.
    SetText(m_TxtTotalCoins, std::to_string(coins->pTotalCoins()));
}

}  // namespace vantrel
