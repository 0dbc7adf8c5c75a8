// The level end screens in the real gameplay scene: the game-over reason and skip offer, its buttons, the
// skip through a rewarded video, and the skin progress bar of the level-complete screen.
#include <functional>
#include <string>
#include <vector>

#include "ads/ads_manager.h"
#include "items/skins_manager.h"
#include "items/ui_skin_unlock.h"
#include "items/unlock_item_refrence_manager.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/gameplay_fixture.h"
#include "ui/screens/ui_game_over.h"
#include "ui/screens/ui_game_play.h"
#include "ui/screens/ui_level_complete_v2.h"
#include "ui/screens/ui_main_menu.h"
#include "ui/ui_button.h"
#include "ui/ui_manager.h"
#include "ui/ui_notice.h"
#include "ui/watch_video.h"

using namespace vantrel;

namespace {

// Drives the game-over and level-complete screens inside the real gameplay scene and checks what
// the player would see and what gets stored. A test loads a level, then records a failure through
// Fail or shows the complete screen, steps the engine, presses buttons and reads the screens, the
// level index and the stored prefs. Objects under construction, fades and bar fills need frames,
// so most presses are followed by steps before the checks. The failure count and the stored
// "Progress" carry over from one pass of a loop to the next, and several tests build on that.
class EndScreens : public test::GameplayFixture {
protected:
    UIGameOver& gameOver() { return *UIManager::Instance->_UIGameOver; }
    UILevelCompleteV2& levelComplete() { return *UIManager::Instance->_UILevelCompleteV2; }
    // Reads the button's own active flag, not whether it can be seen, so the answer holds even
    // while the screen around it is hidden.
    bool SkipOffered() { return gameOver().m_BtnSkipLevel->gameObject()->activeSelf(); }

