// The levels that combine what the earlier ones taught, won through the pointer with their noted shots.

#include "core/level_timer.h"
#include "level_objects/non_shooting_item.h"
#include "level_objects/screen_crossing_targets.h"
#include "platform/time.h"
#include "support/gameplay_fixture.h"

using namespace vantrel;

namespace {

class LaterLevels : public test::GameplayFixture {
protected:
    // The pull point that launches at this angle (degrees) with this share of the full pull.
    vt::Vector3 PullAlong(float degrees, float pull) {
        const vt::Vector3 b = bow()->transform().position();
        const float theta = degrees * vt::Mathf::Deg2Rad;
        return {b.x - std::cos(theta) * 3.0f * pull, b.y - std::sin(theta) * 3.0f * pull, 0};
    }
    // One arrow at each moving dot, aimed where it will be, each burst before the next.
    struct Moving {
        const char* dot;
        float period;
    };
    void ShootEachMoving(std::initializer_list<Moving> dots) {
        for (Moving m : dots) {
            SCOPED_TRACE(m.dot);
            Target& t = LevelTarget(m.dot);
            WaitForNextArrow();
            ShootAtMoving(t.transform(), m.period);
            WaitForBurst(t);
            ASSERT_TRUE(t.IsBursted());
            ASSERT_FALSE(gameOver()._Visible);
            engine.Advance(kSettle, kFrame);
        }
    }
    // Moves the bow to a spot: the spot button, then a press on the spot.
    void MoveBowTo(const std::string& spot) {
        WaitForNextArrow();
        Tap("BtnBowReposition");
        const vt::Vector3 at = LevelPart(spot).position();
        Press(at);
        Release(at);
        engine.StepFrames(3, kFrame);
        ASSERT_EQ(bow()->transform().position(), at);
    }
    // Shoots so the arrow meets a mover that repeats its motion with this period at the top of its travel:
    // watches one period for the moment it is highest, then lets go that much ahead of the next one.
    void ShootAtMovingTop(vt::Transform& mover, float period) {
        float topTime = 0, topY = -1e9f;
        vt::Vector3 top{};
        const float until = vt::Time::time() + period;
        while (vt::Time::time() < until) {
            engine.Step(kFrame);
            if (mover.position().y > topY)
                topY = mover.position().y, topTime = vt::Time::time(), top = mover.position();
        }
        const vt::Vector3 pull = PullPointFor(top);
        float release = topTime - FlightTime(pull, top) - 2 * kFrame;
        while (release < vt::Time::time() + kFrame) release += period;
        while (vt::Time::time() + kFrame < release) engine.Step(kFrame);
        Shoot(pull);
    }
    void ExpectLost(eLevelFailReason reason) {
        for (int i = 0; i < 400 && !gameOver()._Visible; ++i) engine.Step(kFrame);
        ASSERT_TRUE(gameOver()._Visible);
        EXPECT_EQ(game().GetLevelFailReason()->_Reason, reason);
    }
};
}  // namespace

// Two armored dots on one arc: two arrows along it take both, a third the red one behind the wall.
TEST_F(LaterLevels, Level23TwoArrowsAlongTheArcTakeBothArmoredDots) {
    PlayLevelNamed("Level_23");
    ASSERT_EQ(LevelTargets().size(), 3u);
    Target& far = LevelTarget("Target_Armored_2");
    for (int shot = 0; shot < 2; ++shot) {
        WaitForNextArrow();
        Shoot(PullAlong(45, 1.0f));
        engine.Advance(1.5f, kFrame);
        EXPECT_EQ(LevelTarget("Target_Armored_1").IsBursted(), shot == 1);
        EXPECT_EQ(far.IsBursted(), shot == 1);
    }
    ShootEach({"Target_Red_1"});
    ExpectWon(3, 3);
}

