// The advertisement manager: banner, interstitial and rewarded formats.
#pragma once

#include "ads/banner_ad_position.h"
#include "ads/rewarded_ad_manager.h"
#include "platform/component.h"

namespace vantrel {

// The banner: shown at the top or bottom edge, or hidden.
class BannerAdManager {
public:
    void Show(eBannerAdPosition position) { mPosition = position; }
    void Hide() { mPosition = eBannerAdPosition::None; }
    eBannerAdPosition position() const { return mPosition; }

private:
    eBannerAdPosition mPosition = eBannerAdPosition::None;
};

// Full-screen advertisements between levels; counts the requests until the ads network comes.
class InterstitialAdManager {
public:
    void ShowInterstitialAd() { ++mRequests; }
    int requests() const { return mRequests; }

private:
    int mRequests = 0;
};

class AdsManager : public vt::Behaviour<AdsManager> {
public:
    static inline vt::Ref<AdsManager> instance;
    BannerAdManager m_BannerAdManager;
    InterstitialAdManager m_InterstitialAdManager;
    RewardedAdManager m_RewardedAdManager;

    void Awake() override { instance = this; }
};

}  // namespace vantrel
