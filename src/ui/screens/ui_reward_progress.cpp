#include "ui/screens/ui_reward_progress.h"

#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ui/image.h"
#include "ui/ui_item.h"
#include "ui/ui_notice.h"
#include "ui/watch_video.h"

namespace vantrel {
namespace {
constexpr float kStep = 0.01f;
}  // namespace

void UIRewardProgress::ShowFill(float amount) {
    amount = vt::Mathf::Clamp01(amount);
    mFillAmount = amount;
    if (!m_RewardProgress) return;
    if (m_RewardProgress->_Background) m_RewardProgress->_Background->fillAmount = amount;
    // A hundredth added a hundred times lands a hair off the exact value; the small lift keeps 0.53 from
    // reading "52%" while still truncating real fractions of a percent.
    m_RewardProgress->pText(std::to_string(static_cast<int>(amount * 100.0f + 0.001f)) + "%");
}

void UIRewardProgress::SetSavedAmount(float progress) { ShowFill(progress); }

void UIRewardProgress::SetProgressAmount(float progress, std::function<void()> callback) {
    SetVisibility(true);
    mTargetAmount = std::clamp(progress, 0.0f, 1.0f);
    OnProgressbarFillComplete = std::move(callback);
    // A new target takes over from a fill still under way, so the bar never rises twice as fast and a
    // full bar is paid out once.
    if (mFillRoutine) StopCoroutine(mFillRoutine);
    mFillRoutine = StartCoroutine(FillBar());
}

vt::Routine UIRewardProgress::FillBar() {
    co_await vt::WaitForSeconds(1.0f);
    // Steps while more than half a step short, then lands on the target exactly: float hundredths would
    // otherwise stop just below it (and need an eleventh step to 0.61) or miss a full bar.
    while (mTargetAmount - mFillAmount > kStep * 0.5f) {
        co_await vt::WaitForSeconds(0.05f);
        ShowFill(std::min(mFillAmount + kStep, mTargetAmount));
    }
    if (mFillAmount < mTargetAmount) ShowFill(mTargetAmount);
    mFillRoutine = {};
    if (mTargetAmount == 1.0f) StartCoroutine(GiveReward());
}

vt::Routine UIRewardProgress::GiveReward() {
    co_await vt::WaitForSeconds(1.0f);
    ShowFill(0.0f);
    if (OnProgressbarFillComplete) {
        // Copied first: the callback may start a new fill, which replaces the stored one.
        const std::function<void()> callback = OnProgressbarFillComplete;
        callback();
    }
    SetVisibility(false);
}

void UIRewardProgress::OnClick(UIItem* item, const vt::PointerEventData* eventData) {
    UIScreen::OnClick(item, eventData);
    const std::string& name = item->gameObject()->name;
    if (name != "BtnWatchVideo" && name != "BtnBoostProgress") return;
    RequestRewardedVideo(
        [](const Reward& reward) {
            if (GameManager* gm = GameManager::pInstance.get()) gm->OnRewardProgressVideoComplete(reward);
        },
        {}, m_NoVideoNotice.get());
}

}  // namespace vantrel
