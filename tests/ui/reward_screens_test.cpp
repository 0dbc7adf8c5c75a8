// The scored level-complete screen, the reward bar and the power-up claim dialog in the real gameplay
// scene: counted coins and their sounds, stars and statistics, the bar's steps and its payout, the claim
// quantities, and their buttons, one of them pressed through the pointer.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "ads/ads_manager.h"
#include "ads/reward_log.h"
#include "core/currency_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/render/sprites.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/gameplay_fixture.h"
#include "ui/screens/ui_level_complete.h"
#include "ui/screens/ui_powerup_reward_claim_db.h"
#include "ui/screens/ui_reward_progress.h"
#include "ui/ui_button.h"
#include "ui/ui_item.h"
#include "ui/ui_manager.h"
#include "ui/ui_notice.h"
#include "ui/watch_video.h"

using namespace vantrel;

namespace {

// Fixture for the three reward screens. Its helpers take the screen as an argument because button
// names repeat: both the scored screen and the bar have a BtnWatchVideo.
class RewardScreens : public test::GameplayFixture {
protected:
    UILevelComplete& scored() { return *UIManager::Instance->_UILevelComplete; }
    UIRewardProgress& bar() { return *UIManager::Instance->_UIRewardProgress; }
    UIPowerupRewardClaimDb& claim() { return *UIManager::Instance->_UIPowerupClaimDb; }

    // A video is loaded and ready for the next request.
    void VideoReady() {
        adNetwork().m_FailLoads = false;
        // A video that can already be shown is kept and no second one is loaded. The pointer is
        // tested first because there may be no advertisement at all.
        if (rewardedAds()._rewardedAd && rewardedAds()._rewardedAd->CanShowAd()) return;
        rewardedAds().LoadRewardedAd();
        // The request alone does not make a video ready; the outstanding loads have to be finished
        // before one can be shown.
        FinishAdLoads();
    }
    // The video on the screen plays to its end, paying this reward, and the player closes it.
    void WatchPaying(Reward reward) {
        // The network is told the reward before the video plays, because it is paid out while the
        // video is being watched.
        adNetwork().m_Reward = {reward.Type, reward.Amount};
        WatchVideo();
    }

    // Finds the first button of that name under the given screen, hidden ones included, or null.
    UIButton* Button(UIScreen& screen, const std::string& name) {
        for (UIButton* b : screen.GetComponentsInChildren<UIButton>(true))
            if (b->gameObject()->name == name) return b;
        return nullptr;
    }
    // Clicks the named button the way the pointer's click handler does.
    void Click(UIScreen& screen, const std::string& name) {
        UIButton* b = Button(screen, name);
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->gameObject()->activeInHierarchy()) << name << " is not shown";
        // Goes straight to the handler, so it works even when something lies over the button. Tap
        // goes through the pointer and does depend on what is on top.
        b->OnPointerClick(nullptr);
    }
    // Presses and releases the pointer on the button's centre.
    void Tap(UIScreen& screen, const std::string& name) {
        UIButton* b = Button(screen, name);
        ASSERT_NE(b, nullptr) << name;
        const vt::Vector2 at = b->GetComponent<vt::RectTransform>()->screenRect().center();
        vt::Input::InjectPointerDown(at);
        // Press and release are given a frame each, so that the engine sees two separate events
        // and makes a click of them.
        engine.Step(kFrame);
        vt::Input::InjectPointerUp(at);
        engine.Step(kFrame);
    }
    void Show(UIScreen& screen) {
        screen.SetVisibility(true);
        engine.Step(kFrame);  // the shown buttons take their first frame
    }

    // The coin sounds started so far.
    int CoinSounds() {
        // The cast relies on the fixture's engine running the silent backend, which keeps a list
        // of what was started. The list only grows, so tests take the count before a step and
        // compare the difference.
        auto& device = static_cast<vt::SilentAudioBackend&>(engine.GetModule<vt::AudioModule>()->backend());
        int n = 0;
        for (const auto& play : device.plays())
            if (play.clip == "TestCoin") ++n;
        return n;
    }
    void UseTestCoinSound() {
        // The clip's name is what CoinSounds looks for; without this call its count stays at 0.
        scored().m_CoinSFX = std::make_shared<vt::AudioClip>("TestCoin", 1, std::vector<float>(441, 0.1f));
    }
};