    // Records the reason first, because the screen takes its caption from the recorded failure
    // when LevelFailed shows it. Calling this twice without a win in between counts as two
    // failures in a row, which is how the tests bring up the skip offer.
    void Fail(eLevelFailReason reason) {
        game().LevelFailDueTo(reason);
        game().LevelFailed();
        engine.Step(kFrame);  // the shown buttons take their first frame
    }
    // Clicks the named button of a screen the way the pointer does.
    void Click(UIScreen& screen, const std::string& name) {
        // Passing true searches inactive children too, so a hidden button ends in the "is not
        // shown" message below rather than in "no button".
        for (UIButton* b : screen.GetComponentsInChildren<UIButton>(true))
            if (b->gameObject()->name == name) {
                // A fatal assertion leaves only this helper, not the test that called it: the test
                // goes on and its later checks may fail as well.
                ASSERT_TRUE(b->gameObject()->activeInHierarchy()) << name << " is not shown";
                b->OnPointerClick(nullptr);
                return;
            }
        FAIL() << "no button " << name;
    }
    // Shows the screen without winning a level, so the level index stays put. Showing it is what
    // counts the win on the skin bar, so each call adds a quarter to the stored progress when
    // there is a skin to unlock.
    void ShowLevelComplete() {
        levelComplete().SetVisibility(true);
        engine.Step(kFrame);
    }
};

TEST_F(EndScreens, TheReasonCaptionFollowsTheRecordedFailure) {
    const struct {
        eLevelFailReason reason;
        const char* text;
    } cases[] = {{eLevelFailReason::OutOfArrow, "OUT OF ARROWS"},
                 {eLevelFailReason::NonShootingItems, "YOU KILLED A BIRD"},
                 {eLevelFailReason::LevelTimeOver, "TIME OVER"},
                 {eLevelFailReason::WrongSequence, "WRONG SEQUENCE"},
                 {eLevelFailReason::TargetsEscaped, "THE DOTS GOT AWAY"}};
    for (const auto& c : cases) {
        Fail(c.reason);
        EXPECT_TRUE(gameOver()._Visible);
        EXPECT_EQ(gameOver().m_TxtLevelFailReason->text, c.text);
        gameOver().SetVisibility(false);
    }
    // Without a recorded failure the caption keeps what it showed.
    game().mLevelFail = -1;
    gameOver().SetVisibility(true);
    EXPECT_EQ(gameOver().m_TxtLevelFailReason->text, "THE DOTS GOT AWAY");
    EXPECT_EQ(UIGameOver::ReasonText(0), nullptr);
}

TEST_F(EndScreens, RunningOutOfArrowsShowsTheSelectedSkinsIconAndOtherReasonsKeepThePicture) {
    SkinsManager& skins = *SkinsManager::Instance;
    const std::string normal = skins.m_ItemsConfig->GetAllNormalItemIds().front();
    const std::string premium = skins.GetPremiumItemIds().front();
    const struct {
        std::string selected;
        vt::SpritePtr icon;
    } cases[] = {{normal, skins.GetNormalItemIcon(normal)}, {premium, skins.GetPremiumItemIcon(premium)}};
    for (const auto& c : cases) {
        // Without this check a missing icon would compare equal to an empty picture and the case
        // would pass while showing nothing.
        ASSERT_NE(c.icon, nullptr) << c.selected;
        skins.pSelectedItemId = c.selected;
        Fail(eLevelFailReason::OutOfArrow);
        EXPECT_EQ(gameOver().m_LevelFailCauseImage->sprite, c.icon) << c.selected;
        gameOver().SetVisibility(false);
    }
    Fail(eLevelFailReason::LevelTimeOver);
    // The loop ended on the premium skin, so its icon is the picture that has to survive a failure
    // for another reason.
    EXPECT_EQ(gameOver().m_LevelFailCauseImage->sprite, cases[1].icon) << "time over leaves the picture";
}

TEST_F(EndScreens, ShowingTheGameOverScreenFiresOnVisibleEachTime) {
    int shown = 0;
    gameOver().OnVisible.Add([&] { ++shown; });
    Fail(eLevelFailReason::OutOfArrow);
    // Hiding the screen in between makes the second failure a new showing rather than a call on a
    // screen that is already up.
    gameOver().SetVisibility(false);
    Fail(eLevelFailReason::OutOfArrow);
    EXPECT_EQ(shown, 2);
}

TEST_F(EndScreens, TheSkipOfferComesFromTheSecondFailureInARowButNeverOnTheLastTwoLevels) {
    PlayLevel(0);
    Fail(eLevelFailReason::OutOfArrow);
    EXPECT_FALSE(SkipOffered()) << "first failure";
    EXPECT_FALSE(gameOver().m_BtnWatchVideo->gameObject()->activeSelf());
    // The second failure follows without a win or a new level in between, so the count goes from 1
    // to 2 and both video buttons appear together.
    Fail(eLevelFailReason::OutOfArrow);
    EXPECT_TRUE(SkipOffered()) << "second failure";
    EXPECT_TRUE(gameOver().m_BtnWatchVideo->gameObject()->activeSelf());

    // Level indices start at 0, so with 50 levels these would be 49 and 48. Two failures would
    // bring the offer on an earlier level, which leaves the level's position as the reason it is
    // missing.
    for (int fromEnd : {1, 2}) {
        PlayLevel(levels().mMaxLevels() - fromEnd);
        Fail(eLevelFailReason::OutOfArrow);
        Fail(eLevelFailReason::OutOfArrow);
        EXPECT_FALSE(SkipOffered()) << fromEnd << " from the end";
        // The forced offer skips both the failure count and the level's position.
        gameOver().ForceShowSkipLevel();
        EXPECT_TRUE(SkipOffered()) << "forced";
    }
}

TEST_F(EndScreens, RestartRebuildsTheLevelAndQuitRemovesIt) {
    PlayLevel(1);
    Fail(eLevelFailReason::OutOfArrow);
    // Kept only to compare addresses: after the restart the old level may be destroyed, so this
    // pointer must not be read through.
    vt::GameObject* before = levels().levelObject();
    Click(gameOver(), "BtnRestart");
    engine.StepFrames(2, kFrame);
    EXPECT_FALSE(gameOver()._Visible);
    EXPECT_NE(levels().levelObject(), before);
    EXPECT_NE(levels().levelObject(), nullptr);
    EXPECT_EQ(levels().pCurrentLevel(), 1);

    // Quit is tried on the rebuilt level, which also shows that a restarted level can fail and
    // bring the screen up again.
    Fail(eLevelFailReason::OutOfArrow);
    Click(gameOver(), "BtnQuit");
    engine.StepFrames(2, kFrame);
    EXPECT_FALSE(gameOver()._Visible);
    EXPECT_EQ(levels().levelObject(), nullptr);
}

// With no video ready a skip button leaves the player on the game-over screen, told why, and restart
// and the menu still lead on.
TEST_F(EndScreens, WithNoVideoReadyTheSkipSaysSoAndRestartAndMenuStillWork) {
    // Each row pairs one of the two skip buttons with one of the two ways off the screen, so two
    // passes cover all four buttons.
    const struct {
        const char* skip;
        const char* then;
    } cases[] = {{"BtnSkipLevel", "BtnRestart"}, {"BtnWatchVideo", "BtnQuit"}};
    NoVideoReady();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skip);
        PlayLevel(1);
        Fail(eLevelFailReason::OutOfArrow);
        Fail(eLevelFailReason::OutOfArrow);
        // On the second pass this also proves that the notice shown in the first pass was cleared
        // before the screen opened again.
        ASSERT_FALSE(gameOver().m_NoVideoNotice->IsShown()) << "the screen opens clean";
        vt::LogCapture log;
        vt::GameObject* level = levels().levelObject();
        // The count is read before the tap because it keeps growing over both passes. The tap has
        // to add exactly one request.
        const int requests = rewardedAds().requests();
        Tap(c.skip);
        engine.Advance(1.0f, kFrame);
        EXPECT_EQ(rewardedAds().requests(), requests + 1);
        EXPECT_TRUE(gameOver()._Visible);
        EXPECT_TRUE(gameOver().m_NoVideoNotice->IsShown());
        EXPECT_EQ(gameOver().m_NoVideoNotice->line(), kNoVideoReadyLine);
        // This line is logged when an earned skip starts waiting to load the next level, so its
        // absence shows that no skip was begun.
        EXPECT_FALSE(log.Contains("Checking for graphics device..."));
        EXPECT_EQ(levels().pCurrentLevel(), 1);
        // The same object and the same index together rule out both a skip and a silent restart of
        // the level.
        EXPECT_EQ(levels().levelObject(), level);

