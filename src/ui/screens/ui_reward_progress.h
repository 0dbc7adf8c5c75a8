// The reward-progress screen: the bar that rewarded videos fill towards a free power-up. It rises a
// hundredth every 0.05 s to its target; a full bar hands out the reward a second later and starts over.
#pragma once

#include <functional>

#include "platform/routine.h"
#include "ui/ui_screen.h"

namespace vt {
class GameObject;
}

namespace vantrel {

class UIItem;
class UINotice;

class UIRewardProgress : public vt::Behaviour<UIRewardProgress, UIScreen> {
public:
    // Its background image is the fill bar, its caption the percentage.
    vt::Ref<UIItem> m_RewardProgress;
    // Says so when a watch-video button finds no video ready (may be absent).
    vt::Ref<UINotice> m_NoVideoNotice;
    float mTargetAmount = 0.0f;
    // Called once a full bar has been shown.
    std::function<void()> OnProgressbarFillComplete;

    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override;

    // Shows this fill (0..1) at once.
    void SetSavedAmount(float progress);
    // Shows the screen and moves the bar up to `progress`; a bar that reaches 1 calls `callback`.
    void SetProgressAmount(float progress, std::function<void()> callback);

    // The bar's fill as it is drawn now.
    float pFillAmount() const { return mFillAmount; }

private:
    void ShowFill(float amount);
    vt::Routine FillBar();
    vt::Routine GiveReward();

    float mFillAmount = 0.0f;
    vt::RoutineId mFillRoutine;
};

}  // namespace vantrel
