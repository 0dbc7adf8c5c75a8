// The reward-progress screen: the bar that rewarded videos fill towards a free power-up.
#pragma once

#include <functional>

#include "ui/ui_screen.h"

namespace vantrel {

class UIRewardProgress : public vt::Behaviour<UIRewardProgress, UIScreen> {
public:
    float mShownAmount = 0.0f;

    // Shows the stored fill at once.
    void SetSavedAmount(float amount) { mShownAmount = amount; }
    // Moves the bar to `amount`; a full bar calls onFull. The animation comes with the screen itself.
    void AnimateTo(float amount, const std::function<void()>& onFull) {
        mShownAmount = amount;
        if (amount >= 1.0f && onFull) onFull();
    }
};

}  // namespace vantrel
