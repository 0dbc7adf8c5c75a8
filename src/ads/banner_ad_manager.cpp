/*
 * Keeps at most one banner view and tells listeners when what the player sees changes. LoadAd
 * creates the view when needed and requests an advertisement; the loaded event then calls Show, so
 * a banner appears without a second request. Two flags, asked to show and loaded, feed Refresh,
 * which alone raises the change event. Hide destroys the view, so the next Show starts again from
 * a load.
 */
#include "ads/banner_ad_manager.h"

#include "platform/log.h"

namespace vantrel {

eBannerAdPosition BannerAdManager::Position() const {
    // An unset function counts as no banner, and LoadAd then requests nothing.
    return m_LevelManager ? m_LevelManager() : eBannerAdPosition::None;
}

eBannerAdPosition BannerAdManager::shownPosition() const {
    if (!mShown || !_bannerView) return eBannerAdPosition::None;
    return _bannerView->position() == vt::AdPosition::Top ? eBannerAdPosition::Top
                                                          : eBannerAdPosition::Bottom;
}

void BannerAdManager::SetVisible(bool visible) {
    mVisible = visible;
    Refresh();
}

void BannerAdManager::SetLoaded(bool loaded) {
    mLoaded = loaded;
    Refresh();
}

void BannerAdManager::Refresh() {
    // All three conditions must hold, so a view asked to show before its advertisement arrives is
    // not reported yet.
    const bool shown = _bannerView && mVisible && mLoaded;
    if (mShown == shown) return;
    // Stored before the event is raised, so a listener that calls shown() reads the new state.
    mShown = shown;
    OnBannerChanged.Invoke();
}

void BannerAdManager::LoadAd() {
    if (Position() == eBannerAdPosition::None) return;
    if (!_bannerView) CreateBannerView();
    // Creation leaves no view when there is no ad network.
    if (!_bannerView) return;
    vt::Log::Info("Loading banner ad.");
    _bannerView->LoadAd();
}

void BannerAdManager::CreateBannerView() {
    vt::Log::Info("Creating banner view");
    // The old view must go before its pointer is overwritten below, or it would never be told to
    // destroy itself.
    DestroyAd();
    const eBannerAdPosition position = Position();
    if (position == eBannerAdPosition::None) return;
    vt::AdNetwork* network = vt::AdNetwork::Current();
    if (!network) return;
    _bannerView = network->CreateBannerView(
        _adUnitId, position == eBannerAdPosition::Top ? vt::AdPosition::Top : vt::AdPosition::Bottom);
    Subscribe();
}

void BannerAdManager::Show() {
    if (_bannerView) {
        _bannerView->Show();
        SetVisible(true);
        return;
    }
    // Nothing is shown by this call; if the load succeeds, OnLoaded calls Show again and finds the
    // view.
    LoadAd();
    vt::Log::Warning("Cannot show ad. Banner view is null or not loaded yet.");
}

void BannerAdManager::Hide() {
    if (!_bannerView) return;
    vt::Log::Info("Hiding banner ad.");
    _bannerView->Hide();
    // Listeners hear of the change while the view still exists. Unsubscribe must come before
    // DestroyAd because it dereferences the view that DestroyAd releases.
    SetVisible(false);
    Unsubscribe();
    DestroyAd();
}

void BannerAdManager::DestroyAd() {
    if (!_bannerView) return;
    vt::Log::Info("Destroying banner view.");
    _bannerView->Destroy();
    _bannerView.reset();
    // Written directly rather than through SetVisible, so the single Refresh in SetLoaded raises
    // at most one event for both flags.
    mVisible = false;
    SetLoaded(false);
}

void BannerAdManager::Subscribe() {
    vt::BannerView& v = *_bannerView;
    v.OnBannerAdLoaded.Add(this, &BannerAdManager::OnLoaded);
    v.OnBannerAdLoadFailed.Add(this, &BannerAdManager::OnLoadFailed);
    v.OnAdPaid.Add(this, &BannerAdManager::OnPaid);
    v.OnAdImpressionRecorded.Add(this, &BannerAdManager::OnImpression);
    v.OnAdClicked.Add(this, &BannerAdManager::OnClicked);
    v.OnAdFullScreenContentOpened.Add(this, &BannerAdManager::OnOpened);
    v.OnAdFullScreenContentClosed.Add(this, &BannerAdManager::OnClosed);
}

// Must mirror Subscribe handler for handler, since one left out would stay attached to the view.
// It needs a view to exist.
void BannerAdManager::Unsubscribe() {
    vt::BannerView& v = *_bannerView;
    v.OnBannerAdLoaded.Remove(this, &BannerAdManager::OnLoaded);
    v.OnBannerAdLoadFailed.Remove(this, &BannerAdManager::OnLoadFailed);
    v.OnAdPaid.Remove(this, &BannerAdManager::OnPaid);
    v.OnAdImpressionRecorded.Remove(this, &BannerAdManager::OnImpression);
    v.OnAdClicked.Remove(this, &BannerAdManager::OnClicked);
    v.OnAdFullScreenContentOpened.Remove(this, &BannerAdManager::OnOpened);
    v.OnAdFullScreenContentClosed.Remove(this, &BannerAdManager::OnClosed);
}

void BannerAdManager::OnLoaded() {
    vt::Log::Info("Banner view loaded an ad with response: " +
                  (_bannerView ? _bannerView->GetResponseInfo() : std::string()));
    // On a first load the view has not been asked to show, so this raises no event; Show then sets
    // the other flag and raises it once. When a banner already on screen loads again, neither call
    // changes anything and listeners hear nothing.
    SetLoaded(true);
    Show();
}

void BannerAdManager::OnLoadFailed(std::string error) {
    vt::Log::Error("Banner view failed to load an ad with error: " + error);
}

void BannerAdManager::OnPaid(vt::AdValue value) {
    vt::Log::Info("Banner view paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
}

void BannerAdManager::OnImpression() { vt::Log::Info("Banner view recorded an impression."); }
void BannerAdManager::OnClicked() { vt::Log::Info("Banner view was clicked."); }
void BannerAdManager::OnOpened() { vt::Log::Info("Banner view full screen content opened."); }
void BannerAdManager::OnClosed() { vt::Log::Info("Banner view full screen content closed."); }

}  // namespace vantrel
