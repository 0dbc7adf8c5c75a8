// The banner: one view at the top or bottom edge, for levels whose definition asks for one.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/ad_units.h"
#include "ads/banner_ad_position.h"
#include "platform/ads/ad_network.h"
#include "platform/event.h"

namespace vantrel {

class BannerAdManager {
public:
    // Raised whenever the banner appears or goes, so the HUD can keep clear of it.
    static inline vt::Event<> OnBannerChanged;

    std::shared_ptr<vt::BannerView> _bannerView;
    std::string _adUnitId = kBannerAdUnitId;
    // The banner position of the current level; the level manager sets it (none: no banner).
    std::function<eBannerAdPosition()> m_LevelManager;

    void LoadAd();
    void CreateBannerView();
    void Show();
    void Hide();
    void DestroyAd();

    // Whether a banner is on the screen now, and at which edge.
    bool shown() const { return mShown; }
    eBannerAdPosition shownPosition() const;

private:
    eBannerAdPosition Position() const;
    void SetVisible(bool visible);
    void SetLoaded(bool loaded);
    void Refresh();
    void Subscribe();
    void Unsubscribe();
    void OnLoaded();
    void OnLoadFailed(std::string error);
    void OnPaid(vt::AdValue value);
    void OnImpression();
    void OnClicked();
    void OnOpened();
    void OnClosed();
    bool mVisible = false;  // the view was asked to show
    bool mLoaded = false;   // the view holds an advertisement
    bool mShown = false;    // both: what the player sees
};

}  // namespace vantrel