// The caged dot is left for the burst star, which takes it once it is the only dot standing.
TEST_F(LaterLevels, Level24TheStarShotLastTakesTheCagedDot) {
    PlayLevelNamed("Level_24");
    ShootEach({"Target_Blue_1", "Target_Green_1"});
    Target& caged = LevelTarget("Cage/Target_Yellow_1");
    ShootAt(LevelPart("Pickup_RandomDestroy_1").position());
    WaitForBurst(caged);
    EXPECT_TRUE(caged.IsBursted());
    engine.Advance(0.5f, kFrame);
    ExpectWon(3, 2);
}

TEST_F(LaterLevels, Level25TheWheelsDotsAndTheRaftAreHitInTime) {
    PlayLevelNamed("Level_25");
    ShootEachMoving({{"Raft/Target_Green_1", 2.5f}});
    // Timed as the wheel brings the red dot down its arc, the arrow meets the blue one coming round too.
    ShootEachMoving({{"Wheel/Target_Red_1", 6.0f}});
    ExpectWon(2, 3);
}

TEST_F(LaterLevels, Level26TheNumberedDotsArePassedBetweenTheBirds) {
    PlayLevelNamed("Level_26");
    ShootEach({"Sequence_1", "Sequence_2", "Sequence_3"});
    engine.Advance(3.0f, kFrame);
    EXPECT_EQ(BirdsHit(), 0);
    ExpectWon(3, 2);
}

// One arrow into the tilted prism: its fan sweeps down over the three dots.
TEST_F(LaterLevels, Level27TheTiltedFanTakesTheThreeDots) {
    PlayLevelNamed("Level_27");
    ShootEach({"Target_Yellow_1"});
    ShootAt(LevelPart("ArrowDivert_1").position());
    engine.Advance(2.5f, kFrame);
    ExpectWon(2, 3);
}

TEST_F(LaterLevels, Level28EachDotFromItsOwnPlace) {
    PlayLevelNamed("Level_28");
    ShootEach({"Target_Green_1"});
    MoveBowTo("Spot_High");
    ShootEach({"Target_Blue_1"});
    MoveBowTo("Spot_Low");
    ShootEach({"Target_Red_1"});
    ExpectWon(3, 3);
}

// The hammer bursts 2 and 3 on its way: 1 goes first.
TEST_F(LaterLevels, Level29DotOneFirstThenTheHammer) {
    PlayLevelNamed("Level_29");
    ShootEach({"Sequence_1"});
    vt::GameObject* badge2 = LevelPart("Sequence_2/Number").gameObject();
    vt::GameObject* badge3 = LevelPart("Sequence_3/Number").gameObject();
    ShootAt(LevelPart("Pickup_MovingHammer_1").position());
    engine.Advance(2.5f, kFrame);
    ExpectWon(2, 2);
    EXPECT_FALSE(badge2->activeSelf()) << "the hammer's burst takes the number with the dot";
    EXPECT_FALSE(badge3->activeSelf());
}

TEST_F(LaterLevels, Level29TheHammerFirstLosesOnTheOrder) {
    PlayLevelNamed("Level_29");
    ShootAt(LevelPart("Pickup_MovingHammer_1").position());
    ExpectLost(eLevelFailReason::WrongSequence);
}

TEST_F(LaterLevels, Level30TheRisersAndTheHopperBeatTheClock) {
    vt::Random::InitState(30);
    PlayLevelNamed("Level_30");
    auto* group = vt::FindObjectOfType<ScreenCrossingTargets>();
    ASSERT_NE(group, nullptr);
    const vt::Vector3 rising{0, group->m_MoveSpeed, 0};
    for (const char* dot : {"Risers/Target_Blue_1", "Risers/Target_Red_1"}) {
        SCOPED_TRACE(dot);
        Target& t = LevelTarget(dot);
        WaitForNextArrow();
        LeadShotAt(t.transform(), rising);
        WaitForBurst(t);
        ASSERT_TRUE(t.IsBursted());
        engine.Advance(kSettle, kFrame);
    }
    vt::Transform& hopper = LevelPart("Hopper");
    Target& hopping = LevelTarget("Hopper/Target_Yellow_1");
    const vt::Vector3 was = hopper.position();
    for (int i = 0; i < 200 && hopper.position() == was; ++i) engine.Step(kFrame);
    ShootAt(hopper.position());
    WaitForBurst(hopping);
    engine.Advance(0.5f, kFrame);
    ExpectWon(3, 2);
}