        Tap(c.then);
        engine.StepFrames(3, kFrame);
        EXPECT_FALSE(gameOver()._Visible);
        if (std::string(c.then) == "BtnRestart") {
            EXPECT_NE(levels().levelObject(), level);
            EXPECT_TRUE(UIManager::Instance->_UIGamePlay->_Visible);
            EXPECT_NE(bow(), nullptr);
        } else {
            EXPECT_EQ(levels().levelObject(), nullptr);
            EXPECT_TRUE(UIManager::Instance->_UIMainMenu->_Visible);
        }
    }
}

TEST_F(EndScreens, AVideoWatchedToItsRewardSkipsTheLevelThroughThePointer) {
    PlayLevel(1);
    Fail(eLevelFailReason::OutOfArrow);
    Fail(eLevelFailReason::OutOfArrow);
    Tap("BtnSkipLevel");
    // Time scale 0 stops scaled game time while the video is up, and the check after it makes sure
    // the game gets its normal speed back.
    EXPECT_EQ(vt::Time::timeScale(), 0.0f) << "the game stands still under the video";
    WatchVideo();
    EXPECT_EQ(vt::Time::timeScale(), 1.0f);
    engine.StepFrames(3, kFrame);
    EXPECT_FALSE(gameOver()._Visible);
    EXPECT_EQ(levels().pCurrentLevel(), 2);
    EXPECT_TRUE(UIManager::Instance->_UIGamePlay->_Visible);
}

// The card ends just under the lowest button it shows, with or without the skip row.
TEST_F(EndScreens, TheGameOverCardEndsUnderItsButtons) {
    PlayLevel(1);
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "with the skip row" : "without it");
        Fail(eLevelFailReason::OutOfArrow);
        // Sets the skip row directly, because the failure count rises with each pass and would
        // otherwise decide which layout is measured.
        gameOver().ShowSkipLevel(skip);
        engine.Step(kFrame);
        const vt::Rect card = gameOver().m_Card->screenRect();
        const vt::Rect lowest = ShownItem(skip ? "BtnSkipLevel" : "BtnQuit")->screenRect();
        // Screen rects count y upwards from the bottom: a rect's bottom edge is its y.
        const float below = lowest.y - card.y;
        // With the button's bottom edge at y 100 and the card's at y 70 the gap is 30, inside both
        // limits. The lower bound keeps the button on the card, and the upper one catches a card
        // still sized for a row that is hidden.
        EXPECT_GT(below, 12.0f);
        EXPECT_LT(below, skip ? 80.0f : 48.0f);
        gameOver().SetVisibility(false);
    }
}

