/*
 * Imitates an advertising network offline, with delays and failures set by its own settings. Load
 * requests wait in a queue that Update counts down, then hand the game an ad or an error. Showing
 * a full-screen ad passes its shared state to BeginShow; Update runs its clock and pays the
 * reward, and Close ends it and raises the closed event. One full-screen ad can show at a time.
 * Awake must run before the game can find this network through either Current().
 */
#include "platform/ads/local_ad_network.h"

#include <algorithm>

#include "platform/time.h"

namespace vt {
namespace {
// Kept beside AdNetwork's own pointer so that callers needing the local type get it without a
// cast.
LocalAdNetwork* gCurrent = nullptr;
}  // namespace

// What the network knows of a full-screen advertisement; the ad object the game holds raises its events.
struct LocalAdNetwork::FullScreen {
    LocalAdNetwork* network = nullptr;
    Format format = Format::Interstitial;
    int creative = 0;
    std::string response;
    // Set before BeginShow decides, so a refused show uses up the ad as well.
    bool shown = false;
    bool destroyed = false;
    // Stays empty for an interstitial, which Pay allows for.
    std::function<void(const AdReward&)> onReward;
};

namespace {

template <class Base>
struct LocalFullScreenAd : Base {
    std::shared_ptr<LocalAdNetwork::FullScreen> state;
    // Weak, because a strong pointer to itself would keep the ad alive for ever. Start locks it to
    // give the network a strong one, so an ad on screen survives the game dropping its own.
    std::weak_ptr<LocalFullScreenAd> self;

    bool CanShowAd() const override { return state->network && !state->shown && !state->destroyed; }
    void Destroy() override { state->destroyed = true; }
    std::string GetResponseInfo() const override { return state->response; }
    void Start(std::function<void(const AdReward&)> onReward) {
        if (!CanShowAd()) return;
        state->shown = true;
        state->onReward = std::move(onReward);
        state->network->BeginShow(state, self.lock());
    }
};

struct LocalInterstitial : LocalFullScreenAd<InterstitialAd> {
    void Show() override { Start(nullptr); }
};

struct LocalRewarded : LocalFullScreenAd<RewardedAd> {
    void Show(std::function<void(const AdReward&)> onReward) override { Start(std::move(onReward)); }
};

// The self pointer can be set only once make_shared has returned, so ads must be built here:
// without it Start would hand BeginShow a null ad.
template <class Ad>
std::shared_ptr<Ad> MakeAd(LocalAdNetwork* network, LocalAdNetwork::Format format, int creative,
                           std::string response) {
    auto ad = std::make_shared<Ad>();
    ad->self = ad;
    ad->state = std::make_shared<LocalAdNetwork::FullScreen>();
    ad->state->network = network;
    ad->state->format = format;
    ad->state->creative = creative;
    ad->state->response = std::move(response);
    return ad;
}

}  // namespace

struct LocalAdNetwork::Banner : BannerView {
    LocalAdNetwork* network = nullptr;
    AdPosition where = AdPosition::Bottom;
    int creative = 0;
    std::string response;
    bool loaded = false;
    bool visible = false;
    bool destroyed = false;
    std::weak_ptr<Banner> self;

