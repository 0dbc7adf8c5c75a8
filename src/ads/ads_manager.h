// The advertisement bootstrap: starts the ad network for a child audience and holds the three formats.
#pragma once

#include "ads/ad_test_device_helper.h"
#include "ads/banner_ad_manager.h"
#include "ads/interstitial_ad_manager.h"
#include "ads/rewarded_ad_manager.h"
#include "platform/component.h"

namespace vantrel {

class AdsManager : public vt::Behaviour<AdsManager> {
public:
    static inline vt::Ref<AdsManager> instance;
    RewardedAdManager m_RewardedAdManager;
    InterstitialAdManager m_InterstitialAdManager;
    BannerAdManager m_BannerAdManager;
    std::string m_ApplicationId = kAdApplicationId;

    RewardedAdManager& GetRewardedAdManager() { return m_RewardedAdManager; }
    InterstitialAdManager& GetInterstitialAdManager() { return m_InterstitialAdManager; }
    BannerAdManager& GetBannerAdManager() { return m_BannerAdManager; }

    void Awake() override { instance = this; }
    void Start() override;
    void OnDestroy() override;

    // Sets the child-safe request configuration and initialises the network with it.
    void ConfigureForChildren();
};

}  // namespace vantrel
