// The local ad network's screens: the full-screen house advertisement (an interstitial, or a rewarded
// video with its countdown) over everything else, and the banner strip at the top or bottom edge.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/object.h"

namespace vt {
class GameObject;
class Image;
class RectTransform;
class Scene;
class Text;
class Transform;
}  // namespace vt

namespace vantrel {

class LocalAdScreens : public vt::Behaviour<LocalAdScreens> {
public:
    vt::Ref<vt::GameObject> m_FullScreen;
    vt::Ref<vt::GameObject> m_CloseButton;
    vt::Ref<vt::Text> m_Countdown;
    vt::Ref<vt::Text> m_Kind;
    vt::Ref<vt::GameObject> m_Banner;
    vt::Ref<vt::RectTransform> m_BannerRect;
    // One picture per house advertisement, full-screen and banner; the one showing is active.
    std::vector<vt::Ref<vt::GameObject>> m_Creatives;
    std::vector<vt::Ref<vt::GameObject>> m_BannerCreatives;

    // The HUD's rects, which give up the banner's height at the edge where it shows.
    std::vector<vt::Ref<vt::RectTransform>> m_ClearOfBanner;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnBannerChanged();
    void OnClose();
    void OnClick();
};

// Builds the screens on their own canvas, over the game's, and the local network they show.
LocalAdScreens* BuildAdScreens(vt::Scene& scene, vt::GameObject& networkHolder);

}  // namespace vantrel
