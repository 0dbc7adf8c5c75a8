// The levels that combine rules and movers, won through the pointer with their noted shots.

#include "core/level_timer.h"
#include "level_objects/non_shooting_item.h"
#include "level_objects/screen_crossing_targets.h"
#include "platform/time.h"
#include "support/gameplay_fixture.h"

using namespace vantrel;

using ComboLevels = test::GameplayFixture;

// Three numbered dots that each move differently: the sliding 1, the 2 on its bobbing raft and the
// swinging 3, each shot where it will be when the arrow gets there.
TEST_F(ComboLevels, Level13TheMovingNumberedDotsAreHitInOrder) {
    PlayLevelNamed("Level_13");
    struct Shot {
        const char* dot;
        float period;
    };
    for (Shot s : {Shot{"Sequence_1", 3.2f}, Shot{"Raft/Sequence_2", 2.0f / 0.7f},
                   Shot{"Pendulum/Sequence_3", 3.0f}}) {
        SCOPED_TRACE(s.dot);
        Target& dot = LevelTarget(s.dot);
        ShootAtMoving(dot.transform(), s.period);
        WaitForBurst(dot);
        ASSERT_TRUE(dot.IsBursted());
        ASSERT_FALSE(gameOver()._Visible);
        engine.Advance(1.2f, kFrame);
    }
    EXPECT_EQ(game()._GameState, GameState::Win);
    EXPECT_EQ(game().pArrowUsed(), 3);
    EXPECT_EQ(levels().GetLevelStars(levels().pCurrentLevel() + 1, game().pArrowUsed()), 2);
}

// The dots ride movers yet stay in the level's order: the swinging 3 shot first loses as it bursts.
TEST_F(ComboLevels, Level13TheSwingingThreeShotFirstLoses) {
    PlayLevelNamed("Level_13");
    Target& three = LevelTarget("Pendulum/Sequence_3");
    ShootAtMoving(three.transform(), 3.0f);
    WaitForBurst(three);
    ASSERT_TRUE(three.IsBursted());
    engine.Step(kFrame);
    EXPECT_TRUE(gameOver()._Visible);
    EXPECT_EQ(game().GetLevelFailReason()->_Reason, eLevelFailReason::WrongSequence);
}

// The prism's fan crosses both birds' loops: sent out as the lower bird turns at the right end of its
// loop it passes between them; sent out a moment after the near dot lands it takes birds with it.
TEST_F(ComboLevels, Level14TheFanIsSentBetweenTheBirds) {
    struct Case {
        bool waitForTheTurn;
        bool wins;
    };
    for (Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.wins ? "timed" : "early");
        PlayLevelNamed("Level_14");
        ShootAt(LevelPart("Target_Yellow_1").position());
        engine.Advance(2.7f, kFrame);
        if (c.waitForTheTurn) {
            vt::Transform& bird = LevelPart("Bird_2/Flyer");
            float was = bird.position().x;
            for (int i = 0; i < 300; ++i) {
                engine.Step(kFrame);
                if (bird.position().x < was && bird.position().x > 5.5f) break;
                was = bird.position().x;
            }
        }
        ShootAt(LevelPart("ArrowDivert_1").position());
        engine.Advance(2.5f, kFrame);
        EXPECT_TRUE(LevelTargets().empty()) << "one shot into the prism bursts the three far dots";
        int hit = 0;
        for (NonShootingItem* bird : vt::FindObjectsOfType<NonShootingItem>()) hit += bird->isHit();
        EXPECT_EQ(hit == 0, c.wins) << hit << " birds hit";
        engine.Advance(2.5f, kFrame);
        EXPECT_EQ(game()._GameState, c.wins ? GameState::Win : GameState::Loose);
        if (c.wins) {
            EXPECT_EQ(game().pArrowUsed(), 2);
            EXPECT_EQ(levels().GetLevelStars(levels().pCurrentLevel() + 1, game().pArrowUsed()), 3);
        } else {
            EXPECT_EQ(game().GetLevelFailReason()->_Reason, eLevelFailReason::NonShootingItems);
        }
    }
}

// Against an 18 s clock: the three rising dots first, the farthest before it rises out of reach, then
// the swinging dot.
TEST_F(ComboLevels, Level15TheRisersAndTheSwingAreBurstBeforeTheClockRunsOut) {
    PlayLevelNamed("Level_15");
    auto* timer = vt::FindObjectOfType<LevelTimer>();
    auto* group = vt::FindObjectOfType<ScreenCrossingTargets>();
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(group, nullptr);
    const vt::Vector3 rising{0, group->m_MoveSpeed, 0};
    for (const char* dot : {"Risers/Target_Green_1", "Risers/Target_Blue_1", "Risers/Target_Red_1"}) {
        SCOPED_TRACE(dot);
        Target& t = LevelTarget(dot);
        LeadShotAt(t.transform(), rising);
        WaitForBurst(t);
        ASSERT_TRUE(t.IsBursted());
        engine.Advance(1.0f, kFrame);
    }
    EXPECT_FALSE(group->enabled()) << "the group stops once its dots have burst";
    Target& swinging = LevelTarget("Pendulum/Target_Yellow_1");
    ShootAtMoving(swinging.transform(), 2.6f);
    WaitForBurst(swinging);
    ASSERT_TRUE(swinging.IsBursted());
    EXPECT_EQ(game()._GameState, GameState::Win);
    EXPECT_GT(timer->mCurrentTime, 3.0f);
    EXPECT_EQ(game().pArrowUsed(), 4);
    EXPECT_EQ(levels().GetLevelStars(levels().pCurrentLevel() + 1, game().pArrowUsed()), 1);
}
