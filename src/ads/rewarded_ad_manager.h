// Rewarded advertisements: a request passes a reward callback and a fail callback. Until an ads network
// is attached the manager answers from its local setting: by default no video is ready, so a request only
// logs a reload and calls neither callback.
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

    // What a request meets while no network is attached: no video ready, a video watched to its reward,
    // or a video closed before its reward. The outcome is delivered at once.
    enum class eLocalVideo { NotReady, Rewarded, ClosedEarly };

    // The ads network; none attached means the local setting below answers.
    Network mNetwork;
    // Settings for the local answer.
    eLocalVideo m_LocalVideo = eLocalVideo::NotReady;
    Reward m_LocalReward{"Reward", 1};

    // Returns whether a video was shown. When none was ready, neither callback will run and a reload has
    // started: the caller tells the player and keeps everything as it was.
    bool ShowRewardedAd(const RewardCallback& onRewardReceived, const FailCallback& failCallback) {
        ++mRequests;
        if (mNetwork) {
            if (mNetwork(onRewardReceived, failCallback)) return true;
        } else if (m_LocalVideo == eLocalVideo::Rewarded) {
            if (onRewardReceived) onRewardReceived(m_LocalReward);
            return true;
        } else if (m_LocalVideo == eLocalVideo::ClosedEarly) {
            if (failCallback) failCallback();
            return true;
        }
        LoadRewardedAd();
        return false;
    }
    int requests() const { return mRequests; }

private:
    void LoadRewardedAd() { vt::Log::Info("Loading the rewarded ad."); }
    int mRequests = 0;
};

}  // namespace vantrel
