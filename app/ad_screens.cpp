#include "ad_screens.h"

#include <cmath>
#include <string>

#include "ads/ads_manager.h"
#include "art/palette.h"
#include "platform/ads/local_ad_network.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "ui_style.h"

namespace vantrel {
namespace {

constexpr int kAdCanvasOrder = 100;  // over every screen of the game
constexpr int kCreatives = 3;

struct HouseAd {
    const char* headline;
    const char* line;
};
// The game's own advertisements: its bows, its levels, its coins.
constexpr HouseAd kHouseAds[kCreatives] = {
    {"Seven bows to collect", "Crimson, Frost, Ember and more wait in the store."},
    {"Every target, one arrow", "New levels of moving targets are waiting for you."},
    {"Win coins, get power-ups", "Three stars on every level fill your purse faster."},
};

void Anchor(vt::RectTransform* rt, vt::Vector2 anchor, vt::Vector2 position) {
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetAnchoredPosition(position);
}

vt::RectTransform* RectOf(vt::Component* c) { return c->GetComponent<vt::RectTransform>(); }

// The picture of one house advertisement inside a card of this size.
vt::GameObject* Creative(vt::Transform& parent, int index, vt::Vector2 size, bool small) {
    vt::GameObject* root = vt::CreateRect(parent, "Creative" + std::to_string(index), size)->gameObject();
    vt::Transform& t = root->transform();
    const float s = small ? 0.3f : 1.0f;
    if (index == 0) {
        const char* bows[] = {"BowIcon_Crimson", "BowIcon_Frost", "BowIcon_Ember"};
        for (int i = 0; i < 3; ++i)
            Picture(t, "Bow" + std::to_string(i), bows[i], vt::Vector2{150, 150} * s,
                    vt::Vector2{(i - 1) * 170.0f, small ? 0.0f : 40.0f} * s);
    } else if (index == 1) {
        Picture(t, "Bow", "Bow", vt::Vector2{90, 180} * s, vt::Vector2{-200, small ? 0.0f : 30.0f} * s);
        for (int i = 0; i < 3; ++i)
            Picture(t, "Star" + std::to_string(i), "Star", vt::Vector2{110, 110} * s,
                    vt::Vector2{-20.0f + i * 120.0f, small ? 0.0f : 50.0f} * s);
    } else {
        for (int i = 0; i < 5; ++i)
            Picture(t, "Coin" + std::to_string(i), "Coin", vt::Vector2{90, 90} * s,
                    vt::Vector2{(i - 2) * 80.0f, (small ? 0.0f : 40.0f) + (i % 2) * 30.0f * s} * s);
    }
    if (!small) {
        BoldLabel(t, "Headline", kHouseAds[index].headline, {640, 56}, {0, -100}, 40);
        BoldLabel(t, "Line", kHouseAds[index].line, {640, 40}, {0, -150}, 22, palette::kInkSoft);
    } else {
        BoldLabel(t, "Headline", kHouseAds[index].headline, {200, 40}, {60, 0}, 18, palette::kInk,
                  vt::TextAnchor::MiddleLeft);
    }
    for (vt::Image* image : root->GetComponentsInChildren<vt::Image>(true)) image->raycastTarget = false;
    for (vt::Text* text : root->GetComponentsInChildren<vt::Text>(true)) text->raycastTarget = false;
    root->SetActive(false);
    return root;
}

}  // namespace

LocalAdScreens* BuildAdScreens(vt::Scene& scene, vt::GameObject& networkHolder) {
    auto* network = networkHolder.AddComponent<vt::LocalAdNetwork>();
    network->m_CreativeCount = kCreatives;

    vt::Canvas* canvas = vt::CreateCanvas(scene, "AdCanvas", kAdCanvasOrder);
    auto* screens = canvas->gameObject()->AddComponent<LocalAdScreens>();

    // The full-screen advertisement: a backdrop that takes every touch, the card, the close button.
    vt::RectTransform* full = vt::CreateStretched(canvas->transform(), "HouseAd");
    Stretch(vt::CreateImage(full->transform(), "Backdrop", {}, {}, palette::kNight.WithAlpha(0.92f)));
    vt::Transform& card = Sliced(full->transform(), "AdCard", "Panel", {900, 520}, {0, 0})->transform();
    auto* body = card.gameObject()->AddComponent<vt::Button>();
    body->onClick.Add(screens, &LocalAdScreens::OnClick);
    for (int i = 0; i < kCreatives; ++i) screens->m_Creatives.push_back(Creative(card, i, {900, 520}, false));
    vt::Text* kind = BoldLabel(card, "TxtAdKind", "", {400, 32}, {0, 220}, 20, palette::kInkMuted);
    kind->raycastTarget = false;
    vt::Text* countdown = BoldLabel(full->transform(), "TxtAdCountdown", "", {420, 44}, {0, 0}, 26,
                                    vt::Color::white(), vt::TextAnchor::MiddleLeft);
    countdown->raycastTarget = false;
    Anchor(RectOf(countdown), {0, 1}, {30, -20});
    vt::Image* closeFace = Sliced(full->transform(), "BtnCloseAd", "ButtonRed", {150, 64}, {});
    Anchor(RectOf(closeFace), {1, 1}, {-24, -16});
    auto* close = closeFace->gameObject()->AddComponent<vt::Button>();
    close->targetGraphic = closeFace;
    close->onClick.Add(screens, &LocalAdScreens::OnClose);
    BoldLabel(closeFace->transform(), "Text", "Close", {150, 64}, {0, 2}, 26, vt::Color::white())
        ->raycastTarget = false;
    full->gameObject()->SetActive(false);

    // The banner strip: the standard banner size, anchored at the top or bottom edge as it shows.
    vt::Image* banner =
        Sliced(canvas->transform(), "AdBanner", "Panel", {vt::kBannerWidth, vt::kBannerHeight}, {});
    banner->raycastTarget = true;
    vt::Text* tag = BoldLabel(banner->transform(), "TxtAd", "Ad", {30, 20}, {-140, 10}, 14, palette::kAmber);
    tag->raycastTarget = false;
    for (int i = 0; i < kCreatives; ++i)
        screens->m_BannerCreatives.push_back(
            Creative(banner->transform(), i, {vt::kBannerWidth, vt::kBannerHeight}, true));
    banner->gameObject()->SetActive(false);

    screens->m_FullScreen = full->gameObject();
    screens->m_CloseButton = closeFace->gameObject();
    screens->m_Countdown = countdown;
    screens->m_Kind = kind;
    screens->m_Banner = banner->gameObject();
    screens->m_BannerRect = RectOf(banner);
    return screens;
}

void LocalAdScreens::Update() {
    vt::LocalAdNetwork* network = vt::LocalAdNetwork::Current();
    const bool full = network && network->showingFullScreen();
    if (m_FullScreen) m_FullScreen->SetActive(full);
    if (full) {
        const bool rewarded = network->showingFormat() == vt::LocalAdNetwork::Format::Rewarded;
        const int left = static_cast<int>(std::ceil(network->showingSecondsLeft()));
        std::string line;
        if (rewarded)
            line = network->showingRewardEarned() ? "Reward earned!" : "Reward in " + std::to_string(left);
        else if (left > 0)
            line = "You can close this in " + std::to_string(left);
        m_Countdown->text = line;
        m_Kind->text = rewarded ? "Video" : "Advertisement";
        m_CloseButton->SetActive(network->CanClose());
        for (size_t i = 0; i < m_Creatives.size(); ++i)
            m_Creatives[i]->SetActive(static_cast<int>(i) == network->showingCreative());
    }
    const bool banner = network && network->bannerShown();
    if (m_Banner) m_Banner->SetActive(banner);
    if (banner) {
        const vt::Vector2 edge =
            network->bannerPosition() == vt::AdPosition::Top ? vt::Vector2{0.5f, 1} : vt::Vector2{0.5f, 0};
        Anchor(m_BannerRect.get(), edge, {});
        for (size_t i = 0; i < m_BannerCreatives.size(); ++i)
            m_BannerCreatives[i]->SetActive(static_cast<int>(i) == network->bannerCreative());
    }
}

void LocalAdScreens::OnClose() {
    if (vt::LocalAdNetwork* network = vt::LocalAdNetwork::Current()) network->Close();
}

void LocalAdScreens::OnClick() {
    if (vt::LocalAdNetwork* network = vt::LocalAdNetwork::Current()) network->Click();
}

void LocalAdScreens::Awake() { BannerAdManager::OnBannerChanged.Add(this, &LocalAdScreens::OnBannerChanged); }

void LocalAdScreens::OnDestroy() {
    BannerAdManager::OnBannerChanged.Remove(this, &LocalAdScreens::OnBannerChanged);
}

void LocalAdScreens::OnBannerChanged() {
    AdsManager* ads = AdsManager::instance.get();
    const eBannerAdPosition at = ads ? ads->m_BannerAdManager.shownPosition() : eBannerAdPosition::None;
    for (const vt::Ref<vt::RectTransform>& ref : m_ClearOfBanner) {
        vt::RectTransform* rect = ref.get();
        if (!rect) continue;
        rect->SetOffsetMin({0, at == eBannerAdPosition::Bottom ? vt::kBannerHeight : 0.0f});
        rect->SetOffsetMax({0, at == eBannerAdPosition::Top ? -vt::kBannerHeight : 0.0f});
    }
}

}  // namespace vantrel