// The count holds for one second and then takes a coin every 0.05 seconds. For 50 coins that is 1
// + 2.5 = 3.5 seconds, and the doubled amount appears only after the last one. No coins is a case
// of its own: the doubled amount still comes, after the first second.
TEST_F(RewardScreens, CoinsAreCountedOneSoundEachAfterASecondThenTheDoubleIsShown) {
    UseTestCoinSound();
    Show(scored());
    // Both counts run on the same open screen, so the second one also shows that the texts are set
    // back to 0.
    for (int coins : {0, 50}) {
        const int soundsBefore = CoinSounds();
        scored().SetCoinsEarned(coins, 300);
        EXPECT_EQ(scored().m_TxtEarnedCoins->text, "0");
        EXPECT_EQ(scored().m_TxtDoubleCoins->text, "0");
        EXPECT_EQ(scored().m_TxtTotalCoins->text, "300");

        engine.Advance(0.98f, kFrame);
        EXPECT_EQ(CoinSounds(), soundsBefore) << coins << ": nothing in the first second";
        const float counting = 0.05f * static_cast<float>(coins);
        if (coins > 0) {
            // Brings the clock to 0.98 + 2.46 = 3.44 seconds, just short of the end at 3.5. The
            // 0.1 below then passes it.
            engine.Advance(counting - 0.04f, kFrame);
            EXPECT_EQ(scored().m_TxtDoubleCoins->text, "0") << "not yet done";
            EXPECT_LT(CoinSounds() - soundsBefore, coins);
        }
        engine.Advance(0.1f, kFrame);
        EXPECT_EQ(CoinSounds() - soundsBefore, coins);
        // The plus sign comes with the first counted coin, so with none the text keeps its
        // starting 0. The doubled amount is written once at the end and reads +0.
        EXPECT_EQ(scored().m_TxtEarnedCoins->text, coins == 0 ? "0" : "+" + std::to_string(coins));
        EXPECT_EQ(scored().m_TxtDoubleCoins->text, "+" + std::to_string(2 * coins));
        EXPECT_EQ(CurrencyManager::pInstance->pTotalCoins(), 0) << "the screen only counts";
    }
}

// A new count has to stop the old one, or both would go on sounding and raising the same counter.
TEST_F(RewardScreens, ANewCoinCountReplacesTheOneUnderWayAndANegativeOneCountsNothing) {
    UseTestCoinSound();
    Show(scored());
    scored().SetCoinsEarned(20, 0);
    // The first second is the pause; the remaining 0.3 at 0.05 a coin makes six.
    engine.Advance(1.3f, kFrame);  // six counted
    const int before = CoinSounds();
    scored().SetCoinsEarned(4, 0);
    engine.Advance(3.0f, kFrame);
    // Three seconds are enough for the second count, which needs 1.2. If the first had gone on,
    // its other 14 coins would sound too and the difference would be 18.
    EXPECT_EQ(CoinSounds() - before, 4);
    // The counter starts again from 0; going on from the six would have ended at 10.
    EXPECT_EQ(scored().mCoinCounter, 4);
    EXPECT_EQ(scored().m_TxtDoubleCoins->text, "+8");

    // A negative count is treated as none: no sound, and +0 instead of -6.
    scored().SetCoinsEarned(-3, 0);
    engine.Advance(1.1f, kFrame);
    EXPECT_EQ(scored().m_TxtDoubleCoins->text, "+0");
    EXPECT_EQ(CoinSounds() - before, 4);
}

TEST_F(RewardScreens, StarsLightInOrderAndTheStatsGiveWayToTheThreeStarMessage) {
    // Draws the stars as a string, a star for lit and a dot for dark, so that one comparison
    // checks both how many are lit and which.
    auto lit = [&] {
        std::string out;
        for (const auto& star : scored().m_Stars) out += star->gameObject()->activeSelf() ? '*' : '.';
        return out;
    };
    ASSERT_EQ(scored().m_Stars.size(), 3u);
    Show(scored());
    EXPECT_EQ(lit(), "...");
    scored().SetStars(2);
    EXPECT_EQ(lit(), "**.");
    scored().SetStars(7);  // more than there are images lights them all
    EXPECT_EQ(lit(), "***");
    // The screen is still visible here; showing it again is enough to put the stars out, so
    // SetStars has to come after the screen is shown.
    Show(scored());
    EXPECT_EQ(lit(), "...") << "each showing starts dark";

    scored().ShowArrowsStats(7, 4);
    EXPECT_EQ(scored().m_TxtArrowsUsed->text, "Arrows Used : 7");
    EXPECT_EQ(scored().m_TxtMaxArrowsFor3Star->text, "Maximum Arrows for 3 Star : 4");
    EXPECT_TRUE(scored().m_TxtArrowsUsed->gameObject()->activeSelf());
    EXPECT_TRUE(scored().m_TxtMaxArrowsFor3Star->gameObject()->activeSelf());
    EXPECT_FALSE(scored().m_Txt3StarMessage->gameObject()->activeSelf());
    // The statistics and the message exclude each other: showing one must hide the other, whatever
    // was on the screen before.
    scored().Show3StarMessage();
    EXPECT_FALSE(scored().m_TxtArrowsUsed->gameObject()->activeSelf());
    EXPECT_FALSE(scored().m_TxtMaxArrowsFor3Star->gameObject()->activeSelf());
    EXPECT_TRUE(scored().m_Txt3StarMessage->gameObject()->activeSelf());
}

