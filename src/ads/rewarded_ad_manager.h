// Rewarded advertisements behind the watch-video buttons: a request passes a reward callback and a fail
// callback; the first runs once the player has watched to the reward, the second when the video closes
// without one. When no video is ready neither runs and a new one is loaded.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/ad_units.h"
#include "ads/life_token.h"
#include "ads/reward.h"
#include "platform/ads/ad_network.h"

namespace vantrel {

class RewardedAdManager {
public:
    using RewardCallback = std::function<void(const Reward&)>;
    using FailCallback = std::function<void()>;

    std::string _adUnitId = kRewardedAdUnitId;
    std::shared_ptr<vt::RewardedAd> _rewardedAd;

    void LoadRewardedAd();
    // Returns whether a video was shown (its outcome reaches one of the callbacks later). When none was
    // ready, neither callback will run and a reload has started: the caller tells the player.
    bool ShowRewardedAd(const RewardCallback& onRewardReceived, const FailCallback& failCallback);
    // A video of an earlier request is on the screen.
    bool showing() const { return mShowing; }
    int requests() const { return mRequests; }

private:
    void OnLoaded(std::shared_ptr<vt::RewardedAd> ad, const std::string& error);
    int mRequests = 0;
    bool mShowing = false;
    LifeToken mAlive;
};

}  // namespace vantrel
