// Full-screen advertisements between levels, shown at the cadence the level outcome decides.
#pragma once

#include <memory>
#include <string>

#include "ads/ad_units.h"
#include "ads/life_token.h"
#include "platform/ads/ad_network.h"

namespace vantrel {

class InterstitialAdManager {
public:
    std::string _adUnitId = kInterstitialAdUnitId;
    std::shared_ptr<vt::InterstitialAd> _interstitialAd;

    void LoadInterstitialAd();
    // Returns at once: shows the held advertisement when it is ready, otherwise starts a load.
    void ShowInterstitialAd();
    // How many times the game asked for one.
    int requests() const { return mRequests; }

private:
    void OnLoaded(std::shared_ptr<vt::InterstitialAd> ad, const std::string& error);
    int mRequests = 0;
    LifeToken mAlive;  // a completion or event after this manager is gone does nothing
};

}  // namespace vantrel
