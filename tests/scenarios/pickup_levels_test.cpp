// The levels that bring in the pick-ups one at a time, won through the pointer with their noted shots.

#include "platform/prefs.h"
#include "platform/time.h"
#include "powerups/shrink_power_up.h"
#include "support/gameplay_fixture.h"

using namespace vantrel;

namespace {

class PickupLevels : public test::GameplayFixture {};
}  // namespace

// The dot shoots up and down and the other whirls on its arm: the snowflake stops both where they are.
TEST_F(PickupLevels, Level16TheFrozenMoversAreShotWhereTheyStopped) {
    PlayLevelNamed("Level_16");
    ASSERT_EQ(LevelTargets().size(), 2u);
    vt::Ref<vt::GameObject> freeze(LevelPart("Pickup_Freeze_1").gameObject());
    ShootAt(freeze->transform().position());
    for (int i = 0; i < 120 && freeze; ++i) engine.Step(kFrame);
    ASSERT_FALSE(freeze) << "the snowflake is set off";
    engine.Advance(kSettle, kFrame);
    for (const char* name : {"Target_Blue_1", "Spinner/Target_Red_1"}) {
        SCOPED_TRACE(name);
        Target& t = LevelTarget(name);
        const vt::Vector3 at = t.transform().position();
        engine.Advance(0.5f, kFrame);
        EXPECT_EQ(t.transform().position(), at) << "frozen";
        WaitForNextArrow();
        ShootAt(at);
        WaitForBurst(t);
        ASSERT_TRUE(t.IsBursted());
        engine.Advance(kSettle, kFrame);
    }
    ExpectWon(3, 1);
}

// Each dot has a bird circling it; shrunk, the birds leave room for the arrows to slip past.
TEST_F(PickupLevels, Level17TheShrunkBirdsLetTheArrowsThrough) {
    PlayLevelNamed("Level_17");
    ASSERT_EQ(LevelTargets().size(), 2u);
    auto* shrink = LevelPart("Pickup_Shrink_1").gameObject()->GetComponent<ShrinkPowerUp>();
    ShootAt(LevelPart("Pickup_Shrink_1").position());
    for (int i = 0; i < 120 && !shrink->used(); ++i) engine.Step(kFrame);
    ASSERT_TRUE(shrink->used());
    engine.Advance(0.6f, kFrame);
    struct Guarded {
        const char* dot;
        const char* bird;
    };
    for (Guarded g :
         {Guarded{"Target_Green_1", "Bird_1/Flyer"}, Guarded{"Target_Yellow_1", "Bird_2/Flyer"}}) {
        SCOPED_TRACE(g.dot);
        Target& t = LevelTarget(g.dot);
        WaitForNextArrow();
        EXPECT_NEAR(LevelPart(g.bird).localScale().x, 0.3f, 1e-3f) << "still small";
        ShootAt(t.transform().position());
        WaitForBurst(t);
        ASSERT_TRUE(t.IsBursted());
        engine.Advance(kSettle, kFrame);
    }
    // With birds in the level the win waits a moment after the last dot.
    engine.Advance(3.0f, kFrame);
    ExpectWon(3, 2);
}

// The red dot is walled in: only the burst star takes it, the blue one is shot.
TEST_F(PickupLevels, Level18TheWalledInDotFallsToTheBurstStar) {
    vt::Random::InitState(18);
    PlayLevelNamed("Level_18");
    ASSERT_EQ(LevelTargets().size(), 2u);
    Target& walled = LevelTarget("Vault/Target_Red_1");
    ShootAt(LevelPart("Pickup_RandomDestroy_1").position());
    WaitForBurst(walled);
    ASSERT_TRUE(walled.IsBursted());
    EXPECT_FALSE(LevelTarget("Target_Blue_1").IsBursted()) << "the star takes only the walled-in dot";
    engine.Advance(kSettle, kFrame);
    Target& open = LevelTarget("Target_Blue_1");
    WaitForNextArrow();
    ShootAt(open.transform().position());
    WaitForBurst(open);
    engine.Advance(0.5f, kFrame);
    ExpectWon(2, 3);
}

// The breakable wall shields both dots; one arrow knocks the hammer loose and it breaks through to them.
TEST_F(PickupLevels, Level19TheLooseHammerBreaksTheWallAndBurstsBothDots) {
    PlayLevelNamed("Level_19");
    ASSERT_EQ(LevelTargets().size(), 2u);
    ShootAt(LevelPart("Pickup_MovingHammer_1").position());
    engine.Advance(2.5f, kFrame);
    EXPECT_TRUE(LevelTarget("Target_Red_1").IsBursted());
    EXPECT_TRUE(LevelTarget("Target_Green_1").IsBursted());
    ExpectWon(1, 3);
}

// The hammer's level: its lesson brings the button forward with a free hammer, which smashes one dot and
// saves an arrow; the two other dots take two arrows.
TEST_F(PickupLevels, Level20TheLessonsFreeHammerSavesAnArrow) {
    PlayLevelNamed("Level_20");
    ASSERT_EQ(LevelTargets().size(), 3u);
    EXPECT_EQ(vt::Prefs::GetInt("Hammer", 0), 1) << "the lesson's hammer";
    Tap("BtnHammer");
    EXPECT_EQ(vt::Prefs::GetInt("HammerButtonPress", -1), 1);
    Target& guarded = LevelTarget("Target_Green_1");
    Press(guarded.transform().position());
    Release(guarded.transform().position());
    WaitForBurst(guarded);
    ASSERT_TRUE(guarded.IsBursted());
    EXPECT_EQ(vt::Prefs::GetInt("HammerStrike", -1), 1);
    ShootEach({"Target_Red_1", "Target_Blue_1"});
    ExpectWon(2, 3);
}

// Once the lesson is done the level gives no hammer and is won with its three arrows.
TEST_F(PickupLevels, Level20AfterTheLessonIsWonWithArrowsAlone) {
    vt::Prefs::SetInt("HammerButtonPress", 1);
    PlayLevelNamed("Level_20");
    EXPECT_EQ(vt::Prefs::GetInt("Hammer", 0), 0) << "no second free hammer";
    ShootEach({"Target_Green_1", "Target_Red_1", "Target_Blue_1"});
    ExpectWon(3, 2);
}
