// The three advertisement formats on the local ad network, in the real gameplay scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ad_test_device_helper.h"
#include "ads/ads_manager.h"
#include "core/currency_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/log.h"
#include "platform/ui/text.h"
#include "support/gameplay_fixture.h"

using namespace vantrel;

namespace {

// Drives the ad managers of the running gameplay scene against the simulated network that
// adNetwork() returns. Tests set its switches, finish the pending loads, make a request and then
// read both the network's state and the callback counts. A load stays pending until FinishAdLoads,
// so a test that needs a video calls that first.
class Ads : public test::GameplayFixture {
protected:
    InterstitialAdManager& interstitials() { return AdsManager::instance->m_InterstitialAdManager; }
    BannerAdManager& banner() { return AdsManager::instance->m_BannerAdManager; }

    // A request whose callbacks count what reaches them.
    struct Outcome {
        // Counts instead of flags, so that a callback reached twice fails a test as surely as one
        // never reached.
        int rewards = 0;
        int fails = 0;
        Reward reward;
    };
    // Returns what ShowRewardedAd returned. The callbacks hold o by reference and may run many
    // frames later, so the Outcome has to outlive the video.
    bool Request(Outcome& o) {
        return rewardedAds().ShowRewardedAd(
            [&o](const Reward& r) {
                ++o.rewards;
                o.reward = r;
            },
            [&o] { ++o.fails; });
    }
    // Position of the first line whose whole text equals the given one, or -1 when there is none.
    // Positions of two lines can be compared to tell which was logged first.
    static int IndexOf(const vt::LogCapture& log, const std::string& text) {
        for (size_t i = 0; i < log.Lines().size(); ++i)
            if (log.Lines()[i].text == text) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(Ads, StartUpConfiguresForChildrenThenLoadsTheFormatsInOrder) {
    // The fixture's scene has started; a fresh one shows the lines.
    vt::LogCapture log;
    // Start runs a second time by hand, after the capture exists, because the lines of the scene's
    // own start went by before it.
    AdsManager::instance->Start();
    const vt::AdRequestConfiguration& c = adNetwork().requestConfiguration();
    EXPECT_EQ(c.maxAdContentRating, "G");
    EXPECT_TRUE(c.tagForChildDirectedTreatment);
    EXPECT_TRUE(c.tagForUnderAgeOfConsent);
    EXPECT_TRUE(c.personalizationDisabled);
    const int childSafe = IndexOf(log, "Mobile Ads SDK initialized with child-safe configuration.");
    const int initialised =
        IndexOf(log, "Mobile Ads SDK initialized with app id: " + AdsManager::instance->m_ApplicationId);
    const int interstitial = IndexOf(log, "Loading the interstitial ad.");
    const int rewarded = IndexOf(log, "Loading the rewarded ad.");
    // An absent line gives -1, which would pass as "earlier" than anything. Requiring 0 or more
    // here makes the chain of comparisons below prove that the other three lines are present too.
    EXPECT_GE(childSafe, 0);
    EXPECT_LT(childSafe, initialised);
    EXPECT_LT(initialised, interstitial);
    EXPECT_LT(interstitial, rewarded);
}

TEST_F(Ads, FailedLoadsAreLoggedNotRetriedAndTheNextShowReloads) {
    // Set before the loads are finished, so that both come back with the "No fill" error.
    adNetwork().m_FailLoads = true;
    vt::LogCapture log;
    interstitials().LoadInterstitialAd();
    rewardedAds().LoadRewardedAd();
    FinishAdLoads();
    EXPECT_TRUE(
        log.Contains(vt::LogLevel::Error, "interstitial ad failed to load an ad with error : No fill"));
    EXPECT_TRUE(log.Contains(vt::LogLevel::Error, "Rewarded ad failed to load an ad with error : No fill"));
    EXPECT_EQ(adNetwork().pendingLoads(), 0) << "no retry by itself";

    adNetwork().m_FailLoads = false;
    // With nothing loaded, a show logs an error, puts nothing on the screen and starts a load. The
    // rewarded request below does the same, hence two pending loads: one interstitial and one
    // rewarded.
    interstitials().ShowInterstitialAd();
    EXPECT_TRUE(log.Contains(vt::LogLevel::Error, "Interstitial ad is not ready yet."));
    EXPECT_FALSE(adNetwork().showingFullScreen());
    Outcome o;
    EXPECT_FALSE(Request(o));
    EXPECT_EQ(adNetwork().pendingLoads(), 2) << "each show started a load";
    // The loads now succeed, but the refused request was not kept for later: its callbacks stay
    // silent and the player has to ask again.
    FinishAdLoads();
    EXPECT_EQ(o.rewards + o.fails, 0) << "a request with no video reaches neither callback";

    EXPECT_TRUE(Request(o));
    EXPECT_TRUE(adNetwork().showingFullScreen());
}

TEST_F(Ads, AVideoClosedEarlyCallsTheFailCallbackOnceAndPaysNothing) {
    FinishAdLoads();
    const int coins = CurrencyManager::pInstance->pTotalCoins();
    Outcome o;
    ASSERT_TRUE(Request(o));
    // The countdown shows whole seconds left. After these frames a video of length 10 reads
    // "Reward in 9".
    engine.StepFrames(60, kFrame);
    EXPECT_EQ(ShownItem("TxtAdCountdown")->GetComponent<vt::Text>()->text,
              "Reward in " + std::to_string(static_cast<int>(adNetwork().m_RewardedLength) - 1));
    CloseVideoEarly();
    // Running on past the time the video would have ended shows that the early close was final: no
    // late reward arrives and the fail callback is not repeated.
    PlayVideoToEnd();
    EXPECT_EQ(o.fails, 1);
    EXPECT_EQ(o.rewards, 0);
    EXPECT_EQ(CurrencyManager::pInstance->pTotalCoins(), coins);
    // Closing has to give back both the game's speed and its sound, or play would go on frozen or
    // quiet.
    EXPECT_EQ(vt::Time::timeScale(), 1.0f);
    EXPECT_EQ(vt::AudioListener::duck(), 1.0f);
}

// The reward is paid once, the fail callback never, whether the video's end or the close comes first
// in the frame they share.
TEST_F(Ads, AVideoEndingAsItIsClosedPaysExactlyOnce) {
    for (bool endFirst : {true, false}) {
        SCOPED_TRACE(endFirst ? "the end, then the close" : "the close at the end");
        // Each pass needs a loaded video of its own, since the one shown in the pass before is
        // used up.
        FinishAdLoads();
        Outcome o;
        ASSERT_TRUE(Request(o));
        EXPECT_LT(vt::AudioListener::duck(), 1.0f) << "the game's sound is ducked";
        engine.StepFrames(30, kFrame);
        if (endFirst) {
            PlayVideoToEnd();
            EXPECT_EQ(o.rewards, 1) << "paid as the video ends, before the close";
        } else {
            // Making the length equal to the elapsed time puts the end and the close in one frame.
            // No step runs between this line and Close, so the reward has to be paid by the close
            // itself.
            adNetwork().m_RewardedLength = adNetwork().showingElapsed();  // time is up this very frame
        }
        ASSERT_TRUE(adNetwork().Close());
        // A few more frames give a second payment or a stray fail callback the chance to show up
        // in the counts.
        engine.StepFrames(5, kFrame);
        EXPECT_EQ(o.rewards, 1);
        EXPECT_EQ(o.fails, 0);
        EXPECT_EQ(o.reward.Type, adNetwork().m_Reward.type);
        EXPECT_EQ(o.reward.Amount, adNetwork().m_Reward.amount);
        EXPECT_EQ(vt::AudioListener::duck(), 1.0f);
        adNetwork().m_RewardedLength = 10.0f;
    }
}

TEST_F(Ads, ASecondRequestWhileAVideoShowsIsRefusedAndTheFirstStillPays) {
    FinishAdLoads();
    Outcome first, second;
    ASSERT_TRUE(Request(first));
    // The refusal must leave the running video and its callbacks alone. If the second request
    // replaced them, the first player action would lose its reward.
    EXPECT_FALSE(Request(second));
    EXPECT_TRUE(adNetwork().showingFullScreen());
    EXPECT_EQ(adNetwork().pendingLoads(), 0) << "the video on the screen is not dropped for a new one";
    WatchVideo();
    EXPECT_EQ(first.rewards, 1);
    EXPECT_EQ(second.rewards + second.fails, 0);
    EXPECT_EQ(first.fails, 0);
}

TEST_F(Ads, AVideoThatFailsToOpenReachesNeitherCallbackAndReloads) {
    FinishAdLoads();
    adNetwork().m_FailToShow = true;
    vt::LogCapture log;
    Outcome o;
    // A video that is loaded but cannot open counts as not shown: the caller gets false, as when
    // none is ready, and one load starts to replace the failed ad.
    EXPECT_FALSE(Request(o));
    EXPECT_TRUE(
        log.Contains(vt::LogLevel::Error, "Rewarded ad failed to open full screen content with error : "));
    EXPECT_EQ(adNetwork().pendingLoads(), 1);
    EXPECT_EQ(o.rewards + o.fails, 0);
    // The game was not left paused for a video that never appeared.
    EXPECT_EQ(vt::Time::timeScale(), 1.0f);
}

TEST_F(Ads, TheBannerFollowsTheLevelsPositionAndTheHudKeepsClearOfIt) {
    // One level for each placement, played in turn so that each change of level also has to undo
    // the placement before it.
    levels().m_LevelData[0]._BannerAdPosition = eBannerAdPosition::Top;
    levels().m_LevelData[1]._BannerAdPosition = eBannerAdPosition::Bottom;
    levels().m_LevelData[2]._BannerAdPosition = eBannerAdPosition::None;
    vt::RectTransform& hudRect = *hud().GetComponent<vt::RectTransform>();
    // Screen y grows upwards, so the top edge is y plus height. It is taken before a banner exists
    // and serves as the reference for the strip.
    const float screenTop = hudRect.screenRect().y + hudRect.screenRect().height;

    vt::LogCapture log;
    PlayLevel(0);
    // The first show comes before the new view has loaded and only warns; the banner appears once
    // the load completes.
    EXPECT_TRUE(
        log.Contains(vt::LogLevel::Warning, "Cannot show ad. Banner view is null or not loaded yet."));
    EXPECT_TRUE(log.Contains("Banner view loaded an ad with response: "));
    ASSERT_TRUE(adNetwork().bannerShown());
    EXPECT_EQ(adNetwork().bannerPosition(), vt::AdPosition::Top);
    vt::RectTransform* strip = ShownItem("AdBanner");
    ASSERT_NE(strip, nullptr);
    EXPECT_NEAR(strip->screenRect().y + strip->screenRect().height, screenTop, 1.0f);
    // The HUD gives way by its offsets: a negative offsetMax.y lowers its top edge under a top
    // banner, and a positive offsetMin.y raises its bottom edge over a bottom one.
    EXPECT_EQ(hudRect.offsetMax().y, -vt::kBannerHeight);

    ConfirmFromHud("BtnRestart");
    engine.Advance(1.5f, kFrame);
    EXPECT_TRUE(adNetwork().bannerShown()) << "a restart keeps the banner";
    EXPECT_EQ(adNetwork().bannerPosition(), vt::AdPosition::Top);

    PlayLevel(1);
    ASSERT_TRUE(adNetwork().bannerShown());
    EXPECT_EQ(adNetwork().bannerPosition(), vt::AdPosition::Bottom);
    EXPECT_EQ(hudRect.offsetMin().y, vt::kBannerHeight);
    // The inset left by the top banner of the level before must be cleared, or the HUD would be
    // squeezed from both sides.
    EXPECT_EQ(hudRect.offsetMax().y, 0.0f);

    PlayLevel(2);
    EXPECT_FALSE(adNetwork().bannerShown());
    // A level without a banner destroys the view instead of just hiding it, and the HUD gets its
    // full height back.
    EXPECT_EQ(banner()._bannerView, nullptr);
    EXPECT_EQ(ShownItem("AdBanner"), nullptr);
    EXPECT_EQ(hudRect.offsetMin().y, 0.0f);
}

TEST_F(Ads, AWinHidesTheBanner) {
    levels().m_LevelData[0]._BannerAdPosition = eBannerAdPosition::Bottom;
    PlayLevel(0);
    ASSERT_TRUE(adNetwork().bannerShown());
    // Captured only once the banner is up, so the lines found below come from the win and not from
    // loading the level.
    vt::LogCapture log;
    WinByAimedShots();
    engine.Advance(3.0f, kFrame);
    ASSERT_EQ(game()._GameState, GameState::Win);
    EXPECT_TRUE(log.Contains("Hiding banner ad."));
    EXPECT_TRUE(log.Contains("Destroying banner view."));
    EXPECT_FALSE(adNetwork().bannerShown());
}

// Level 2 lost twice by spending its arrows, then skipped with a video watched to its end.
TEST_F(Ads, APlayerSkipsALevelWithAWatchedVideo) {
    PlayLevel(1);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The restart sits between the two losses, not after the second, because the skip button
        // is tapped on the screen that the second loss leaves open.
        if (attempt == 1) {
            Tap("BtnRestart");
            engine.Advance(1.05f, kFrame);
        }
        SpendArrows();
        engine.Advance(3.5f, kFrame);
    }
    Tap("BtnSkipLevel");
    ASSERT_TRUE(adNetwork().showingFullScreen());
    EXPECT_EQ(adNetwork().showingFormat(), vt::LocalAdNetwork::Format::Rewarded);
    // Levels count from zero here: index 1 is the second level, and the skip leads to index 2.
    EXPECT_EQ(levels().pCurrentLevel(), 1) << "nothing before the reward";
    WatchVideo();
    engine.Advance(1.05f, kFrame);
    EXPECT_EQ(levels().pCurrentLevel(), 2);
    EXPECT_EQ(game()._GameState, GameState::Running);
    EXPECT_FALSE(UIManager::Instance->_UIGameOver->_Visible);
}

TEST_F(Ads, TheTestDeviceIdIsTheMd5OfTheAndroidIdInLowerCase) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // MD5 adds a marker byte and an 8-byte length: 100 + 1 + 8 = 109 bytes, padded to 128, which
    // is two 64-byte blocks.
    EXPECT_EQ(Md5Hex(std::string(100, 'a')), "36a92cc94a9e0fa21f625f8bfb007adf");  // spans two blocks
    AdTestDeviceHelper helper;
    // A fixed id takes the place of the device's own, so the digest can be compared with the known
    // one for "abc".
    helper.m_AndroidId = [] { return std::string("abc"); };
    vt::LogCapture log;
    EXPECT_EQ(helper.GetDeviceId(), "900150983cd24fb0d6963f7d28e17f72");
    // The log carries the digest in upper case while GetDeviceId returns it in lower case.
    EXPECT_TRUE(log.Contains("900150983CD24FB0D6963F7D28E17F72"));
}

}  // namespace
