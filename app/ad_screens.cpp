/*
 * Builds the full-screen advertisement and the banner strip on a canvas of their own and keeps
 * them in step with the local ad network. BuildAdScreens creates every part once, hidden, and
 * hands the parts to LocalAdScreens; after that Update reads the network's state and switches
 * parts on and off to match. Presses travel the other way, as Close or Click on the current
 * network, and nothing on screen changes until Update next reads the result. The rects in
 * m_ClearOfBanner are not polled: an event from BannerAdManager makes OnBannerChanged inset them.
 */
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
// Sizes the tables and both building loops. A higher count needs a new row in kHouseAds, or its
// texts are null, and its own branch in Creative, which draws every index from 2 up as coins.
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

// Uses one point as both anchor and pivot, so position is the gap between a corner of the element
// and the same corner of its parent. With {1, 1} and {-24, -16} the element's top right corner
// lies 24 left of and 16 below the parent's.
void Anchor(vt::RectTransform* rt, vt::Vector2 anchor, vt::Vector2 position) {
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetAnchoredPosition(position);
}

vt::RectTransform* RectOf(vt::Component* c) { return c->GetComponent<vt::RectTransform>(); }

// The picture of one house advertisement on the full-screen card.
vt::GameObject* Creative(vt::Transform& parent, int index, vt::Vector2 size) {
    vt::GameObject* root = vt::CreateRect(parent, "Creative" + std::to_string(index), size)->gameObject();
    vt::Transform& t = root->transform();
    if (index == 0) {
        const char* bows[] = {"BowIcon_Crimson", "BowIcon_Frost", "BowIcon_Ember"};
        // Subtracting 1 centres the row: the bows stand at x = -170, 0 and 170.
        for (int i = 0; i < 3; ++i)
            Picture(t, "Bow" + std::to_string(i), bows[i], {150, 150}, {(i - 1) * 170.0f, 40});
    } else if (index == 1) {
        Picture(t, "Bow", "Bow", {90, 180}, {-200, 30});
        for (int i = 0; i < 3; ++i)
            Picture(t, "Star" + std::to_string(i), "Star", {110, 110}, {-20.0f + i * 120.0f, 50});
    } else {
        // The coins run from x = -160 to 160, and the odd ones sit 30 higher, so y goes 40, 70,
        // 40, 70, 40.
        for (int i = 0; i < 5; ++i)
            Picture(t, "Coin" + std::to_string(i), "Coin", {90, 90},
                    {(i - 2) * 80.0f, 40.0f + (i % 2) * 30.0f});
    }
    BoldLabel(t, "Headline", kHouseAds[index].headline, {640, 56}, {0, -100}, 40);
    BoldLabel(t, "Line", kHouseAds[index].line, {640, 40}, {0, -150}, 22, palette::kInkSoft);
    // The card behind the picture is the button, so the texts are taken out of hit testing and
    // leave the press to it.
    for (vt::Text* text : root->GetComponentsInChildren<vt::Text>(true)) text->raycastTarget = false;
    root->SetActive(false);
    return root;
}

// The same advertisement on the banner strip: its first picture and its headline on one line.
vt::GameObject* BannerCreative(vt::Transform& parent, int index) {
    vt::GameObject* root = vt::CreateRect(parent, "BannerCreative" + std::to_string(index),
                                          {vt::kBannerWidth, vt::kBannerHeight})
                               ->gameObject();
    vt::Transform& t = root->transform();
    // Same order as kHouseAds, because one index picks both the icon and the headline.
    const char* icons[kCreatives] = {"BowIcon_Crimson", "Star", "Coin"};
    Picture(t, "Icon", icons[index], {36, 36}, {-112, 0});
    BoldLabel(t, "Headline", kHouseAds[index].headline, {230, 30}, {30, 0}, 15, palette::kInk,
              vt::TextAnchor::MiddleLeft)
        ->raycastTarget = false;
    root->SetActive(false);
    return root;
}

}  // namespace

