/*
 * Plays levels through the shared gameplay fixture and checks which outcome stands when arrows run
 * out, targets burst, a bird is hit or the player leaves. A test starts a level with PlayLevel,
 * causes events by calling the game or tapping buttons, then advances engine time and reads the
 * game state, the screens and the stored prefs. Outcomes arrive late, a failure screen after 3 s
 * and a completion screen after 2 s, so the order of events and the lengths of the waits decide
 * what a test proves. Several waits stop just short of a limit and then step just past it.
 */
#include "ads/ads_manager.h"
#include "ads/reward.h"
#include "bow/arrow.h"
#include "effects/pool_manager.h"
#include "level_objects/burst_particles.h"
#include "level_objects/non_shooting_item.h"
#include "level_objects/object_follow_path.h"
#include "level_objects/target.h"
#include "platform/content/content.h"
#include "platform/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/prefs.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"
#include "platform/ui/text.h"
#include "support/gameplay_fixture.h"
#include "ui/screens/ui_game_over.h"
#include "ui/screens/ui_game_play.h"
#include "ui/screens/ui_level_complete_v2.h"
#include "ui/screens/ui_powerup_reward_claim_db.h"
#include "ui/ui_item.h"
#include "ui/ui_manager.h"

using namespace vantrel;

using Outcome = test::GameplayFixture;

// Spending the last arrow sets Loose at once, yet a burst within the 3 s wait still turns it into
// Win. The two waits add up to 4 s after the last arrow, past the failure check, which must then
// leave the win alone.
TEST_F(Outcome, LastArrowThenABurstASecondLaterWinsAndTheFailureCheckDoesNothing) {
    PlayLevel(0);
    auto targets = LevelTargets();
    ASSERT_EQ(game().mTargetsToDestroy, static_cast<int>(targets.size()));
    // Starts at 1 to keep targets[0] for the burst that comes after the arrows are gone.
    for (size_t i = 1; i < targets.size(); ++i) targets[i]->BurstTarget();
    SpendArrows();
    EXPECT_EQ(game()._GameState, GameState::Loose);
    engine.Advance(1.0f, kFrame);
    targets[0]->BurstTarget();
    EXPECT_EQ(game()._GameState, GameState::Win);
    engine.Advance(3.0f, kFrame);
    EXPECT_FALSE(gameOver()._Visible);
    EXPECT_TRUE(levelComplete()._Visible);
    EXPECT_EQ(game()._GameState, GameState::Win);
}

TEST_F(Outcome, LastArrowWithATargetLeftFailsOutOfArrowsThreeSecondsLater) {
    PlayLevel(0);
    SpendArrows();
    // No screen at 2.9 s and one at 3.1 s pins the delay to 3 s within a tenth either way.
    engine.Advance(2.9f, kFrame);
    EXPECT_FALSE(gameOver()._Visible);
    engine.Advance(0.2f, kFrame);
    ASSERT_TRUE(gameOver()._Visible);
    ASSERT_NE(game().GetLevelFailReason(), nullptr);
    EXPECT_EQ(game().GetLevelFailReason()->_Reason, eLevelFailReason::OutOfArrow);
    EXPECT_EQ(gameOver().m_TxtLevelFailReason->text, "OUT OF ARROWS");
    EXPECT_FALSE(gameOver().m_BtnSkipLevel->gameObject()->activeSelf())
        << "no skip offer on the first failure";

    game().RestartLevel();
    // The restart is called directly rather than through a button, so the test hides the screen
    // itself.
    gameOver().SetVisibility(false);
    engine.StepFrames(3, kFrame);
    if (dialog()->_Visible) dialog()->PressOk();
    engine.Advance(1.1f, kFrame);
    SpendArrows();
    engine.Advance(3.1f, kFrame);
    EXPECT_TRUE(gameOver().m_BtnSkipLevel->gameObject()->activeSelf())
        << "the second failure in a row offers the skip";
}

