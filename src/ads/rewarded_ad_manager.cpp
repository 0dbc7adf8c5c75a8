/*
 * Holds one loaded rewarded video and settles each request at most once, with either the reward or
 * the fail callback. Loading, storing and attaching handlers form a cycle: a close or a failure to
 * open starts the next load. ShowRewardedAd adds handlers of its own to the held video, and these
 * share a small record of the request's outcome. The showing flag follows the opened and closed
 * events and blocks overlapping requests.
 */
#include "ads/rewarded_ad_manager.h"

#include "ads/full_screen_pause.h"
#include "ads/reward_log.h"
#include "platform/log.h"

namespace vantrel {

void RewardedAdManager::LoadRewardedAd() {
    if (_rewardedAd) {
        // The held video is given up before the network is asked, so until the new load succeeds
        // there is none to show.
        _rewardedAd->Destroy();
        _rewardedAd.reset();
    }
    vt::Log::Info("Loading the rewarded ad.");
    vt::AdNetwork* network = vt::AdNetwork::Current();
    if (!network) {
        vt::Log::Error("Rewarded ad failed to load an ad with error : no ad network");
        return;
    }
    network->LoadRewarded(
        _adUnitId, [this, alive = mAlive.weak()](std::shared_ptr<vt::RewardedAd> ad, std::string error) {
            // An answer that arrives after the manager has gone is dropped, since OnLoaded would
            // write to its members.
            if (!alive.expired()) OnLoaded(std::move(ad), error);
        });
}

void RewardedAdManager::OnLoaded(std::shared_ptr<vt::RewardedAd> ad, const std::string& error) {
    if (!ad || !error.empty()) {
        vt::Log::Error("Rewarded ad failed to load an ad with error : " + error);
        return;
    }
    vt::Log::Info("Rewarded ad loaded with response : " + ad->GetResponseInfo());
    _rewardedAd = ad;
    vt::RewardedAd& a = *ad;
    a.OnAdPaid.Add([](vt::AdValue v) {
        vt::Log::Info("Rewarded ad paid " + std::to_string(v.value) + " " + v.currencyCode + ".");
    });
    a.OnAdImpressionRecorded.Add([] { vt::Log::Info("Rewarded ad recorded an impression."); });
    a.OnAdClicked.Add([] { vt::Log::Info("Rewarded ad was clicked."); });
    a.OnAdFullScreenContentOpened.Add([] { vt::Log::Info("Rewarded ad full screen content opened."); });
    a.OnAdFullScreenContentClosed.Add([] { vt::Log::Info("Rewarded ad full screen content closed."); });
    a.OnAdFullScreenContentFailed.Add([](std::string e) {
        vt::Log::Error("Rewarded ad failed to open full screen content with error : " + e);
    });
    a.OnAdFullScreenContentOpened.Add([this, alive = mAlive.weak()] {
        // The pause belongs to the whole game, so it begins and ends whether or not the manager
        // still exists; only the members need the live token.
        BeginFullScreenAd();
        if (!alive.expired()) mShowing = true;
    });
    a.OnAdFullScreenContentClosed.Add([this, alive = mAlive.weak()] {
        EndFullScreenAd();
        vt::Log::Info("Rewarded Ad full screen content closed.");
        if (alive.expired()) return;
        // Cleared before the reload so that a new request is no longer refused as overlapping.
        mShowing = false;
        LoadRewardedAd();
    });
    a.OnAdFullScreenContentFailed.Add([this, alive = mAlive.weak()](std::string e) {
        vt::Log::Error("Rewarded ad failed to open full screen content with error : " + e);
        if (!alive.expired()) LoadRewardedAd();
    });
}

bool RewardedAdManager::ShowRewardedAd(const RewardCallback& onRewardReceived,
                                       const FailCallback& failCallback) {
    ++mRequests;
    // A second request while a video shows would destroy the video the first is waiting on: refused.
    if (mShowing) {
        vt::Log::Warning("A rewarded ad is already showing; this request is ignored.");
        return false;
    }
    // Neither callback is kept for the video now being loaded; the player has to ask again.
    if (!_rewardedAd || !_rewardedAd->CanShowAd()) {
        LoadRewardedAd();
        return false;
    }
    struct Request {
        RewardCallback onReward;
        FailCallback onFail;
        // Means settled rather than paid: a close without a reward sets it too, which shuts out
        // any later report.
        bool earned = false;
        bool failedToOpen = false;
        Reward reward;
    };
    // The handlers share this record and its copies of the callbacks, so it outlives this call and
    // the caller's own function objects.
    auto request = std::make_shared<Request>(Request{onRewardReceived, failCallback});
    // Held through the show: a failure to open reloads, which forgets the held advertisement.
    std::shared_ptr<vt::RewardedAd> ad = _rewardedAd;
    // Added before Show so that a failure reported during that call is already recorded when the
    // return value is worked out.
    ad->OnAdFullScreenContentFailed.Add([request](std::string) { request->failedToOpen = true; });
    ad->Show([request](const vt::AdReward& r) {
        // Only the first report pays; a repeated one would grant the reward twice.
        if (request->earned) return;
        request->reward = Reward{r.type, r.amount};
        // Set before the callback runs, so a close or second report arriving during it finds the
        // request settled.
        request->earned = true;
        LogRewardEarned(request->reward);
        if (request->onReward) request->onReward(request->reward);
    });
    // After the logging and reload handlers, so it runs after them.
    ad->OnAdFullScreenContentClosed.Add([request] {
        // After a paid reward the close is silent; without one it is what tells the caller that
        // the video ended early.
        if (request->earned) return;
        request->earned = true;  // a reward after the close is not paid either
        if (request->onFail) request->onFail();
    });
    // A video that could not open reaches neither callback: the caller tells the player as for none ready.
    return !request->failedToOpen;
}

}  // namespace vantrel
