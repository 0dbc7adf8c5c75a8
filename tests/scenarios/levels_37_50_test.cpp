// The last levels, which combine what the earlier ones taught, won through the pointer with their noted
// shots; the deceptive one is also lost the way its obvious first shot loses it.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "level_objects/non_shooting_item.h"
#include "platform/time.h"
#include "support/gameplay_fixture.h"

using namespace vantrel;

namespace {

// The length of a bird's oval loop at scale 1: its period is this over its speed.
constexpr float kLoop = 7.8356f;

class LastLevels : public test::GameplayFixture {
protected:
    // Until every arrow in the air has landed and the next one is in the bow (or the level is over).
    void WaitForArrowsToLand() {
        engine.Advance(0.5f, kFrame);
        for (int i = 0; i < 600 && !FlyingArrows().empty(); ++i) engine.Step(kFrame);
        for (int i = 0; i < 300 && game()._GameState == GameState::Running && bow() && !bow()->loadedArrow();
             ++i)
            engine.Step(kFrame);
    }
    // Lets the arrow reach the dot, which must burst, and waits for the next arrow.
    void ExpectBurst(Target& t) {
        WaitForBurst(t);
        ASSERT_TRUE(t.IsBursted()) << t.gameObject()->name;
        WaitForArrowsToLand();
    }
    // Two arrows for an armoured dot: the first knocks its armour off, the second bursts it.
    void ShootArmored(const char* path) {
        Target& t = LevelTarget(path);
        ShootAt(t.transform().position());
        WaitForArrowsToLand();
        ASSERT_FALSE(t.IsBursted()) << "armour takes the first arrow";
        ShootAt(t.transform().position());
        ExpectBurst(t);
    }
    // An aimed arrow at each of these standing dots, in order, each burst before the next.
    void ShootEachThenLand(std::initializer_list<const char*> dots) {
        for (const char* name : dots) {
            SCOPED_TRACE(name);
            Target& t = LevelTarget(name);
            ShootAt(t.transform().position());
            WaitForBurst(t);
            ASSERT_TRUE(t.IsBursted());
            WaitForArrowsToLand();
        }
    }
    // The bow moves to this bow spot: the spot button, then a tap on the spot.
    void MoveBowTo(const char* spot) {
        Tap("BtnBowReposition");
        const vt::Vector3 at = LevelPart(spot).position();
        Press(at);
        engine.StepFrames(6, kFrame);
        Release(at);
        engine.StepFrames(3, kFrame);
        ASSERT_EQ(bow()->transform().position(), at);
    }
    void ExpectWonOnceSettled(int arrows, int stars) {
        WaitForArrowsToLand();
        engine.Advance(3.5f, kFrame);  // a level with birds waits before its win stands
        EXPECT_EQ(game()._GameState, GameState::Win);
        EXPECT_EQ(game().pArrowUsed(), arrows);
        EXPECT_EQ(levels().GetLevelStars(levels().pCurrentLevel() + 1, game().pArrowUsed()), stars);
    }