TEST_F(RewardScreens, TheScoredScreenStartsHiddenAndNextPressedByThePointerBuildsTheNextLevel) {
    EXPECT_FALSE(scored()._Visible);
    EXPECT_FALSE(scored().m_Panel->activeSelf());
    PlayLevel(0);
    levels().pCurrentLevel(1);  // the index is advanced when a level is won
    // Only the address is compared later. The object itself is gone once the next level has been
    // built.
    vt::GameObject* before = levels().levelObject();
    Show(scored());
    // Pressed by the pointer, so the screen must also be on top and take the press, which Click
    // would not show.
    Tap(scored(), "BtnNext");
    engine.StepFrames(2, kFrame);
    EXPECT_FALSE(scored()._Visible);
    EXPECT_NE(levels().levelObject(), before);
    // Next builds the level at the current index and does not add one itself; doing so would skip
    // a level, as winning has already advanced it.
    EXPECT_EQ(levels().pCurrentLevel(), 1);
}

// Restart keeps the index and builds a new level object. Menu removes the level altogether.
TEST_F(RewardScreens, RestartRebuildsTheLevelMenuLeavesItAndOtherNamesDoNothing) {
    PlayLevel(2);
    vt::GameObject* before = levels().levelObject();
    Show(scored());
    Click(scored(), "BtnRestart");
    engine.StepFrames(2, kFrame);
    EXPECT_FALSE(scored()._Visible);
    EXPECT_NE(levels().levelObject(), before);
    EXPECT_EQ(levels().pCurrentLevel(), 2);

    Show(scored());
    // The claim dialog's button is handed to the wrong screen on purpose. An unknown name must
    // leave the screen open, which also lets the menu button be clicked next.
    scored().OnClick(Button(claim(), "BtnClaim"), nullptr);  // a name this screen does not know
    EXPECT_TRUE(scored()._Visible);
    Click(scored(), "BtnMenu");
    engine.StepFrames(2, kFrame);
    EXPECT_FALSE(scored()._Visible);
    EXPECT_EQ(levels().levelObject(), nullptr);
}

// Three requests in turn: with no video ready, with one closed early, and with one watched to its
// end. Only the last may change the balance.
TEST_F(RewardScreens, AWatchedVideoAddsItsWholeCoinsToTheBalanceAndTheScreenStays) {
    CurrencyManager::pInstance->pTotalCoins(40);
    Show(scored());
    scored().SetCoinsEarned(3, 40);

    NoVideoReady();
    Click(scored(), "BtnWatchVideo");  // no advertisement ready: nothing happens
    EXPECT_EQ(CurrencyManager::pInstance->pTotalCoins(), 40);
    VideoReady();
    Click(scored(), "BtnWatchVideo");
    CloseVideoEarly();
    EXPECT_EQ(CurrencyManager::pInstance->pTotalCoins(), 40);

    vt::LogCapture log;
    // Prepared again for this request, because the one before has used its video.
    VideoReady();
    Click(scored(), "BtnWatchVideo");
    WatchPaying(Reward{"coins", 25.9});
    // The fraction is cut off, not rounded: 40 + 25 = 65, where rounding 25.9 would give 66. The
    // log below keeps the full amount.
    EXPECT_EQ(CurrencyManager::pInstance->pTotalCoins(), 65);
    EXPECT_EQ(vt::Prefs::GetInt("TotalCoins"), 65);
    EXPECT_EQ(scored().m_TxtTotalCoins->text, "65");
    EXPECT_TRUE(log.Contains("Rewarded ad rewarded the user. Type: coins, amount: 25.9."));
    EXPECT_TRUE(scored()._Visible);
}

