// The levels of dividing, hopping and swinging things, won through the pointer as a player would.

#include "bow/arrow_divert.h"
#include "level_objects/teleport_object.h"
#include "platform/time.h"
#include "support/gameplay_fixture.h"

using namespace vantrel;

using MoverLevels = test::GameplayFixture;

// The first arrow removes the yellow target by a direct shot; the second is aimed at the divert
// itself and has to account for the other three, so the test ends with two arrows used for four
// targets.
TEST_F(MoverLevels, Level9OneArrowThroughTheDivertBurstsTheThreeTargetsOutOfReach) {
    PlayLevelNamed("Level_09");
    ASSERT_EQ(LevelTargets().size(), 4u);
    Target& near = LevelTarget("Target_Yellow_1");
    ShootAt(near.transform().position());
    WaitForBurst(near);
    ASSERT_TRUE(near.IsBursted());
    engine.Advance(1.5f, kFrame);

    // Held through a Ref because the divert is expected to be gone after the shot, and a raw
    // pointer could not be tested then.
    vt::Ref<ArrowDivert> divert(LevelPart("ArrowDivert_1").gameObject()->GetComponent<ArrowDivert>());
    ShootAt(divert->transform().position());
    engine.Advance(3.0f, kFrame);
    EXPECT_FALSE(divert);
    EXPECT_EQ(game()._GameState, GameState::Win) << LevelTargets().size() << " targets left";
    EXPECT_EQ(game().pArrowUsed(), 2) << "the divert's copies are still the one arrow";
    // The star lookup takes a number one above pCurrentLevel().
    EXPECT_EQ(levels().GetLevelStars(levels().pCurrentLevel() + 1, game().pArrowUsed()), 3);
}

TEST_F(MoverLevels, Level10TheHopperIsHitWhereItLands) {
    // Seeded before the level loads, so that random draws made during loading repeat from run to
    // run too.
    vt::Random::InitState(10);
    PlayLevelNamed("Level_10");
    ASSERT_EQ(LevelTargets().size(), 3u);
    for (const char* name : {"Target_Blue_1", "Target_Red_1"}) {
        Target& t = LevelTarget(name);
        ShootAt(t.transform().position());
        WaitForBurst(t);
        ASSERT_TRUE(t.IsBursted()) << name;
        engine.Advance(1.2f, kFrame);
    }
    vt::Transform& hopper = LevelPart("Hopper");
    Target& hopping = LevelTarget("Hopper/Target_Yellow_1");
    // Waits for a hop, then shoots at where it landed: the next hop is 2.5 s away.
    const vt::Vector3 was = hopper.position();
    // Stops on the first frame whose position differs and takes that as the landing place, so the
    // hop must complete within one frame. The cap of 200 steps turns a hopper that never moves
    // into a failure below instead of a hang.
    for (int i = 0; i < 200 && hopper.position() == was; ++i) engine.Step(kFrame);
    ASSERT_NE(hopper.position(), was);
    ShootAt(hopper.position());
    WaitForBurst(hopping);
    engine.Advance(0.5f, kFrame);
    EXPECT_EQ(game()._GameState, GameState::Win);
    EXPECT_EQ(game().pArrowUsed(), 3);
    // Three arrows earn one star here but two in Level_11: the thresholds differ by level.
    EXPECT_EQ(levels().GetLevelStars(levels().pCurrentLevel() + 1, game().pArrowUsed()), 1);
}

TEST_F(MoverLevels, Level11TheSwingThePendulumAndTheRaftAreHitInTime) {
    PlayLevelNamed("Level_11");
    ASSERT_EQ(LevelTargets().size(), 3u);
    struct Shot {
        const char* target;
        float period;
    };
    for (Shot s : {Shot{"Target_Blue_1", 3.2f}, Shot{"Pendulum/Target_Red_1", 2.8f},
                   Shot{"Raft/Target_Green_1", 2.5f}}) {
        // Names the target in failures raised inside the helpers as well.
        SCOPED_TRACE(s.target);
        Target& t = LevelTarget(s.target);
        ShootAtMoving(t.transform(), s.period);
        WaitForBurst(t);
        ASSERT_TRUE(t.IsBursted());
        engine.Advance(1.2f, kFrame);
    }
    EXPECT_EQ(game()._GameState, GameState::Win);
    EXPECT_EQ(game().pArrowUsed(), 3);
    EXPECT_EQ(levels().GetLevelStars(levels().pCurrentLevel() + 1, game().pArrowUsed()), 2);
}