TEST_F(EndScreens, AnEarnedSkipWaitsOutThePauseThenLoadsTheNextLevelOnce) {
    PlayLevel(1);
    Fail(eLevelFailReason::OutOfArrow);
    Fail(eLevelFailReason::OutOfArrow);
    vt::LogCapture log;
    Click(gameOver(), "BtnSkipLevel");
    ASSERT_TRUE(adNetwork().showingFullScreen());
    // The pause has to come before the video is watched to its end. The other way round the reward
    // would find a running game and the waiting branch would not be exercised.
    game().OnApplicationPause(true);  // the reward arrives while the advertisement still holds the app
    WatchVideo();
    // Time enough for the wait to start and report at least once. The index staying at 1 shows
    // that the reward is held back, not lost.
    engine.Advance(0.35f, kFrame);
    EXPECT_TRUE(log.Contains("Checking for graphics device..."));
    EXPECT_TRUE(log.Contains("Graphics device is null, waiting..."));
    EXPECT_EQ(levels().pCurrentLevel(), 1);
    game().OnApplicationPause(false);
    engine.Advance(0.3f, kFrame);
    EXPECT_TRUE(log.Contains("Graphics device is ready. Loading level..."));
    EXPECT_EQ(levels().pCurrentLevel(), 2);
    // The skipped level's two failures must not count against the next one, or its first failure
    // would already offer a skip.
    EXPECT_EQ(game().mLevelFailCount, 0);
}

TEST_F(EndScreens, AFailedSkipVideoRestartsTheLevel) {
    PlayLevel(1);
    Fail(eLevelFailReason::OutOfArrow);
    Fail(eLevelFailReason::OutOfArrow);
    vt::GameObject* before = levels().levelObject();
    Click(gameOver(), "BtnWatchVideo");
    // Closing early earns no reward, so the player gets the same level built anew: a different
    // level object under the unchanged index 1.
    CloseVideoEarly();
    engine.StepFrames(2, kFrame);
    EXPECT_NE(levels().levelObject(), before);
    EXPECT_EQ(levels().pCurrentLevel(), 1);
}

TEST_F(EndScreens, EachWinFillsTheSkinBarByAQuarterAndStoresIt) {
    auto& screen = levelComplete();
    // Progress carries over between passes: 0.25, 0.5 and 0.75 after wins one to three. The stored
    // value is right as soon as the screen shows, while the bar, the icon and the percentage need
    // the 1.1 seconds to fill up to it.
    for (int win = 1; win <= 3; ++win) {
        ShowLevelComplete();
        EXPECT_FLOAT_EQ(vt::Prefs::GetFloat("Progress"), 0.25f * static_cast<float>(win)) << "stored at once";
        engine.Advance(1.1f, kFrame);
        EXPECT_FLOAT_EQ(screen.m_HorizontalProgressBar->fillAmount, 0.25f * static_cast<float>(win));
        EXPECT_FLOAT_EQ(screen.m_ProgressBarIcon->fillAmount, 0.25f * static_cast<float>(win));
        EXPECT_EQ(screen.m_TxtPercentage->text, std::to_string(25 * win) + "%");
        EXPECT_TRUE(screen.m_NewSkinPanel->activeSelf());
        EXPECT_FALSE(screen.mShowNewSkinUI);
        screen.SetVisibility(false);
    }
    // The fourth win takes 0.75 to 1.0, which offers the skin and puts the stored value back to 0
    // while the caption still reads 100%.
    ShowLevelComplete();
    engine.Advance(1.1f, kFrame);
    EXPECT_EQ(screen.m_TxtPercentage->text, "100%");
    EXPECT_TRUE(screen.mShowNewSkinUI);
    // The default of -1 tells a stored 0 from a missing key, which would read as -1 and fail.
    EXPECT_FLOAT_EQ(vt::Prefs::GetFloat("Progress", -1), 0.0f) << "a full bar starts over";
}

