// Levels against the clock: the time-mode countdown on the HUD and the level timer with its own screen,
// played in the real gameplay scene with exact game time.
#include "core/level_timer.h"
#include "platform/content/content.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/gameplay_fixture.h"
#include "ui/screens/ui_game_over.h"
#include "ui/screens/ui_game_play.h"
#include "ui/screens/ui_level_timer.h"

using namespace vantrel;

namespace {

// Sets up the two clocks: the time-mode countdown kept by the game manager, and the LevelTimer
// component that lives in a level and has its own screen. StartTimed prepares the first,
// PlayWithLevelTimer the second.
class Clock : public test::GameplayFixture {
protected:
    // Builds the level at this index in time mode with this limit, and steps until it is ready.
    void StartTimed(int index, float limit) {
        // Mode and limit are set before GoToNextLevel because the level takes its time when it is
        // built.
        game()._GameMode = eGameMode::TimeMode;
        levels().m_SetDefaultTimeToComplete = true;
        levels().m_DefaultTimeToComplete = limit;
        levels().pCurrentLevel(index);
        game().GoToNextLevel();
        // The wait is bounded to five frames, so a clock that stays stopped, for instance behind a
        // message, cannot hang the test; the dismissal below then lets it run.
        for (int i = 0; i < 5 && !game().ClockRunning(); ++i) engine.Step(kFrame);
        DismissMessage();
    }
    std::string Shown() { return hud().m_TxtTimeLeft->text; }
    // Stops on the first frame at or below the given time, so it can overshoot by up to one frame.
    // The clock must be running, or the loop does not end.
    void StepUntilTimeLeft(float seconds) {
        while (game().pTimeLeft() > seconds) engine.Step(kFrame);
    }