// The bar waits one second, then climbs 0.01 every 0.05 seconds. From 0.5 to 0.6 that is ten
// steps, the last at 1.5 seconds. A full bar stays for another second, then pays, empties and
// hides; a bar that is not full stays on the screen.
TEST_F(RewardScreens, TheBarClimbsAHundredthPerStepToItsTargetAndOnlyAFullBarPaysOut) {
    const struct {
        float from, to;
        int steps;
        const char* caption;
    } cases[] = {{0.5f, 0.6f, 10, "60%"}, {0.9f, 1.0f, 10, "100%"}, {0.0f, 1.0f, 100, "100%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption + std::string(" from ") + std::to_string(c.from));
        int paid = 0;
        // Sets the starting point at once and without climbing. It has to come before the target,
        // since the climb begins from what the bar shows.
        bar().SetSavedAmount(c.from);
        bar().SetProgressAmount(c.to, [&] { ++paid; });
        EXPECT_TRUE(bar()._Visible);
        engine.Advance(0.98f, kFrame);
        EXPECT_FLOAT_EQ(bar().pFillAmount(), c.from) << "the first second holds";

        // Together with the 0.98 before, this lands 0.01 after the last step but one: for ten
        // steps at 1.46 seconds, with the tenth due at 1.5.
        engine.Advance(0.02f + 0.05f * static_cast<float>(c.steps - 1) + 0.01f, kFrame);
        EXPECT_LT(bar().pFillAmount(), c.to) << "one step to go";
        engine.Advance(0.05f, kFrame);
        // Compared exactly. Adding 0.01 a hundred times leaves a small rounding error, so the last
        // step has to set the target itself; the full bar is recognised by it.
        EXPECT_EQ(bar().pFillAmount(), c.to);
        EXPECT_EQ(bar().m_RewardProgress->_Background->fillAmount, c.to);
        EXPECT_EQ(bar().m_RewardProgress->pText(), c.caption);
        EXPECT_EQ(paid, 0);

        engine.Advance(1.0f, kFrame);
        if (c.to == 1.0f) {
            EXPECT_EQ(paid, 1);
            EXPECT_EQ(bar().pFillAmount(), 0.0f);
            EXPECT_FALSE(bar()._Visible);
        } else {
            EXPECT_EQ(paid, 0);
            EXPECT_EQ(bar().pFillAmount(), c.to);
            EXPECT_TRUE(bar()._Visible);
        }
        // More time than another payout would need, to show that the bar does not pay again.
        engine.Advance(2.0f, kFrame);
        EXPECT_EQ(paid, c.to == 1.0f ? 1 : 0) << "paid once";
    }
}

// The share comes from the store and can be anything. Values beyond an end go to that end,
// infinity included, and NaN counts as empty; it must not reach the picture or the caption.
TEST_F(RewardScreens, AStoredShareOutsideTheBarShowsWithinIt) {
    const struct {
        float saved;
        float fill;
        const char* caption;
    } cases[] = {
        {std::nanf(""), 0.0f, "0%"}, {-2.0f, 0.0f, "0%"}, {7.0f, 1.0f, "100%"}, {INFINITY, 1.0f, "100%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        bar().SetSavedAmount(c.saved);
        EXPECT_EQ(bar().pFillAmount(), c.fill);
        EXPECT_EQ(bar().m_RewardProgress->_Background->fillAmount, c.fill);
        EXPECT_EQ(bar().m_RewardProgress->pText(), c.caption);
    }
}

TEST_F(RewardScreens, ASecondTargetWhileTheBarFillsTakesOverAndAFullBarPaysOnce) {
    int paid = 0;
    bar().SetSavedAmount(0.8f);
    bar().SetProgressAmount(1.0f, [&] { ++paid; });
    // A second of waiting and 0.2 seconds of climbing: about four steps, from 0.8 to 0.84.
    engine.Advance(1.2f, kFrame);
    bar().SetProgressAmount(1.0f, [&] { ++paid; });
    // The new target begins with its own second of waiting, so the bar still stands near 0.84. A
    // first fill still running would have made 20 more steps and filled it.
    engine.Advance(1.0f, kFrame);
    EXPECT_LT(bar().pFillAmount(), 0.95f) << "one fill at a time, never twice as fast";
    engine.Advance(3.0f, kFrame);
    // Both calls count into the same variable, so 2 would mean that the replaced callback was run
    // as well.
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(bar()._Visible);
}

TEST_F(RewardScreens, BothBarButtonsAskForAVideoThatAddsATenth) {
    // The share is kept twice, in the controller that adds to it and in the bar that shows it.
    // Both are set so that they begin in agreement.
    game().mRewardProgress = 0.3f;
    bar().SetSavedAmount(0.3f);
    Show(bar());
    NoVideoReady();
    Click(bar(), "BtnWatchVideo");  // no advertisement ready
    // A request is counted even when no video can answer it. That is why the total at the end is
    // three although only two videos were shown.
    EXPECT_EQ(rewardedAds().requests(), 1);
    EXPECT_FLOAT_EQ(game().mRewardProgress, 0.3f);

    VideoReady();
    Click(bar(), "BtnBoostProgress");
    WatchPaying(Reward{"progress", 1});
    EXPECT_FLOAT_EQ(vt::Prefs::GetFloat("RewardProgress"), 0.4f);
    VideoReady();
    Click(bar(), "BtnWatchVideo");
    WatchPaying(Reward{"progress", 1});
    EXPECT_FLOAT_EQ(vt::Prefs::GetFloat("RewardProgress"), 0.5f);
    // A tenth takes one second of waiting and ten steps of 0.05, 1.5 seconds in all.
    engine.Advance(1.6f, kFrame);
    EXPECT_EQ(bar().m_RewardProgress->pText(), "50%");
    EXPECT_EQ(rewardedAds().requests(), 3);
}

// Both claims run through one list of strings, so it shows which event was raised, for what and
// how many, and also that nothing else was raised in between.
TEST_F(RewardScreens, TheClaimDialogShowsThePowerUpAndGivesOneOrTwoAfterAVideo) {
    std::vector<std::string> claims;
    claim().OnSingleClaimSelected.Add([&](const std::string& name, int32_t n) {
        claims.push_back("single " + name + " " + std::to_string(n));
    });
    claim().OnMultipleClaimSelected.Add([&](const std::string& name, int32_t n) {
        claims.push_back("multiple " + name + " " + std::to_string(n));
    });
    EXPECT_FALSE(claim()._Visible);
    if (dialog()->_Visible) dialog()->PressOk();  // the first level's message covers the screen

    const RewardInfo hammer{"Hammer", vt::Sprites::Get("Star")};
    claim().Show(hammer);
    engine.Step(kFrame);
    EXPECT_TRUE(claim()._Visible);
    EXPECT_EQ(claim().m_PowerUpIcon->_Background->sprite, hammer._PowerUpIcon);
    EXPECT_EQ(claim().m_PowerUpIcon->pText(), "Hammer");
    // The pointer form of the cast gives null on a wrong type. Checked fatally here, because the
    // value form on the next line would throw.
    ASSERT_NE(std::any_cast<RewardInfo>(&claim().m_PowerUpIcon->pData()), nullptr);
    EXPECT_EQ(std::any_cast<RewardInfo>(claim().m_PowerUpIcon->pData())._PowerupName, "Hammer");
    EXPECT_EQ(claim().mRewardNameForClaim, "Hammer");
    Tap(claim(), "BtnClaim");
    EXPECT_EQ(claims, std::vector<std::string>{"single Hammer 1"});
    EXPECT_FALSE(claim()._Visible);

    // A reward without a picture is accepted. The new name must replace the Hammer of the showing
    // before.
    claim().Show(RewardInfo{"LongArrow", nullptr});
    engine.Step(kFrame);
    VideoReady();
    Click(claim(), "BtnClaimX");
    CloseVideoEarly();
    EXPECT_TRUE(claim()._Visible) << "a video closed early gives nothing and the offer stays";
    vt::LogCapture log;
    VideoReady();
    Click(claim(), "BtnClaimX");
    WatchPaying(Reward{"claim", 1});
    // The video paid an amount of 1 but two are given: the quantity belongs to the button and not
    // to the video's reward. The single entry from before shows that the video closed early added
    // nothing.
    EXPECT_EQ(claims, (std::vector<std::string>{"single Hammer 1", "multiple LongArrow 2"}));
    EXPECT_TRUE(log.Contains("Rewarded ad rewarded the user. Type: claim, amount: 1."));
    EXPECT_FALSE(claim()._Visible);
}

// Calls the controller's handler directly, without a button or a video. 0.9 and a tenth make a
// full bar, which leads to the claim dialog through the bar's payout.
TEST_F(RewardScreens, AFullBarFromTheControllerOpensTheClaimDialog) {
    game().mRewardProgress = 0.9f;
    game().OnRewardProgressVideoComplete(Reward{"progress", 1});
    // The stored share is back at 0 before the bar has moved, so leaving during the climb does not
    // keep a full bar for the next start. The default of -1 tells a stored 0 from no value.
    EXPECT_FLOAT_EQ(vt::Prefs::GetFloat("RewardProgress", -1.0f), 0.0f);
    // One second of waiting, ten steps of 0.05 and one second of standing full make 2.5. The
    // checks are made at 2.4 and at 2.6.
    engine.Advance(2.4f, kFrame);
    EXPECT_FALSE(claim()._Visible);
    EXPECT_TRUE(bar()._Visible);
    engine.Advance(0.2f, kFrame);
    EXPECT_TRUE(claim()._Visible);
    EXPECT_FALSE(bar()._Visible);
}

TEST(RewardAmount, WholeAmountsLoseTheirDecimalsOthersKeepTheirShortestForm) {
    const struct {
        double amount;
        // Whole numbers, zero and negatives included, get no decimal point; the others print the
        // fewest digits that name them, so 0.1 stays 0.1.
        const char* shown;
    } cases[] = {{1, "1"}, {100, "100"}, {0, "0"}, {-3, "-3"}, {2.5, "2.5"}, {0.1, "0.1"}, {25.9, "25.9"}};
    for (const auto& c : cases) EXPECT_EQ(FormatRewardAmount(c.amount), c.shown) << c.amount;
    EXPECT_EQ(RewardEarnedLine(Reward{"coins", 10}),
              "Rewarded ad rewarded the user. Type: coins, amount: 10.");
}

}  // namespace

// With no video ready every watch-video button of these screens keeps its screen, says so and gives or
// takes nothing; the claim dialog's plain claim still works.
TEST_F(RewardScreens, WithNoVideoReadyEachVideoButtonSaysSoAndNothingChanges) {
    // The message would cover the screens, and the taps below go through the pointer.
    if (dialog()->_Visible) dialog()->PressOk();
    NoVideoReady();
    int claims = 0;
    claim().OnSingleClaimSelected.Add([&](const std::string&, int32_t) { ++claims; });
    // Adds 100 where a single claim adds 1, so one number tells the two apart: the 1 at the end
    // means one single claim and no double one.
    claim().OnMultipleClaimSelected.Add([&](const std::string&, int32_t) { claims += 100; });
    const int coins = CurrencyManager::pInstance->pTotalCoins();
    const float progress = game().mRewardProgress;

    // One row for each video button, with the screen it is on and the notice that screen shows.
    // The bar has two buttons that share one notice.
    struct Case {
        UIScreen* screen;
        vt::Ref<UINotice> notice;
        const char* button;
    };
    for (const Case& c : {Case{&claim(), claim().m_NoVideoNotice, "BtnClaimX"},
                          Case{&scored(), scored().m_NoVideoNotice, "BtnWatchVideo"},
                          Case{&bar(), bar().m_NoVideoNotice, "BtnWatchVideo"},
                          Case{&bar(), bar().m_NoVideoNotice, "BtnBoostProgress"}}) {
        SCOPED_TRACE(c.button);
        // The claim dialog is opened with a reward to offer; the other screens need only be shown.
        if (c.screen == &claim())
            claim().Show(RewardInfo{"Hammer", nullptr});
        else
            Show(*c.screen);
        engine.Step(kFrame);
        ASSERT_TRUE(c.notice);
        // For the second button of the bar this also shows that the notice from the first one did
        // not come back with the screen.
        EXPECT_FALSE(c.notice->IsShown());
        Tap(*c.screen, c.button);
        EXPECT_TRUE(c.screen->_Visible);
        EXPECT_TRUE(c.notice->IsShown());
        EXPECT_EQ(c.notice->line(), kNoVideoReadyLine);
        c.screen->SetVisibility(false);
        engine.Step(kFrame);
        // The notice must be hidden with its screen, or the next showing would open with an answer
        // to a button nobody has pressed.
        EXPECT_FALSE(c.notice->IsShown()) << "gone with its screen";
    }
    EXPECT_EQ(claims, 0);
    EXPECT_EQ(CurrencyManager::pInstance->pTotalCoins(), coins);
    EXPECT_FLOAT_EQ(game().mRewardProgress, progress);

    claim().Show(RewardInfo{"Hammer", nullptr});
    engine.Step(kFrame);
    // The refused video leaves the offer open, so the plain claim can still be taken from the same
    // showing.
    Tap(claim(), "BtnClaimX");
    Tap(claim(), "BtnClaim");
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(claim()._Visible);
}
