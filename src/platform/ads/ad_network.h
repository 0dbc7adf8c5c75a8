// The advertising network the game talks to: start-up with a request configuration, a banner view, and
// loaded interstitial and rewarded advertisements, each with the events a network reports.
//
// The game ships one network, the local one (local_ad_network.h), which serves house advertisements
// offline. A mobile build puts its vendor's SDK behind these same classes: an AdNetwork whose calls go
// to the SDK and whose ad objects raise these events from the SDK's callbacks, on the game thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/event.h"

namespace vt {

// The audience settings every request carries.
struct AdRequestConfiguration {
    std::string maxAdContentRating = "G";
    bool tagForChildDirectedTreatment = false;
    bool tagForUnderAgeOfConsent = false;
    bool personalizationDisabled = false;
};

// What the player earns by watching a rewarded advertisement to its end.
struct AdReward {
    std::string type;
    double amount = 0;
};

// A paid event: value in micro units of the currency.
struct AdValue {
    int64_t value = 0;
    std::string currencyCode;
};

enum class AdPosition { Top, Bottom };

// The standard banner's size, in canvas units.
inline constexpr float kBannerWidth = 320.0f;
inline constexpr float kBannerHeight = 50.0f;

// Events shared by every ad object.
struct AdEvents {
    Event<AdValue> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
};

class BannerView : public AdEvents {
public:
    virtual ~BannerView() = default;
    Event<> OnBannerAdLoaded;
    Event<std::string> OnBannerAdLoadFailed;

    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual std::string GetResponseInfo() const = 0;
    virtual AdPosition position() const = 0;
};

// An interstitial or a rewarded advertisement, loaded and waiting to be shown.
class FullScreenAd : public AdEvents {
public:
    virtual ~FullScreenAd() = default;
    Event<std::string> OnAdFullScreenContentFailed;

    // False once shown, destroyed, or when the network cannot show it now.
    virtual bool CanShowAd() const = 0;
    virtual void Destroy() = 0;
    virtual std::string GetResponseInfo() const = 0;
};

class InterstitialAd : public FullScreenAd {
public:
    virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
public:
    // onReward runs when the player has earned the reward (before the closed event).
    virtual void Show(std::function<void(const AdReward&)> onReward) = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // The network the game's advertisements go through; none means no advertisement is ever ready.
    static AdNetwork* Current();
    static void SetCurrent(AdNetwork* network);

    virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId,
                                                         AdPosition position) = 0;
    // The completion receives the advertisement, or none and the load error.
    virtual void LoadInterstitial(const std::string& adUnitId,
                                  std::function<void(std::shared_ptr<InterstitialAd>, std::string)> done) = 0;
    virtual void LoadRewarded(const std::string& adUnitId,
                              std::function<void(std::shared_ptr<RewardedAd>, std::string)> done) = 0;
};

}  // namespace vt
