// The reward dialog: shows the power-up a full reward bar has won.
#pragma once

#include "powerups/reward_info.h"
#include "ui/ui_base.h"

namespace vantrel {

class UIPowerupRewardClaimDb : public vt::Behaviour<UIPowerupRewardClaimDb, UIBase> {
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