    // Level_01 carrying a level timer of this limit, built with the real timer screen.
    LevelTimer* PlayWithLevelTimer(float limit) {
        // The timer is added to the library's template, not to a living object, so each level
        // built from it afterwards, a restart included, carries its own timer. The limit and the
        // screen must therefore be set before the level is played, and the timer returned is the
        // one found in the scene, not the template's.
        vt::GameObject* level = vt::TemplateLibrary::Main().Get("Level_01");
        auto* timer = level->AddComponent<LevelTimer>();
        timer->m_TimeLimit = limit;
        timer->m_UITemplate = vt::TemplateLibrary::Main().Get("UI_LevelTimer");
        PlayLevelNamed("Level_01");
        return vt::FindObjectOfType<LevelTimer>();
    }
    UILevelTimer* TimerScreen() { return vt::FindObjectOfType<UILevelTimer>(true); }
};

TEST_F(Clock, TimeModeShowsMinutesAndSecondsAsTheTimeRunsDown) {
    StartTimed(1, 75);
    EXPECT_EQ(Shown(), "Time Left: 01:15") << "the full time while the level gets ready";
    engine.Step(kFrame);
    // Seconds are rounded down: one frame after 75 the time left is a little under 75, which shows
    // as 01:14. In the same way 60.9 shows as 01:00 and 59.9 as 00:59.
    EXPECT_EQ(Shown(), "Time Left: 01:14");
    StepUntilTimeLeft(60.9f);
    EXPECT_EQ(Shown(), "Time Left: 01:00");
    StepUntilTimeLeft(59.9f);
    EXPECT_EQ(Shown(), "Time Left: 00:59");
    StepUntilTimeLeft(0.0f);
    EXPECT_EQ(Shown(), "Time Left: 00:00");
    EXPECT_EQ(game()._GameState, GameState::Running) << "the time is up on the next frame";
    engine.Step(kFrame);
    EXPECT_EQ(game()._GameState, GameState::Loose);
    EXPECT_EQ(Shown(), "Time Left: 00:00");
}

TEST_F(Clock, TimeModeExpiryRaisesTimeCompleteOnceAndFailsOnceAfterTheGracePeriod) {
    // A limit of 2 s leaves room for the arrow, which loads after 1 s: at 1.2 s the string can be
    // pulled, and about 0.8 s remain for the clock to run out in mid-aim.
    StartTimed(1, 2);
    int timeComplete = 0, failed = 0;
    game().OnTimeComplete.Add([&] { ++timeComplete; });
    game().OnLevelFailed.Add([&] { ++failed; });
    engine.Advance(1.2f, kFrame);  // the arrow is loaded; the player is aiming when the time runs out
    const vt::Vector3 b = bow()->transform().position();
    Press({b.x - 0.5f, b.y, 0});
    Drag({b.x - 2.5f, b.y - 1.0f, 0});
    ASSERT_LT(ParkedDots(), static_cast<int>(bows().m_ParabolaPoints.size()));
    while (game()._GameState == GameState::Running) engine.Step(kFrame);
    EXPECT_EQ(timeComplete, 1);
    EXPECT_FALSE(bow()->enabled()) << "the bow stops its controls";
    EXPECT_EQ(ParkedDots(), static_cast<int>(bows().m_ParabolaPoints.size())) << "the aim's curve goes";
    Release({b.x - 2.5f, b.y - 1.0f, 0});
    ASSERT_NE(game().GetLevelFailReason(), nullptr);
    EXPECT_EQ(game().GetLevelFailReason()->_Reason, eLevelFailReason::LevelTimeOver);

    // A question asked and declined in the grace period sets the state back to Running: the clock that ran
    // out stays out.
    Tap("BtnRestart");
    // Declining closes the question without restarting, so the pending failure must still arrive
    // although the state is Running again.
    Tap("BtnNo");
    EXPECT_EQ(game()._GameState, GameState::Running);
    engine.Advance(3.0f, kFrame);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(gameOver()._Visible);
    EXPECT_EQ(gameOver().m_TxtLevelFailReason->text, "TIME OVER");
    // Five more seconds give a repeated expiry or a second failure time to show up in the
    // counters.
    engine.Advance(5.0f, kFrame);
    EXPECT_EQ(timeComplete, 1);
    EXPECT_EQ(failed, 1);
}

TEST_F(Clock, TimeModeExpiryWithTheLastArrowInFlightIsWonWhenItBurstsTheLastTarget) {
    StartTimed(0, 30);
    auto targets = LevelTargets();
    ASSERT_GE(targets.size(), 2u);
    // Bursting starts at index 1, so the first target alone is left for the arrow to win with.
    for (size_t i = 1; i < targets.size(); ++i) targets[i]->BurstTarget();
    engine.Advance(1.1f, kFrame);  // the arrow is loaded
    // Cutting the clock to 0.1 s just before the shot makes the time run out while the arrow is
    // flying.
    game().pTimeLeft(0.1f);
    ShootAt(targets[0]->transform().position());
    while (game()._GameState == GameState::Running) engine.Step(kFrame);
    ASSERT_EQ(game()._GameState, GameState::Loose);
    ASSERT_FALSE(FlyingArrows().empty()) << "the arrow is still on its way at expiry";
    // 3.5 s outlasts the grace period, so the failure check has come due by then and must have
    // given way to the win.
    engine.Advance(3.5f, kFrame);
    EXPECT_EQ(game()._GameState, GameState::Win);
    EXPECT_FALSE(gameOver()._Visible);
    EXPECT_TRUE(levelComplete()._Visible);
}

TEST_F(Clock, ARestartWhileTheClockRunsStartsAFreshClockAndEndsTheOldChecks) {
    StartTimed(1, 5);
    engine.Advance(4.0f, kFrame);
    // About 1 s is left at this point. A clock carried over would show 00:01 or less, while a
    // fresh one is just under 5 s after its first frame and shows 00:04.
    ConfirmFromHud("BtnRestart");
    for (int i = 0; i < 5 && !game().ClockRunning(); ++i) engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_EQ(Shown(), "Time Left: 00:04");
    EXPECT_GT(game().pTimeLeft(), 4.9f);

    // Out of time, then restarted inside the grace period: the old check does not fail the new attempt.
    while (game()._GameState == GameState::Running) engine.Step(kFrame);
    // One second of the grace period is used up here, so the old check would come due during the 3
    // s that follow the restart. Those same 3 s bring the new clock from 5 to about 2.
    engine.Advance(1.0f, kFrame);
    ConfirmFromHud("BtnRestart");
    engine.Advance(3.0f, kFrame);
    EXPECT_FALSE(gameOver()._Visible);
    EXPECT_EQ(game()._GameState, GameState::Running);
    EXPECT_NEAR(game().pTimeLeft(), 2.0f, 0.1f) << "the new attempt's clock runs";
}

TEST_F(Clock, NeitherClockRunsBehindTheOpeningMessage) {
    // Level_01 opens with a message.
    game()._GameMode = eGameMode::TimeMode;
    LevelTimer* timer = PlayWithLevelTimer(10);
    ASSERT_NE(timer, nullptr);
    // Playing the level has already dismissed its message; restarting brings the message back and
    // leaves it open.
    game().RestartLevel();
    engine.StepFrames(3, kFrame);
    ASSERT_TRUE(dialog()->_Visible);
    const float timeLeft = game().pTimeLeft();
    engine.Advance(4.0f, kFrame);
    // The restart replaced the level object and the timer on it, so the pointer from before must
    // not be used any more.
    timer = vt::FindObjectOfType<LevelTimer>();
    EXPECT_FLOAT_EQ(timer->mCurrentTime, 10.0f);
    EXPECT_FLOAT_EQ(game().pTimeLeft(), timeLeft);
    EXPECT_EQ(TimerScreen()->m_TxtTimeLeft->text, "10Sec") << "the full time is shown from the start";
    DismissMessage();
    engine.Step(kFrame);
    EXPECT_LT(timer->mCurrentTime, 10.0f);
    EXPECT_LT(game().pTimeLeft(), timeLeft);
}

TEST_F(Clock, TheTimeModeClockWaitsBehindARulesDialog) {
    // Set up by hand because StartTimed would dismiss the very dialog the clock has to wait
    // behind.
    game()._GameMode = eGameMode::TimeMode;
    levels().m_SetDefaultTimeToComplete = true;
    levels().m_DefaultTimeToComplete = 30;
    levels().pCurrentLevel(LevelIndexOf("Level_08"));  // its rising group explains itself first
    game().GoToNextLevel();
    engine.StepFrames(5, kFrame);
    ASSERT_TRUE(dialog()->_Visible);
    engine.Advance(2.0f, kFrame);
    EXPECT_FLOAT_EQ(game().pTimeLeft(), 30.0f);
    DismissMessage();
    engine.Step(kFrame);
    EXPECT_LT(game().pTimeLeft(), 30.0f);
}

TEST_F(Clock, TheLevelTimerPausesWithTheGameAndCapsAddedTime) {
    LevelTimer* timer = PlayWithLevelTimer(10);
    ASSERT_NE(timer, nullptr);
    UILevelTimer* screen = TimerScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->_Visible);
    EXPECT_EQ(screen->transform().parent()->gameObject()->name, "LevelScreens");

