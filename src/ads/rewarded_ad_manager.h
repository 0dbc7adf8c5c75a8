// Rewarded advertisements: a request passes a reward callback and a fail callback. Until an ads network
// is attached no advertisement is ever ready, so a request only logs a reload and calls neither callback.
#pragma once

#include <functional>

#include "ads/reward.h"
#include "platform/log.h"

namespace vantrel {

class RewardedAdManager {
public:
    using RewardCallback = std::function<void(const Reward&)>;
    using FailCallback = std::function<void()>;
    // Shows an advertisement if one is held and returns true; the network calls one of the callbacks.
    using Network = std::function<bool(const RewardCallback&, const FailCallback&)>;

    // The ads network; none attached means no advertisement is ready.
    Network mNetwork;

    void ShowRewardedAd(const RewardCallback& onRewardReceived, const FailCallback& failCallback) {
        ++mRequests;
        if (mNetwork && mNetwork(onRewardReceived, failCallback)) return;
        LoadRewardedAd();
    }
    int requests() const { return mRequests; }

private:
    void LoadRewardedAd() { vt::Log::Info("Loading the rewarded ad."); }
    int mRequests = 0;
};

}  // namespace vantrel
