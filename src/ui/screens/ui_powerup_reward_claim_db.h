// The reward dialog: shows the power-up a full reward bar has won.
#pragma once

#include "powerups/reward_info.h"
#include "ui/ui_screen.h"

namespace vantrel {

class UIPowerupRewardClaimDb : public vt::Behaviour<UIPowerupRewardClaimDb, UIScreen> {
public:
    RewardInfo mShown;
    int mShowCount = 0;

    void Show(const RewardInfo& info) {
        mShown = info;
        ++mShowCount;
        SetVisibility(true);
    }
};

}  // namespace vantrel