TEST_F(Outcome, ABirdHitFailsThreeSecondsLaterWhateverHappensMeanwhile) {
    PlayLevel(0);
    AddBird();
    game().OnNonShootingItemShooted();
    EXPECT_FALSE(bow()->enabled()) << "the bow stops at once";
    BurstAll();  // even a cleared level does not save it
    engine.Advance(2.9f, kFrame);
    EXPECT_FALSE(gameOver()._Visible);
    engine.Advance(0.2f, kFrame);
    EXPECT_TRUE(gameOver()._Visible);
    EXPECT_EQ(game().GetLevelFailReason()->_Reason, eLevelFailReason::NonShootingItems);
    // This reaches 6.1 s after the hit, beyond both the 2 s completion delay and the 3 s wait for
    // a bird, so a completion started by BurstAll would have shown by now.
    engine.Advance(3.0f, kFrame);
    EXPECT_FALSE(levelComplete()._Visible);
}

// Counted from the last burst: the bird is hit at 1.5 s, the completion check comes due at 3 s and
// is looked at from 3.5 s, and the bird's own failure falls at 4.5 s, seen at 4.7 s.
TEST_F(Outcome, TheLastBurstWithABirdAroundThenTheBirdHitShowsNoCompletion) {
    PlayLevel(0);
    AddBird();
    engine.Step(kFrame);
    BurstAll();
    EXPECT_NE(game()._GameState, GameState::Win) << "completion waits 3 s while a bird is in the level";
    engine.Advance(1.5f, kFrame);
    game().OnNonShootingItemShooted();
    engine.Advance(2.0f, kFrame);  // the completion check passes: the bird was hit
    EXPECT_NE(game()._GameState, GameState::Win);
    engine.Advance(1.2f, kFrame);  // 3 s after the bird
    EXPECT_TRUE(gameOver()._Visible);
    EXPECT_FALSE(levelComplete()._Visible);
}

// Each delayed check, reload and screen routine belongs to the attempt that started it: restarting, moving
// on or leaving ends them, and arrows still in the air leave with them.
TEST_F(Outcome, RestartAfterTheLastArrowMissesIsNotFailedByTheOldCheck) {
    // The restart comes 0.5 s after the last arrow and the test then runs 3 s more, so the old
    // attempt's check would come due inside the fresh one.
    PlayLevel(0);
    SpendArrows();
    ASSERT_EQ(game()._GameState, GameState::Loose);
    engine.Advance(0.5f, kFrame);
    ConfirmFromHud("BtnRestart");
    engine.StepFrames(3, kFrame);
    DismissMessage();
    engine.Advance(3.0f, kFrame);
    EXPECT_FALSE(gameOver()._Visible);
    EXPECT_EQ(game()._GameState, GameState::Running);
    EXPECT_EQ(game().mLevelFailCount, 0) << "the skip offer is not brought forward";
    ASSERT_NE(bow(), nullptr) << "a failure would have taken the bow";
    EXPECT_NE(bow()->loadedArrow(), nullptr) << "the fresh attempt loads its first arrow";
}

// The last arrow goes at 0 s, the win comes at 0.2 s and Next is tapped at 2.2 s, while the 3 s
// check is still pending. The 3 s that follow carry the new level past that moment.
TEST_F(Outcome, NextRightAfterALastArrowWinIsNotFailedByTheOldCheck) {
    PlayLevel(0);
    std::vector<Target*> targets = LevelTargets();
    for (size_t i = 1; i < targets.size(); ++i) targets[i]->BurstTarget();
    SpendArrows();  // the last shot starts the 3 s failure check
    engine.Advance(0.2f, kFrame);
    targets[0]->BurstTarget();
    ASSERT_EQ(game()._GameState, GameState::Win);
    engine.Advance(2.0f, kFrame);
    ASSERT_TRUE(levelComplete()._Visible);
    Tap("BtnNext");
    engine.StepFrames(3, kFrame);
    DismissMessage();
    engine.Advance(3.0f, kFrame);
    EXPECT_EQ(levels().pCurrentLevel(), 1);
    EXPECT_FALSE(gameOver()._Visible);
    EXPECT_EQ(game()._GameState, GameState::Running);
}