TEST_F(EndScreens, ALevelWithoutASkinToUnlockShowsThePlainPanelAndLeavesTheProgress) {
    auto& screen = levelComplete();
    SkinsManager& skins = *SkinsManager::Instance;
    // No range holds the level, then every normal skin is unlocked.
    const std::function<void()> nothingToUnlock[] = {
        [] { UnlockItemRefrenceManager::pInstance->m_ItemsManagerRefrenceList.clear(); },
        [&] {
            for (const std::string& id : skins.m_ItemsConfig->GetAllNormalItemIds())
                skins.UnlockNormalSkin(id);
        }};
    for (const auto& makeIt : nothingToUnlock) {
        makeIt();
        // Half full on purpose: a win that counted by mistake would store 0.75, and a reset would
        // store 0.
        vt::Prefs::SetFloat("Progress", 0.5f);
        ShowLevelComplete();
        engine.Advance(1.1f, kFrame);
        EXPECT_FALSE(screen.m_NewSkinPanel->activeSelf());
        EXPECT_TRUE(screen.m_NormalSkinPanel->activeSelf());
        EXPECT_FLOAT_EQ(vt::Prefs::GetFloat("Progress"), 0.5f);
        screen.SetVisibility(false);
    }
}

TEST_F(EndScreens, TheSkinBarShowsTheNextSkinsIcon) {
    SkinsManager& skins = *SkinsManager::Instance;
    const std::string next = skins.GetNextItemIdToUnlock();
    ASSERT_FALSE(next.empty());
    ShowLevelComplete();
    // Guards the comparison below, which two missing sprites would also satisfy.
    ASSERT_NE(levelComplete().m_ProgressBarIcon->sprite, nullptr);
    EXPECT_EQ(levelComplete().m_ProgressBarIcon->sprite, skins.GetNormalItemIcon(next));
    EXPECT_EQ(levelComplete().m_MaskIcon->sprite, skins.GetNormalItemIcon(next));
}

TEST_F(EndScreens, NextBuildsTheNextLevelUnlessASkinIsDue) {
    PlayLevel(0);
    game().LevelComplete();
    // The index has already moved from 0 to 1 when the screen appears. Next therefore builds the
    // current index and must not raise it again, which is why 1 is expected both before and after
    // the click.
    engine.Advance(2.1f, kFrame);  // the controller shows the screen and moves the index on
    ASSERT_TRUE(levelComplete()._Visible);
    ASSERT_EQ(levels().pCurrentLevel(), 1);
    vt::GameObject* before = levels().levelObject();
    engine.Advance(1.1f, kFrame);
    Click(levelComplete(), "BtnNext");
    engine.StepFrames(2, kFrame);
    EXPECT_FALSE(levelComplete()._Visible);
    EXPECT_NE(levels().levelObject(), before);
    EXPECT_EQ(levels().pCurrentLevel(), 1);

    // A full bar: Next goes to the skin dialog instead.
    UISkinUnlock& skinDialog = *levelComplete().m_UISkinUnlock;
    ASSERT_FALSE(skinDialog._Visible);
    // One more win makes 0.75 + 0.25 = 1.0, a full bar, so the next click has a skin to offer.
    vt::Prefs::SetFloat("Progress", 0.75f);
    before = levels().levelObject();
    ShowLevelComplete();
    engine.Advance(1.1f, kFrame);
    Click(levelComplete(), "BtnNext");
    engine.StepFrames(2, kFrame);
    EXPECT_TRUE(skinDialog._Visible);
    EXPECT_EQ(skinDialog.mSkinId, SkinsManager::Instance->GetNextItemIdToUnlock());
    EXPECT_FALSE(levelComplete()._Visible);
    // No level is built behind the dialog: the old object stays while the player decides about the
    // skin.
    EXPECT_EQ(levels().levelObject(), before);
}

