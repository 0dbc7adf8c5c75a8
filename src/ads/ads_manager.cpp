/*
 * Start applies the child settings first and then initialises the network again with a callback
 * that starts the loads of all three formats, so no load is requested before the settings are in
 * place. Without a network both steps do nothing beyond a warning.
 */
#include "ads/ads_manager.h"

#include "ads/full_screen_pause.h"
#include "platform/log.h"

namespace vantrel {

void AdsManager::Start() {
    ConfigureForChildren();
    vt::AdNetwork* network = vt::AdNetwork::Current();
    if (!network) {
        vt::Log::Warning("No ad network: no advertisement will be shown");
        return;
    }
    network->Initialize([this, alive = vt::Ref<AdsManager>(this)] {
        // The callback can arrive after this component has gone, so the reference is tested before
        // any member is touched.
        if (!alive) return;
        vt::Log::Info("Mobile Ads SDK initialized with app id: " + m_ApplicationId);
        m_BannerAdManager.LoadAd();
        m_InterstitialAdManager.LoadInterstitialAd();
        m_RewardedAdManager.LoadRewardedAd();
    });
}

void AdsManager::ConfigureForChildren() {
    vt::AdNetwork* network = vt::AdNetwork::Current();
    if (!network) return;
    vt::AdRequestConfiguration configuration;
    configuration.maxAdContentRating = "G";
    configuration.tagForChildDirectedTreatment = true;
    configuration.tagForUnderAgeOfConsent = true;
    configuration.personalizationDisabled = true;
    network->SetRequestConfiguration(configuration);
    network->Initialize([] { vt::Log::Info("Mobile Ads SDK initialized with child-safe configuration."); });
}

void AdsManager::OnDestroy() {
    // Clears the shared reference only if it still points here, so another manager that has since
    // registered in Awake stays reachable.
    if (instance.get() == this) instance = nullptr;
    ResetFullScreenAd();
}

}  // namespace vantrel