TEST_F(Outcome, RestartOrHomeRightAfterAWinShowsNoCompleteScreenAndKeepsTheStoredLevel) {
    for (const char* leave : {"BtnRestart", "BtnMenu"}) {
        SCOPED_TRACE(leave);
        // Both passes share the prefs, so each begins from the same stored level.
        vt::Prefs::SetInt("LevelNumber", 0);
        PlayLevel(0);
        BurstAll();
        // Leaves at 1 s, before the 2 s at which a win shows its screen and stores the next level;
        // the 2.5 s after that pass the moment, so a routine still running would show up in the
        // checks.
        engine.Advance(1.0f, kFrame);
        ConfirmFromHud(leave);
        engine.Advance(2.5f, kFrame);
        EXPECT_FALSE(levelComplete()._Visible);
        EXPECT_EQ(vt::Prefs::GetInt("LevelNumber"), 0);
        EXPECT_EQ(levels().pCurrentLevel(), 0);
        levelComplete().SetVisibility(false);
    }
}

TEST_F(Outcome, RestartAfterABirdHitIsNotFailedAndShowsItsButtons) {
    PlayLevel(0);
    AddBird();
    game().OnNonShootingItemShooted();
    // Leaving 1 s after the hit keeps its 3 s failure pending across the restart. The hit flag
    // must be cleared too, or the fresh attempt would still count as having hit a bird.
    engine.Advance(1.0f, kFrame);
    ConfirmFromHud("BtnRestart");
    engine.StepFrames(3, kFrame);
    DismissMessage();
    EXPECT_FALSE(game().mIsNonShootingItemShooted);
    engine.Advance(3.0f, kFrame);
    EXPECT_FALSE(gameOver()._Visible);
    EXPECT_EQ(game()._GameState, GameState::Running);
    EXPECT_TRUE(UIManager::Instance->_UIGamePlay->buttonsShown()) << "a fresh attempt shows its buttons";
}

TEST_F(Outcome, AnArrowInTheAirWhenThePlayerRestartsBurstsNothingOfTheFreshAttempt) {
    PlayLevel(0);
    // The restart follows at once, while the arrow is still on its way to the first target.
    ShootAt(LevelTargets()[0]->transform().position());
    ConfirmFromHud("BtnRestart");
    engine.Advance(2.0f, kFrame);
    EXPECT_EQ(game().mNumDestroyedTargets, 0);
    // The rebuilt level must still hold as many targets as it asks for, which would not be so had
    // the old arrow burst one.
    EXPECT_EQ(LevelTargets().size(), static_cast<size_t>(game().mTargetsToDestroy));
}