// Completing the last level before the random replays tells the player so, over its complete screen, once:
// neither the level before it nor a replay won afterwards says it again.
TEST_F(EndScreens, TheLastLevelsCompletionSaysTheReplaysBeginOnce) {
    const int last = levels().mMaxLevels() - 1;
    // Compares the text as well as the visibility, because the same dialog also carries other
    // messages and questions. The null check comes first since there may be no dialog to ask.
    const auto messageShown = [&] {
        return dialog() && dialog()->_Visible &&
               dialog()->description() ==
                   "You have finished every level! From now on you replay levels at random.";
    };
    // The level before the last runs first, while the message has not been used up yet, so its
    // silence comes from the index alone.
    for (int index : {last - 1, last}) {
        SCOPED_TRACE(index);
        PlayLevel(index);
        game().LevelComplete();
        engine.Advance(2.1f, kFrame);
        ASSERT_TRUE(levelComplete()._Visible);
        EXPECT_EQ(messageShown(), index == last);
    }
    EXPECT_EQ(vt::Prefs::GetInt("MaxLevelReached"), 1);
    Tap("BtnOk");
    EXPECT_FALSE(dialog()->_Visible);
    EXPECT_TRUE(levelComplete()._Visible) << "OK leaves the complete screen for Next";

    engine.Advance(1.1f, kFrame);
    Click(levelComplete(), "BtnNext");
    engine.StepFrames(2, kFrame);
    // A level can open with a message of its own in the same dialog, so it is closed before the
    // replay is won.
    DismissMessage();
    // Replays are drawn at random. Setting the index makes the run repeatable and picks the one
    // level whose completion could bring the message back.
    levels().pCurrentLevel(last);  // the replay drawn is the last level itself
    game().LevelComplete();
    engine.Advance(2.1f, kFrame);
    ASSERT_TRUE(levelComplete()._Visible);
    EXPECT_FALSE(messageShown()) << "a replay does not say it again";
}

}  // namespace

// A bar stored full (the game closed while it filled to 100 %, or an older build stored past it) offers
// its skin at the next win and never shows more than 100 %.
TEST_F(EndScreens, ASkinBarStoredFullOffersTheSkinAtOneHundredPercent) {
    // 1.0 is exactly full and 1.25 lies past it. Adding a quarter without a limit would show 125%
    // and 150%, so both must stop at 100%, offer the skin and reset the stored value.
    for (float stored : {1.0f, 1.25f}) {
        SCOPED_TRACE(stored);
        vt::Prefs::SetFloat("Progress", stored);
        ShowLevelComplete();
        engine.Advance(1.1f, kFrame);
        EXPECT_EQ(levelComplete().m_TxtPercentage->text, "100%");
        EXPECT_FLOAT_EQ(levelComplete().m_HorizontalProgressBar->fillAmount, 1.0f);
        EXPECT_TRUE(levelComplete().mShowNewSkinUI);
        EXPECT_FLOAT_EQ(vt::Prefs::GetFloat("Progress"), 0.0f);
        levelComplete().SetVisibility(false);
    }
    // A fill that would pass the top stops at it.
    vt::Prefs::SetFloat("Progress", 0.9f);
    ShowLevelComplete();
    EXPECT_LE(vt::Prefs::GetFloat("Progress"), 1.0f);
    engine.Advance(1.1f, kFrame);
    EXPECT_EQ(levelComplete().m_TxtPercentage->text, "100%");
    EXPECT_TRUE(levelComplete().mShowNewSkinUI);
}

TEST_F(EndScreens, EscapeLeavesTheGameOverScreenForTheMainMenuAndDeclinesTheNewBow) {
    auto escape = [&] {
        vt::Input::InjectBackButton();
        engine.StepFrames(2, kFrame);
    };
    PlayLevel(1);
    Fail(eLevelFailReason::OutOfArrow);
    escape();
    EXPECT_FALSE(gameOver()._Visible);
    EXPECT_TRUE(UIManager::Instance->_UIMainMenu->_Visible);
    EXPECT_EQ(levels().levelObject(), nullptr);

    // The level-complete screen has no back: the key stays with it.
    PlayLevel(1);
    ShowLevelComplete();
    escape();
    EXPECT_TRUE(levelComplete()._Visible);
    EXPECT_FALSE(dialog()->_Visible) << "the home question does not open behind it";
    levelComplete().SetVisibility(false);

    UISkinUnlock& skinUnlock = *levelComplete().m_UISkinUnlock;
    skinUnlock.SetVisibility(true);
    engine.Step(kFrame);
    // Read before the key is pressed, because declining changes which skin comes next.
    const std::string offered = skinUnlock.mSkinId;
    escape();
    EXPECT_FALSE(skinUnlock._Visible);
    // Declining does not unlock the skin, yet it is no longer the next one to offer, so the bar
    // moves on to another.
    EXPECT_FALSE(SkinsManager::Instance->IsItemUnlocked(offered));
    EXPECT_NE(SkinsManager::Instance->GetNextItemIdToUnlock(), offered) << "declined: claim pending";
}