TEST_F(LaterLevels, Level31FrozenMoversAreShotWhereTheyStopped) {
    PlayLevelNamed("Level_31");
    ShootAt(LevelPart("Pickup_Freeze_1").position());
    engine.Advance(1.5f, kFrame);
    ShootEach({"Target_Blue_1", "Spinner/Target_Red_1", "Pendulum/Target_Green_1"});
    ExpectWon(4, 1);
}

// The four dots lie on the four arrows of a split shot: one arrow takes them all.
TEST_F(LaterLevels, Level32OneSplitShotTakesTheFourDots) {
    PlayLevelNamed("Level_32");
    Tap("BtnSplitShot");
    engine.Step(kFrame);
    Shoot(PullAlong(35, 1.0f));
    engine.Advance(2.5f, kFrame);
    ExpectWon(1, 3);
}

// With no split shot left the level is still won, one arrow a dot, for one star.
TEST_F(LaterLevels, Level32IsWonWithoutTheSplitShot) {
    PlayLevelNamed("Level_32");
    ShootEach({"Target_Red_1", "Target_Blue_1", "Target_Green_1", "Target_Yellow_1"});
    ExpectWon(4, 2);
}

TEST_F(LaterLevels, Level33ShrunkBirdsLetTheArcThrough) {
    PlayLevelNamed("Level_33");
    ShootAt(LevelPart("Pickup_Shrink_1").position());
    engine.Advance(1.3f, kFrame);
    for (int shot = 0; shot < 2; ++shot) {
        WaitForNextArrow();
        Shoot(PullAlong(40, 1.0f));
        engine.Advance(1.3f, kFrame);
    }
    // A flat arc under the birds' loops.
    WaitForNextArrow();
    Shoot(PullAlong(21, 1.0f));
    engine.Advance(2.0f, kFrame);
    engine.Advance(3.0f, kFrame);
    EXPECT_EQ(BirdsHit(), 0);
    ExpectWon(4, 1);
}

TEST_F(LaterLevels, Level34ThePrismIsCaughtAtTheTop) {
    PlayLevelNamed("Level_34");
    Target& armored = LevelTarget("Target_Armored_1");
    for (int shot = 0; shot < 2; ++shot) {
        WaitForNextArrow();
        ShootAt(armored.transform().position());
        engine.Advance(kSettle, kFrame);
    }
    ASSERT_TRUE(armored.IsBursted());
    ShootAtMovingTop(LevelPart("ArrowDivert_1"), 3.0f);
    engine.Advance(2.5f, kFrame);
    ExpectWon(3, 3);
}

TEST_F(LaterLevels, Level35TheHammerFromTheHighSpot) {
    PlayLevelNamed("Level_35");
    ShootEach({"Target_Blue_1"});
    MoveBowTo("Spot_High");
    // A flat shot under the bird's loop.
    Shoot(PullAlong(17, 0.98f));
    engine.Advance(5.0f, kFrame);
    EXPECT_EQ(BirdsHit(), 0);
    ExpectWon(2, 3);
}

// Against a 30 s clock, four numbered dots on four movers: the swinging 1, the 2 on its raft, the 3 on
// the wheel; timed as the wheel carries the 3 down, that arrow runs on into the rising 4.
TEST_F(LaterLevels, Level36FourNumberedMoversAgainstTheClock) {
    PlayLevelNamed("Level_36");
    auto* timer = vt::FindObjectOfType<LevelTimer>();
    ASSERT_NE(timer, nullptr);
    ShootEachMoving({{"Pendulum/Sequence_1", 2.8f}, {"Raft/Sequence_2", 2.0f / 0.6f}});
    Target& four = LevelTarget("Sequence_4");
    ShootEachMoving({{"Wheel/Sequence_3", 360.0f / 90.0f}});
    EXPECT_TRUE(four.IsBursted());
    EXPECT_GT(timer->mCurrentTime, 3.0f);
    ExpectWon(3, 2);
}