LocalAdScreens* BuildAdScreens(vt::Scene& scene, vt::GameObject& networkHolder) {
    auto* network = networkHolder.AddComponent<vt::LocalAdNetwork>();
    // Update matches the network's creative number against list positions, so this count has to
    // equal the number of pictures built below. A number past the end would leave every picture
    // switched off.
    network->m_CreativeCount = kCreatives;

    vt::Canvas* canvas = vt::CreateCanvas(scene, "AdCanvas", kAdCanvasOrder);
    // The component sits on the canvas object and not on a part that Update itself switches off.
    auto* screens = canvas->gameObject()->AddComponent<LocalAdScreens>();

    // The full-screen advertisement: a backdrop that takes every touch, the card, the close button.
    vt::RectTransform* full = vt::CreateStretched(canvas->transform(), "HouseAd");
    Stretch(vt::CreateImage(full->transform(), "Backdrop", {}, {}, palette::kNight));
    vt::Transform& card = Sliced(full->transform(), "AdCard", "Panel", {900, 520}, {0, 0})->transform();
    // Only the card counts as a click on the advertisement; the backdrop around it is given no
    // button.
    auto* body = card.gameObject()->AddComponent<vt::Button>();
    body->onClick.Add(screens, &LocalAdScreens::OnClick);
    for (int i = 0; i < kCreatives; ++i) screens->m_Creatives.push_back(Creative(card, i, {900, 520}));
    vt::Text* kind = BoldLabel(card, "TxtAdKind", "", {400, 32}, {0, 220}, 20, palette::kInkMuted);
    kind->raycastTarget = false;
    vt::Text* countdown = BoldLabel(full->transform(), "TxtAdCountdown", "", {420, 44}, {0, 0}, 26,
                                    vt::Color::white(), vt::TextAnchor::MiddleLeft);
    countdown->raycastTarget = false;
    // The position passed when the label was built is replaced here, as it is for the close button
    // and, in Update, for the banner.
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
    vt::Text* tag =
        BoldLabel(banner->transform(), "TxtAd", "Ad", {30, 16}, {-144, 14}, 12, palette::kGoldInk);
    tag->raycastTarget = false;
    for (int i = 0; i < kCreatives; ++i)
        screens->m_BannerCreatives.push_back(BannerCreative(banner->transform(), i));
    banner->gameObject()->SetActive(false);

    // These belong together: once an advertisement shows, Update uses the labels, the close button
    // and the banner's rect without a null test.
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
    // With no current network both flags come out false, so the card and the banner are hidden.
    const bool full = network && network->showingFullScreen();
    if (m_FullScreen) m_FullScreen->SetActive(full);
    if (full) {
        const bool rewarded = network->showingFormat() == vt::LocalAdNetwork::Format::Rewarded;
        // Rounds up, so 4.2 seconds left reads as 5 and the count reaches 0 only when no time
        // remains.
        const int left = static_cast<int>(std::ceil(network->showingSecondsLeft()));
        // Left empty for an interstitial whose count has reached 0, which wipes the last number
        // from the label.
        std::string line;
        if (rewarded)
            line = network->showingRewardEarned() ? "Reward earned!" : "Reward in " + std::to_string(left);
        else if (left > 0)
            line = "You can close this in " + std::to_string(left);
        m_Countdown->text = line;
        m_Kind->text = rewarded ? "Video" : "Advertisement";
        // The network decides when closing is allowed; the countdown text has no say in it.
        m_CloseButton->SetActive(network->CanClose());
        for (size_t i = 0; i < m_Creatives.size(); ++i)
            m_Creatives[i]->SetActive(static_cast<int>(i) == network->showingCreative());
    }
    const bool banner = network && network->bannerShown();
    if (m_Banner) m_Banner->SetActive(banner);
    if (banner) {
        // The edge can differ from one showing to the next, so the strip is placed again on each
        // update while it shows, centred and flush with that edge.
        const vt::Vector2 edge =
            network->bannerPosition() == vt::AdPosition::Top ? vt::Vector2{0.5f, 1} : vt::Vector2{0.5f, 0};
        Anchor(m_BannerRect.get(), edge, {});
        for (size_t i = 0; i < m_BannerCreatives.size(); ++i)
            m_BannerCreatives[i]->SetActive(static_cast<int>(i) == network->bannerCreative());
    }
}

// The network is looked up at each press, so a press while there is none does nothing.
void LocalAdScreens::OnClose() {
    if (vt::LocalAdNetwork* network = vt::LocalAdNetwork::Current()) network->Close();
}

void LocalAdScreens::OnClick() {
    if (vt::LocalAdNetwork* network = vt::LocalAdNetwork::Current()) network->Click();
}

// OnDestroy must remove this same pair of object and method, or the event would go on calling a
// component that is gone.
void LocalAdScreens::Awake() { BannerAdManager::OnBannerChanged.Add(this, &LocalAdScreens::OnBannerChanged); }

void LocalAdScreens::OnDestroy() {
    BannerAdManager::OnBannerChanged.Remove(this, &LocalAdScreens::OnBannerChanged);
}

void LocalAdScreens::OnBannerChanged() {
    AdsManager* ads = AdsManager::instance.get();
    // Without an ads manager the position is None, which sets both insets back to zero.
    const eBannerAdPosition at = ads ? ads->m_BannerAdManager.shownPosition() : eBannerAdPosition::None;
    for (const vt::Ref<vt::RectTransform>& ref : m_ClearOfBanner) {
        vt::RectTransform* rect = ref.get();
        if (!rect) continue;
        // Raises the bottom edge for a banner at the bottom, and the next line lowers the top edge
        // for one at the top. Both offsets are written whole, so a rect in this list must be one
        // that fills its parent: any other inset it had is lost.
        rect->SetOffsetMin({0, at == eBannerAdPosition::Bottom ? vt::kBannerHeight : 0.0f});
        rect->SetOffsetMax({0, at == eBannerAdPosition::Top ? -vt::kBannerHeight : 0.0f});
    }
}

}  // namespace vantrel