    void LoadAd() override {
        if (destroyed || !network) return;
        // The queued load holds the banner weakly, so a banner the game drops or destroys before
        // the delay ends raises neither event.
        std::weak_ptr<Banner> weak = self;
        LocalAdNetwork* net = network;
        network->QueueLoad([weak, net] {
            std::shared_ptr<Banner> b = weak.lock();
            if (!b || b->destroyed) return;
            if (net->m_FailLoads) {
                b->OnBannerAdLoadFailed.Invoke("No fill: the local network was told to fail loads");
                return;
            }
            // The fields are filled before the event, so a listener can read GetResponseInfo()
            // straight away.
            b->loaded = true;
            b->creative = net->NextCreative();
            b->response = "local house banner #" + std::to_string(net->NextResponseId());
            b->OnBannerAdLoaded.Invoke();
        });
    }
    void Show() override {
        // A repeated Show records no second impression, but Hide followed by Show on a loaded
        // banner does.
        if (destroyed || visible) return;
        visible = true;
        if (loaded) OnAdImpressionRecorded.Invoke();
    }
    void Hide() override { visible = false; }
    void Destroy() override {
        destroyed = true;
        visible = false;
    }
    std::string GetResponseInfo() const override { return response; }
    AdPosition position() const override { return where; }
};

LocalAdNetwork* LocalAdNetwork::Current() { return gCurrent; }

void LocalAdNetwork::Awake() {
    gCurrent = this;
    AdNetwork::SetCurrent(this);
}

void LocalAdNetwork::OnDestroy() {
    // Each pointer is cleared only if it still names this network, so one that has since taken
    // over stays current.
    if (gCurrent == this) gCurrent = nullptr;
    if (AdNetwork::Current() == this) AdNetwork::SetCurrent(nullptr);
    // Dropped loads never call back, and an ad on screen goes without a closed event.
    mPending.clear();
    mShowing.reset();
    mShowingAd.reset();
}

void LocalAdNetwork::SetRequestConfiguration(const AdRequestConfiguration& configuration) {
    mConfiguration = configuration;
}

// Completes at once: the callback runs before this returns.
void LocalAdNetwork::Initialize(std::function<void()> onInitialized) {
    mInitialized = true;
    if (onInitialized) onInitialized();
}

std::shared_ptr<BannerView> LocalAdNetwork::CreateBannerView(const std::string&, AdPosition position) {
    auto banner = std::make_shared<Banner>();
    banner->network = this;
    banner->where = position;
    banner->self = banner;
    // The network keeps a weak pointer, so the caller must hold the returned banner to keep it
    // alive.
    Register(banner);
    return banner;
}

void LocalAdNetwork::LoadInterstitial(
    const std::string&, std::function<void(std::shared_ptr<InterstitialAd>, std::string)> done) {
    QueueLoad([this, done] {
        // The setting is read when the load completes, not when it is requested, so changing it
        // affects loads already waiting.
        if (m_FailLoads) return done(nullptr, "No fill: the local network was told to fail loads");
        const int creative = NextCreative();
        done(MakeAd<LocalInterstitial>(this, Format::Interstitial, creative,
                                       "local house interstitial #" + std::to_string(NextResponseId())),
             "");
    });
}

void LocalAdNetwork::LoadRewarded(const std::string&,
                                  std::function<void(std::shared_ptr<RewardedAd>, std::string)> done) {
    QueueLoad([this, done] {
        if (m_FailLoads) return done(nullptr, "No fill: the local network was told to fail loads");
        const int creative = NextCreative();
        done(MakeAd<LocalRewarded>(this, Format::Rewarded, creative,
                                   "local house rewarded video #" + std::to_string(NextResponseId())),
             "");
    });
}

void LocalAdNetwork::Register(const std::shared_ptr<Banner>& banner) {
    // Expired entries are pruned here so the list does not grow with each banner made. The order
    // stays that of creation, which ShownBanner relies on.
    std::erase_if(mBanners, [](const std::weak_ptr<Banner>& b) { return b.expired(); });
    mBanners.push_back(banner);
}

void LocalAdNetwork::QueueLoad(std::function<void()> complete) {
    // The delay is copied now, so a later change to m_LoadDelay leaves waiting loads alone.
    mPending.push_back({m_LoadDelay, std::move(complete)});
}

// Finishes the queued loads at once in the order they were requested, whatever time they have
// left.
void LocalAdNetwork::CompleteLoads() {
    // A completion may start another load (a failed show reloads): those wait their own delay.
    std::vector<PendingLoad> due;
    due.swap(mPending);
    for (PendingLoad& load : due) load.complete();
}

void LocalAdNetwork::Update() {
    // Unscaled time keeps loads and ads running while the game's time is slowed or paused.
    const float dt = Time::unscaledDeltaTime();
    // Due loads are moved out before running, because a completion may queue another load and so
    // invalidate the iterator. A load with 0.05 s left is due on a 0.1 s frame.
    std::vector<PendingLoad> due;
    for (auto it = mPending.begin(); it != mPending.end();) {
        it->remaining -= dt;
        if (it->remaining <= 0) {
            due.push_back(std::move(*it));
            it = mPending.erase(it);
        } else {
            ++it;
        }
    }
    for (PendingLoad& load : due) load.complete();

    if (!mShowing) return;
    mElapsed += dt;
    // True on each frame after the length is reached; Pay's flag keeps the reward to one. The ad
    // stays up until Close.
    if (mShowing->format == Format::Rewarded && mElapsed >= m_RewardedLength) Pay();
}

void LocalAdNetwork::BeginShow(const std::shared_ptr<FullScreen>& state,
                               const std::shared_ptr<FullScreenAd>& ad) {
    // A refused show leaves the ad already on screen and its clock untouched.
    if (m_FailToShow || mShowing) {
        ad->OnAdFullScreenContentFailed.Invoke(mShowing ? "Another advertisement is showing"
                                                        : "The local network was told to fail to show");
        return;
    }
    // All show state is set before the events, so a listener asking what is showing gets this ad.
    mShowing = state;
    mShowingAd = ad;
    mElapsed = 0;
    mRewardPaid = false;
    ++mShownCount[static_cast<int>(state->format)];
    ad->OnAdFullScreenContentOpened.Invoke();
    ad->OnAdImpressionRecorded.Invoke();
}

LocalAdNetwork::Format LocalAdNetwork::showingFormat() const {
    // Interstitial is also the answer when nothing is showing, so it does not prove that an ad is
    // up.
    return mShowing ? mShowing->format : Format::Interstitial;
}

int LocalAdNetwork::showingCreative() const { return mShowing ? mShowing->creative : 0; }

float LocalAdNetwork::showingSecondsLeft() const {
    if (!mShowing) return 0;
    // Counts down to the reward for a rewarded ad and to permission to close for an interstitial.
    // With a length of 30 and 12 elapsed it gives 18, and it stays at 0 afterwards.
    const float until = mShowing->format == Format::Rewarded ? m_RewardedLength : m_InterstitialCloseDelay;
    return std::max(0.0f, until - mElapsed);
}

bool LocalAdNetwork::CanClose() const {
    if (!mShowing) return false;
    // A rewarded ad may be closed at any moment, at the cost of the reward if it is early; an
    // interstitial must first run its delay.
    return mShowing->format == Format::Rewarded || mElapsed >= m_InterstitialCloseDelay;
}

void LocalAdNetwork::Pay() {
    if (mRewardPaid || !mShowing) return;
    // Set before the callback, so a nested call to Pay cannot grant the reward twice.
    mRewardPaid = true;
    // Kept alive through the callback: the reward may lead the game to show or load more.
    std::shared_ptr<FullScreen> state = mShowing;
    std::shared_ptr<FullScreenAd> ad = mShowingAd;
    if (state->onReward) state->onReward(m_Reward);
}

bool LocalAdNetwork::Close() {
    if (!CanClose()) return false;
    // Covers an ad whose length is reached before Update has paid, such as a zero-length one
    // closed in the frame it opened. The reward still comes before the closed event.
    if (mShowing->format == Format::Rewarded && mElapsed >= m_RewardedLength) Pay();
    // The show state is emptied before the event, so a listener can show the next ad at once
    // without BeginShow refusing it.
    std::shared_ptr<FullScreenAd> ad = std::move(mShowingAd);
    mShowing.reset();
    mShowingAd.reset();
    ad->OnAdFullScreenContentClosed.Invoke();
    return true;
}

void LocalAdNetwork::Click() {
    if (mShowingAd) mShowingAd->OnAdClicked.Invoke();
}

namespace {
template <class B>
std::shared_ptr<B> ShownBanner(const std::vector<std::weak_ptr<B>>& banners) {
    // Searches from the newest banner back, so when two are visible and loaded the later one wins.
    for (auto it = banners.rbegin(); it != banners.rend(); ++it)
        if (std::shared_ptr<B> b = it->lock(); b && b->visible && b->loaded && !b->destroyed) return b;
    return nullptr;
}
}  // namespace

bool LocalAdNetwork::bannerShown() const { return ShownBanner(mBanners) != nullptr; }

AdPosition LocalAdNetwork::bannerPosition() const {
    std::shared_ptr<Banner> b = ShownBanner(mBanners);
    // Bottom is also returned when no banner is up; bannerShown() tells the two cases apart.
    return b ? b->where : AdPosition::Bottom;
}

int LocalAdNetwork::bannerCreative() const {
    std::shared_ptr<Banner> b = ShownBanner(mBanners);
    return b ? b->creative : 0;
}

}  // namespace vt