    // Waits for the hopper to hop onto this spot, then shoots at it there before its next hop.
    void ShootAfterHop(vt::Transform& hopper, vt::Vector3 spot) {
        const auto there = [&] {
            const vt::Vector3 at = hopper.position();
            return std::fabs(at.x - spot.x) < 0.1f && std::fabs(at.y - spot.y) < 0.1f;
        };
        bool away = !there();
        for (int i = 0; i < 1800 && !(away && there()); ++i) {
            away = away || !there();
            engine.Step(kFrame);
        }
        ASSERT_TRUE(there()) << "the hopper never came to " << spot.x << ", " << spot.y;
        engine.StepFrames(2, kFrame);
        ShootAt(hopper.position());
    }
    // Where something repeating its motion with this period will be, from one period of watching it
    // frame by frame (standing still: where it is).
    struct Trace {
        float start = 0, period = 0;
        std::vector<vt::Vector3> seen;
        vt::Vector3 At(float t) const {
            if (period <= 0 || seen.empty()) return seen.empty() ? vt::Vector3{} : seen.back();
            float rel = t - start;
            const float span = static_cast<float>(seen.size() - 1) * kFrame;
            while (rel > span) rel -= period;
            const int i = std::clamp(static_cast<int>(rel / kFrame), 0, static_cast<int>(seen.size()) - 1);
            return seen[static_cast<size_t>(i)];
        }
    };
    // Shoots at `target` (moving with `period`, 0 when it stands still) at the first moment a flight
    // meets it before any block while keeping clear of every bird of the level (whose loops repeat every
    // `birdPeriod`), also for `after` seconds on past the dot, where the arrow flies on. Whatever is in
    // `avoid` is kept clear of as a bird is.
    void ShootPastBirds(vt::Transform& target, float period, float birdPeriod, float after = 0.15f,
                        std::vector<vt::Transform*> avoid = {}) {
        std::vector<vt::Transform*> birds = std::move(avoid);
        for (NonShootingItem* bird : vt::FindObjectsOfType<NonShootingItem>())
            if (!bird->isHit()) birds.push_back(&bird->transform());
        const float watch = std::max(period, birdPeriod) + 0.1f;
        Trace goal{vt::Time::time(), period, {}};
        std::vector<Trace> flock(birds.size(), Trace{vt::Time::time(), birdPeriod, {}});
        const auto record = [&] {
            goal.seen.push_back(target.position());
            for (size_t i = 0; i < birds.size(); ++i) flock[i].seen.push_back(birds[i]->position());
        };
        record();
        while (vt::Time::time() < goal.start + watch) {
            engine.Step(kFrame);
            record();
        }
        const vt::Vector3 b = bow()->transform().position();
        const float now = vt::Time::time();
        for (float wait = 0; wait < watch; wait += 0.1f) {
            const float release = now + wait + 3 * kFrame;  // press, drag, release
            for (int a = -60; a <= 80; ++a) {
                const float theta = static_cast<float>(a) * vt::Mathf::Deg2Rad;
                for (int p = 20; p <= 100; ++p) {
                    const float pull = static_cast<float>(p) / 100.0f;
                    const float vx = std::cos(theta) * 12.0f * pull, vy = std::sin(theta) * 12.0f * pull;
                    if (vx <= 0.1f) continue;
                    const float ox = b.x + std::cos(theta) * (0.7f - pull),
                                oy = b.y + std::sin(theta) * (0.7f - pull);
                    // The arrow's head, half a unit ahead of its middle.
                    const auto head = [&](float s) {
                        const float x = ox + vx * s, y = oy + vy * s - 4.905f * s * s;
                        const float sx = vx, sy = vy - 9.81f * s, len = std::sqrt(sx * sx + sy * sy);
                        return vt::Vector3{x + 0.55f * sx / len, y + 0.55f * sy / len, 0};
                    };
                    float hit = -1;
                    for (float s = 0.1f; s < 2.5f && hit < 0; s += 0.02f) {
                        const vt::Vector3 at = head(s);
                        if (at.y < -6.0f) break;
                        if ((goal.At(release + s) - at).Magnitude() < 0.4f) hit = s;
                    }
                    if (hit < 0 || !Clear(ox, oy, vx, vy, hit)) continue;
                    bool clear = true;
                    for (float s = 0; s < hit + after && clear; s += 0.02f)
                        for (const Trace& bird : flock)
                            if ((bird.At(release + s) - head(s)).Magnitude() < 0.9f) clear = false;
                    if (!clear) continue;
                    engine.Advance(wait, kFrame);
                    Shoot({b.x - std::cos(theta) * 3.0f * pull, b.y - std::sin(theta) * 3.0f * pull, 0});
                    return;
                }
            }
        }
        FAIL() << "no moment clear of the birds";
    }
};

// A flat arrow bursts the pair, one is timed to the raft's bob and two knock the armoured dot open.
TEST_F(LastLevels, Level37ThePairTheRaftAndTheArmouredDot) {
    PlayLevelNamed("Level_37");
    Target& second = LevelTarget("Target_Blue_1");
    ShootAt(LevelPart("Target_Red_1").position());
    ExpectBurst(second);
    Target& rider = LevelTarget("Raft/Target_Green_1");
    ShootAtMoving(rider.transform(), 2.5f);
    ExpectBurst(rider);
    ShootArmored("Target_Armored_1");
    ExpectWonOnceSettled(4, 2);
}

// The prism over the wall fans one arrow out to the three ledges behind it; the swinging dot is timed.
TEST_F(LastLevels, Level38ThePrismFansOverTheWall) {
    PlayLevelNamed("Level_38");
    std::vector<Target*> far = {&LevelTarget("Target_Yellow_1"), &LevelTarget("Target_Red_1"),
                                &LevelTarget("Target_Blue_1")};
    ShootAt(LevelPart("ArrowDivert_1").position());
    for (Target* t : far) WaitForBurst(*t);
    for (Target* t : far) EXPECT_TRUE(t->IsBursted()) << t->gameObject()->name;
    WaitForArrowsToLand();
    Target& swinging = LevelTarget("Pendulum/Target_Green_1");
    ShootAtMoving(swinging.transform(), 2.8f);
    ExpectBurst(swinging);
    ExpectWonOnceSettled(2, 3);
}

// Numbered dots in order: 1 rides its lift; 2 is caught on its low ring right after a hop, where the
// arrow flies on through 3 behind the turning bar.
TEST_F(LastLevels, Level39TheLiftThenTwoAndThreeWithOneArrow) {
    vt::Random::InitState(39);  // the hopper's order
    PlayLevelNamed("Level_39");
    Target& one = LevelTarget("Sequence_1");
    ShootAtMoving(one.transform(), 3.6f);
    ExpectBurst(one);
    Target& two = LevelTarget("Hopper/Sequence_2");
    Target& three = LevelTarget("Sequence_3");
    ShootAfterHop(two.transform(), LevelPart("Spot_2").position());
    ExpectBurst(two);
    ExpectBurst(three);
    EXPECT_FALSE(gameOver()._Visible);
    ExpectWonOnceSettled(2, 3);
}

// The high dot from where the bow stands, then from the ledge the dots on and under the roof.
TEST_F(LastLevels, Level40FromTheLedgeTheRoofIsNoCover) {
    PlayLevelNamed("Level_40");
    ShootEachThenLand({"Target_Green_1"});
    MoveBowTo("Spot_Ledge");
    ShootEachThenLand({"Target_Yellow_1", "Target_Red_1", "Target_Blue_1"});
    ExpectWonOnceSettled(4, 2);
}

// One arrow knocks the hammer loose; it breaks into the vault and bursts both dots; two for the armour.
TEST_F(LastLevels, Level41TheHammerBreaksIntoTheVault) {
    PlayLevelNamed("Level_41");
    std::vector<Target*> vault = {&LevelTarget("Target_Red_1"), &LevelTarget("Target_Green_1")};
    ShootAt(LevelPart("Pickup_MovingHammer_1").position());
    for (Target* t : vault) WaitForBurst(*t);
    for (Target* t : vault) EXPECT_TRUE(t->IsBursted()) << t->gameObject()->name;
    WaitForArrowsToLand();
    ShootArmored("Target_Armored_1");
    ExpectWonOnceSettled(3, 3);
}

// The high dot, then the two dots riding the turning wheel, each shot where it will be.
TEST_F(LastLevels, Level42TheWheelsRimDots) {
    PlayLevelNamed("Level_42");
    ShootEachThenLand({"Target_Yellow_1"});
    for (const char* path : {"Wheel/Target_Red_1", "Wheel/Target_Blue_1"}) {
        SCOPED_TRACE(path);
        Target& t = LevelTarget(path);
        ShootPastBirds(t.transform(), 9.0f, 3.92f);
        ExpectBurst(t);
    }
    ExpectWonOnceSettled(3, 2);
}

// The snowflake stops the swing, the whirl and the shuttle; the stopped swing and whirl line up.
TEST_F(LastLevels, Level43TheSnowflakeStopsTheMovers) {
    PlayLevelNamed("Level_43");
    vt::Ref<vt::GameObject> flake(LevelPart("Pickup_Freeze_1").gameObject());
    ShootAt(flake->transform().position());
    WaitForArrowsToLand();
    ASSERT_FALSE(flake) << "the snowflake is set off";
    Target& whirl = LevelTarget("Spinner/Target_Blue_1");
    ShootAt(LevelPart("Pendulum/Target_Red_1").position());
    ExpectBurst(whirl);
    ShootEachThenLand({"Target_Green_1"});
    ExpectWonOnceSettled(3, 1);
}

// The dot in the tunnel goes first, while the plug under the dot on the roof still stops its arrow short
// of the bird; the dot on the roof first takes the plug away, and the tunnel's arrow flies on into the bird.
TEST_F(LastLevels, Level44TheTunnelDotBeforeTheDotOnThePlug) {
    for (bool tunnelFirst : {true, false}) {
        SCOPED_TRACE(tunnelFirst ? "tunnel first" : "roof first");
        PlayLevelNamed("Level_44");
        if (tunnelFirst) {
            ShootEachThenLand({"Target_Green_1", "Target_Red_1", "Target_Yellow_1", "Target_Blue_1"});
            EXPECT_EQ(BirdsHit(), 0);
            ExpectWonOnceSettled(4, 2);
        } else {
            ShootEachThenLand({"Target_Red_1", "Target_Green_1"});
            EXPECT_EQ(BirdsHit(), 1);
            engine.Advance(3.5f, kFrame);
            EXPECT_EQ(game()._GameState, GameState::Loose);
            EXPECT_EQ(game().GetLevelFailReason()->_Reason, eLevelFailReason::NonShootingItems);
        }
    }
}

// The snowflake stops the movers and the birds; past the stopped birds one arrow takes 1 and flies on
// through 2 (kept clear of the 3), one more takes the 3.
TEST_F(LastLevels, Level45FrozenNumbersAmongFrozenBirds) {
    PlayLevelNamed("Level_45");
    ShootAt(LevelPart("Pickup_Freeze_1").position());
    WaitForArrowsToLand();
    Target& one = LevelTarget("Slider/Sequence_1");
    Target& two = LevelTarget("Pendulum/Sequence_2");
    Target& three = LevelTarget("Raft/Sequence_3");
    ShootPastBirds(one.transform(), 0.0f, 0.0f, 1.0f, {&three.transform()});
    ExpectBurst(one);
    ExpectBurst(two);  // the same arrow flies on through the stopped swing's dot
    ShootPastBirds(three.transform(), 0.0f, 0.0f, 1.0f);
    ExpectBurst(three);
    EXPECT_EQ(BirdsHit(), 0);
    ExpectWonOnceSettled(3, 1);
}

// A breather: one dot on each step of the stair.
TEST_F(LastLevels, Level46TheStair) {
    PlayLevelNamed("Level_46");
    ShootEachThenLand({"Target_Red_1", "Target_Blue_1", "Target_Green_1", "Target_Yellow_1"});
    ExpectWonOnceSettled(4, 1);
}

// Against the clock, the rising dots are led: the far one first, the pair side by side with one arrow.
TEST_F(LastLevels, Level47TheRisersPastTheTurningBar) {
    PlayLevelNamed("Level_47");
    const vt::Vector3 rising{0, 0.6f, 0};
    for (const char* dot : {"Risers/Target_Yellow_1", "Risers/Target_Green_1"}) {
        SCOPED_TRACE(dot);
        Target& t = LevelTarget(dot);
        LeadShotAt(t.transform(), rising);
        ExpectBurst(t);
    }
    // The pair side by side: aimed between them, where they will be, one flat arrow takes both.
    Target& red = LevelTarget("Risers/Target_Red_1");
    Target& blue = LevelTarget("Risers/Target_Blue_1");
    const auto between = [&] { return (red.transform().position() + blue.transform().position()) * 0.5f; };
    vt::Vector3 aim = between();
    for (int i = 0; i < 4; ++i)
        aim = between() + rising * (FlightTime(PullPointFor(aim, Flight::Flattest), aim) + 3 * kFrame);
    Shoot(PullPointFor(aim, Flight::Flattest));
    ExpectBurst(red);
    ExpectBurst(blue);
    ExpectWonOnceSettled(3, 3);
}

// The burst star between the two birds opens the sealed vault, shot as both birds are away; the dot on
// its post, and two arrows for the armoured dot on the raft.
TEST_F(LastLevels, Level48TheStarBetweenTheBirdsOpensTheVault) {
    PlayLevelNamed("Level_48");
    Target& sealed = LevelTarget("Vault/Target_Red_1");
    ShootPastBirds(LevelPart("Pickup_RandomDestroy_1"), 0.0f, kLoop / 2.2f);
    ExpectBurst(sealed);
    Target& post = LevelTarget("Target_Green_1");
    ShootPastBirds(post.transform(), 0.0f, kLoop / 2.2f);
    ExpectBurst(post);
    Target& rider = LevelTarget("Raft/Target_Armored_1");
    for (int hit = 0; hit < 2; ++hit) {
        ShootPastBirds(rider.transform(), 2.0f / 0.7f, kLoop / 2.2f);
        WaitForArrowsToLand();
    }
    EXPECT_TRUE(rider.IsBursted());
    EXPECT_EQ(BirdsHit(), 0);
    ExpectWonOnceSettled(4, 2);
}

// The wall hides everything from where the bow stands: the high spot sees over it, the far spot under
// the shelf.
TEST_F(LastLevels, Level49TwoSpotsPastTheWall) {
    PlayLevelNamed("Level_49");
    MoveBowTo("Spot_High");
    ShootEachThenLand({"Target_Green_1", "Target_Yellow_1"});
    MoveBowTo("Spot_Far");
    ShootEachThenLand({"Target_Red_1", "Target_Blue_1"});
    ExpectWonOnceSettled(4, 2);
}

// Four numbered dots on four movers, in order, past the bird; the armoured dot whenever.
TEST_F(LastLevels, Level50TheNumbersOnEveryMover) {
    vt::Random::InitState(50);  // the hopper's order
    PlayLevelNamed("Level_50");
    struct Step {
        const char* dot;
        float period;
    };
    for (Step s : {Step{"Raft/Sequence_1", 2.0f / 0.7f}, Step{"Pendulum/Sequence_2", 2.6f},
                   Step{"Wheel/Sequence_3", 8.0f}}) {
        SCOPED_TRACE(s.dot);
        Target& t = LevelTarget(s.dot);
        ShootPastBirds(t.transform(), s.period, kLoop / 2.4f, 1.0f);
        ExpectBurst(t);
        ASSERT_FALSE(gameOver()._Visible);
    }
    // The 4 is in reach only on its low ring.
    Target& four = LevelTarget("Hopper/Sequence_4");
    ShootAfterHop(four.transform(), LevelPart("Ring_1").position());
    ExpectBurst(four);
    Target& armored = LevelTarget("Target_Armored_1");
    for (int hit = 0; hit < 2; ++hit) {
        ShootPastBirds(armored.transform(), 0.0f, kLoop / 2.4f, 1.5f);
        WaitForArrowsToLand();
    }
    EXPECT_TRUE(armored.IsBursted());
    EXPECT_EQ(BirdsHit(), 0);
    ExpectWonOnceSettled(6, 1);
}

}  // namespace
