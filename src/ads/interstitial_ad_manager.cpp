/*
 * Holds one loaded interstitial and replaces it after each use. LoadInterstitialAd drops the old
 * one and requests another, OnLoaded stores it and attaches its handlers, and closing or failing
 * to open leads back to a load. ShowInterstitialAd shows only what is already held; an
 * advertisement that arrives later waits for the next request.
 */
#include "ads/interstitial_ad_manager.h"

#include "ads/full_screen_pause.h"
#include "platform/log.h"

namespace vantrel {

void InterstitialAdManager::LoadInterstitialAd() {
    if (_interstitialAd) {
        _interstitialAd->Destroy();
        _interstitialAd.reset();
    }
    vt::Log::Info("Loading the interstitial ad.");
    vt::AdNetwork* network = vt::AdNetwork::Current();
    if (!network) {
        vt::Log::Error("interstitial ad failed to load an ad with error : no ad network");
        return;
    }
    network->LoadInterstitial(
        _adUnitId, [this, alive = mAlive.weak()](std::shared_ptr<vt::InterstitialAd> ad, std::string error) {
            // The token is tested before the manager is touched, as the network may answer after
            // it has gone.
            if (!alive.expired()) OnLoaded(std::move(ad), error);
        });
}

void InterstitialAdManager::OnLoaded(std::shared_ptr<vt::InterstitialAd> ad, const std::string& error) {
    // A missing advertisement or any error text counts as failure. Nothing is retried here; the
    // next ShowInterstitialAd call finds none held and starts a new load.
    if (!ad || !error.empty()) {
        vt::Log::Error("interstitial ad failed to load an ad with error : " + error);
        return;
    }
    vt::Log::Info("Interstitial ad loaded with response : " + ad->GetResponseInfo());
    _interstitialAd = ad;
    vt::InterstitialAd& a = *ad;
    // Logging first, then the pause and the reload, so a close reads "closed" before "Reloading".
    a.OnAdPaid.Add([](vt::AdValue v) {
        vt::Log::Info("Interstitial ad paid " + std::to_string(v.value) + " " + v.currencyCode + ".");
    });
    a.OnAdImpressionRecorded.Add([] { vt::Log::Info("Interstitial ad recorded an impression."); });
    a.OnAdClicked.Add([] { vt::Log::Info("Interstitial ad was clicked."); });
    a.OnAdFullScreenContentOpened.Add([] { vt::Log::Info("Interstitial ad full screen content opened."); });
    a.OnAdFullScreenContentClosed.Add([] { vt::Log::Info("Interstitial ad full screen content closed."); });
    a.OnAdFullScreenContentFailed.Add([](std::string e) {
        vt::Log::Error("Interstitial ad failed to open full screen content with error : " + e);
    });
    a.OnAdFullScreenContentOpened.Add([] { BeginFullScreenAd(); });
    a.OnAdFullScreenContentClosed.Add([this, alive = mAlive.weak()] {
        // Runs even when the manager has gone, because the pause is shared by the whole game and
        // would otherwise stay on. Only the reload depends on the token.
        EndFullScreenAd();
        vt::Log::Info("Interstitial ad full screen content closed. Reloading ad.");
        if (!alive.expired()) LoadInterstitialAd();
    });
    a.OnAdFullScreenContentFailed.Add([this, alive = mAlive.weak()](std::string e) {
        vt::Log::Error("Interstitial ad failed to open full screen content with error: " + e);
        if (!alive.expired()) LoadInterstitialAd();
    });
}

void InterstitialAdManager::ShowInterstitialAd() {
    // Counts requests, not showings, so one made with nothing ready is included.
    ++mRequests;
    if (_interstitialAd && _interstitialAd->CanShowAd()) {
        vt::Log::Info("Showing interstitial ad.");
        // Held through the show: a failure to open reloads, which forgets the held advertisement.
        std::shared_ptr<vt::InterstitialAd> ad = _interstitialAd;
        ad->Show();
        return;
    }
    vt::Log::Error("Interstitial ad is not ready yet.");
    LoadInterstitialAd();
}

}  // namespace vantrel