// The interstitial comes with every tenth failure, shown by the ad network over the game-over screen, but
// never on the first levels.
TEST_F(Outcome, EveryTenthFailureShowsAnInterstitialPastTheFirstLevels) {
    // Levels count from 0 here, so the first one with interstitials is the fourth.
    for (const auto& [level, expected] : {std::pair{0, std::vector<int>{}}, std::pair{2, std::vector<int>{}},
                                          std::pair{3, std::vector<int>{10, 20}}}) {
        SCOPED_TRACE(level);
        // The passes share one game object, so a count left by the level before would shift the
        // failures at which the ad appears.
        game().mFullScreenAdCounter = 0;
        PlayLevel(level);
        FinishAdLoads();
        std::vector<int> shownAt;
        for (int failure = 1; failure <= 20; ++failure) {
            // The network's count before and after the call tells whether this failure brought an
            // ad; if it did not change, there is no overlay to check or close.
            const int before = adNetwork().shownCount(vt::LocalAdNetwork::Format::Interstitial);
            game().LevelFailed();
            if (adNetwork().shownCount(vt::LocalAdNetwork::Format::Interstitial) == before) continue;
            shownAt.push_back(failure);
            EXPECT_EQ(vt::Time::timeScale(), 0.0f) << "the game stands still under it";
            engine.Step(kFrame);
            EXPECT_EQ(ShownItem("BtnCloseAd"), nullptr) << "not closable at once";
            ASSERT_NE(ShownItem("TxtAdCountdown"), nullptr);
            EXPECT_EQ(ShownItem("TxtAdCountdown")->GetComponent<vt::Text>()->text, "You can close this in 3");
            // The cast drops any part of a frame, and the two extra frames make sure the delay has
            // passed. The close button has to appear even though the time scale is 0.
            engine.StepFrames(static_cast<int>(adNetwork().m_InterstitialCloseDelay / kFrame) + 2, kFrame);
            Tap("BtnCloseAd");
            EXPECT_FALSE(adNetwork().showingFullScreen());
            EXPECT_EQ(vt::Time::timeScale(), 1.0f);
            FinishAdLoads();  // the next one loads as this one closes
        }
        EXPECT_EQ(shownAt, expected);
    }
}

TEST_F(Outcome, TheTenthTenthFillsTheRewardBarAndStoresZero) {
    vt::LogCapture log;
    UIPowerupRewardClaimDb& reward = *UIManager::Instance->_UIPowerupClaimDb;
    // Each video adds a tenth: the third stores 0.3, and the tenth fills the bar and stores 0
    // instead of 1.
    for (int i = 1; i <= 10; ++i) {
        game().OnRewardProgressVideoComplete(Reward{"coins", 1});
        const float stored = i < 10 ? 0.1f * static_cast<float>(i) : 0.0f;
        // The default of -1 tells a missing key from a stored zero.
        EXPECT_NEAR(vt::Prefs::GetFloat("RewardProgress", -1.0f), stored, 1e-5f) << i;
        engine.Advance(2.6f, kFrame);  // the bar's wait, its ten steps and, when full, the reward's wait
        EXPECT_EQ(reward._Visible, i == 10) << i;
    }
    EXPECT_EQ(log.Count("Rewarded ad rewarded the user. Type: coins, amount: 1."), 10);
}

TEST_F(Outcome, WinningShowsTheCompleteScreenAndStoresTheNextLevelTwoSecondsLater) {
    PlayLevel(0);
    game().LevelFailed();  // one failure first: Next starts the count of the next level afresh
    Tap("BtnRestart");
    engine.StepFrames(3, kFrame);
    DismissMessage();
    ASSERT_EQ(game().mLevelFailCount, 1);
    int completed = 0;
    // Counts the event so that the test can tell the win, announced with the last burst, from the
    // screen and the stored level, which follow 2 s later.
    game().OnLevelComplete.Add([&] { ++completed; });
    BurstAll();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(vt::Prefs::GetInt("LevelNumber"), 0);
    // Stops at 1.9 s with nothing shown, then goes on to 2.1 s, where both the screen and the
    // stored level must be there.
    engine.Advance(1.9f, kFrame);
    EXPECT_FALSE(levelComplete()._Visible);
    engine.Advance(0.2f, kFrame);
    EXPECT_TRUE(levelComplete()._Visible);
    EXPECT_EQ(vt::Prefs::GetInt("LevelNumber"), 1);
    for (const auto& fx : game().m_LevelCompleteParticles) EXPECT_GT(fx->particleCount(), 0);

    // Next builds level 2.
    Tap("BtnNext");
    // A few frames let the next level be built before its number, state and cleared failure count
    // are read.
    engine.StepFrames(3, kFrame);
    EXPECT_EQ(levels().pCurrentLevel(), 1);
    EXPECT_EQ(game()._GameState, GameState::Running);
    EXPECT_EQ(game().mLevelFailCount, 0);
}
