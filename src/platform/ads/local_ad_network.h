// The local advertising network: house advertisements served from the game itself, with no connection.
//
// Loads complete after a short delay of real time (the game may be paused meanwhile) and can be told to
// fail. A shown interstitial can be closed once its close delay has passed; a rewarded video counts down
// its length, pays its reward when it ends, and closing it before then forfeits the reward. The network
// only keeps the state; a screen of the game draws it (what shows, the countdown, the banner) and sends
// the player's close and click here.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/ad_network.h"
#include "platform/component.h"

namespace vt {

class LocalAdNetwork : public Behaviour<LocalAdNetwork>, public AdNetwork {
public:
    enum class Format { Banner, Interstitial, Rewarded };

    // The last local network created, until it is destroyed; it is also the current AdNetwork then.
    static LocalAdNetwork* Current();

    // Settings.
    float m_LoadDelay = 1.0f;               // seconds of real time a load takes
    bool m_FailLoads = false;               // every load completes with an error while set
    bool m_FailToShow = false;              // showing a full-screen advertisement fails while set
    float m_InterstitialCloseDelay = 3.0f;  // seconds before an interstitial can be closed
    float m_RewardedLength = 10.0f;         // seconds a rewarded video plays
    AdReward m_Reward{"coins", 25};         // what a watched video pays
    int m_CreativeCount = 3;                // house advertisements the screen can draw, in turn

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // AdNetwork.
    void SetRequestConfiguration(const AdRequestConfiguration& configuration) override;
    void Initialize(std::function<void()> onInitialized) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdPosition position) override;
    void LoadInterstitial(const std::string& adUnitId,
                          std::function<void(std::shared_ptr<InterstitialAd>, std::string)> done) override;
    void LoadRewarded(const std::string& adUnitId,
                      std::function<void(std::shared_ptr<RewardedAd>, std::string)> done) override;

    const AdRequestConfiguration& requestConfiguration() const { return mConfiguration; }
    bool initialized() const { return mInitialized; }
    int pendingLoads() const { return static_cast<int>(mPending.size()); }
    // Completes every load in flight now, as if its delay had passed.
    void CompleteLoads();

    // The full-screen advertisement on the screen, if any.
    bool showingFullScreen() const { return mShowing != nullptr; }
    Format showingFormat() const;
    int showingCreative() const;
    float showingElapsed() const { return mElapsed; }
    // Seconds until a rewarded video ends, or until an interstitial can be closed; 0 once there.
    float showingSecondsLeft() const;
    bool showingRewardEarned() const { return mRewardPaid; }
    bool CanClose() const;
    // The player closes the full-screen advertisement; false when it cannot be closed yet. A rewarded
    // video whose time is up pays before it closes, so a close on its last frame never loses the reward.
    bool Close();
    void Click();
    int shownCount(Format format) const { return mShownCount[static_cast<int>(format)]; }

    // The banner on the screen, if any: its position and house advertisement.
    bool bannerShown() const;
    AdPosition bannerPosition() const;
    int bannerCreative() const;

    // Used by the ad objects.
    struct FullScreen;
    struct Banner;
    void QueueLoad(std::function<void()> complete);
    void BeginShow(const std::shared_ptr<FullScreen>& state, const std::shared_ptr<FullScreenAd>& ad);
    void Register(const std::shared_ptr<Banner>& banner);
    int NextCreative() { return mNextCreative++ % (m_CreativeCount > 0 ? m_CreativeCount : 1); }
    int NextResponseId() { return ++mResponses; }

private:
    struct PendingLoad {
        float remaining = 0;
        std::function<void()> complete;
    };
    void Pay();

    AdRequestConfiguration mConfiguration;
    bool mInitialized = false;
    std::vector<PendingLoad> mPending;
    std::shared_ptr<FullScreen> mShowing;
    std::shared_ptr<FullScreenAd> mShowingAd;  // raises the events, kept alive while it shows
    float mElapsed = 0;
    bool mRewardPaid = false;
    int mShownCount[3] = {0, 0, 0};
    std::vector<std::weak_ptr<Banner>> mBanners;
    int mNextCreative = 0;
    int mResponses = 0;
};

}  // namespace vt