    // The level has its own timer, yet the game's time left stays at the level's full time, since
    // the two clocks are independent.
    EXPECT_FLOAT_EQ(game().pTimeLeft(), levels().pLevelData()._TimeToComplete)
        << "no countdown in classic mode";
    const float start = timer->mCurrentTime;
    // Takes off what has already run: if the timer stands at 9.9, 0.1 s is gone and 2.9 s more are
    // played, which leaves 7.0.
    engine.Advance(3.0f - (10.0f - start), kFrame);  // 3 s of play since the timer began
    Tap("BtnSettings");
    // Five seconds behind the settings screen must not count; otherwise the timer would be near 2
    // instead of 7.
    engine.Advance(5.0f, kFrame);
    Tap("BtnBack");
    EXPECT_NEAR(timer->mCurrentTime, 7.0f, 0.1f);
    engine.Step(kFrame);
    EXPECT_EQ(screen->m_TxtTimeLeft->text, "6Sec");
    EXPECT_NEAR(screen->m_FillImage->fillAmount, timer->mCurrentTime / 10.0f, 1e-6f);

    // The last seconds turn the bar warm.
    const vt::Color calm = screen->m_FillImage->color;
    // Just under 7 less 3.5 leaves just under 3.5, which shows as 3Sec and is low enough for the
    // bar's warm colour.
    timer->SubtractTime(3.5f);
    engine.Step(kFrame);
    EXPECT_EQ(screen->m_TxtTimeLeft->text, "3Sec");
    EXPECT_NE(screen->m_FillImage->color, calm);

    timer->mCurrentTime = 8.0f;
    timer->AddTime(5.0f);
    // AddTime does not cap by itself. Pausing holds back the timer's update, so the uncapped 8 + 5
    // = 13 can be seen for a frame.
    game()._GameState = GameState::Paused;
    engine.Step(kFrame);
    EXPECT_FLOAT_EQ(timer->mCurrentTime, 13.0f) << "capped by the next running frame";
    game()._GameState = GameState::Running;
    engine.Step(kFrame);
    EXPECT_FLOAT_EQ(timer->mCurrentTime, 10.0f) << "13 less a frame, capped at the limit";
}

TEST_F(Clock, TheLevelTimerReachingZeroFailsAtOnceAndTakesItsScreen) {
    LevelTimer* timer = PlayWithLevelTimer(10);
    ASSERT_NE(timer, nullptr);
    vt::Ref<UILevelTimer> screen(TimerScreen());
    int failed = 0;
    game().OnLevelFailed.Add([&] { ++failed; });
    // Taking 20 s from a 10 s timer overshoots zero. The failure comes from the timer's next
    // frame, so a step is needed before the checks.
    timer->SubtractTime(20.0f);
    engine.Step(kFrame);
    EXPECT_EQ(failed, 1) << "no grace period";
    EXPECT_EQ(game()._GameState, GameState::Loose);
    EXPECT_TRUE(gameOver()._Visible);
    EXPECT_EQ(gameOver().m_TxtLevelFailReason->text, "TIME OVER");
    // The screen is checked one frame after the failure, when its removal has taken effect.
    engine.Step(kFrame);
    EXPECT_FALSE(screen) << "the timer's screen is gone";
    game()._GameState = GameState::Running;  // whatever sets it back, the timer that ran out stays out
    engine.Advance(4.0f, kFrame);
    EXPECT_EQ(failed, 1);
}

TEST_F(Clock, ALevelTimerTakesItsScreenWithItWhenItsLevelGoes) {
    PlayWithLevelTimer(10);
    vt::Ref<UILevelTimer> screen(TimerScreen());
    ASSERT_TRUE(screen);
    // Leaving for the menu removes the level. The timer's screen sits under LevelScreens and not
    // inside the level, so it has to be removed along with the timer.
    ConfirmFromHud("BtnMenu");
    engine.Step(kFrame);
    EXPECT_FALSE(screen);
}

}  // namespace
