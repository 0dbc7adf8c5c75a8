// The pick-ups in the real gameplay scene, each in a small level built around it and set off by an arrow
// flying through it: the freeze, the shrink, the random burst and the loose hammer.
#include <string>
#include <vector>

#include "bow/arrow.h"
#include "effects/self_destruct.h"
#include "level_objects/floater.h"
#include "level_objects/move_animation.h"
#include "level_objects/object_follow_path.h"
#include "level_objects/rotate_ping_pong.h"
#include "level_objects/simple_move.h"
#include "level_objects/target_rotation.h"
#include "level_objects/teleport_object.h"
#include "platform/content/content.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"
#include "powerups/freeze_power_up.h"
#include "powerups/moving_hammer_powerup.h"
#include "powerups/random_destroy_powerup.h"
#include "powerups/shrink_power_up.h"
#include "support/gameplay_fixture.h"

using namespace vantrel;

namespace {

// Levels made for these tests. Every pick-up sits low on the left with nothing else on its row, so an arrow
// fired along y = -4 sets it off and touches nothing else.
constexpr const char* kTestLevels = R"({"templates": [
  {"name": "PickupTest_Freeze", "children": [
    {"template": "Target_Red", "name": "Spinner", "position": [6, 2],
     "components": [{"type": "TargetRotation", "m_RotationDirection": "AntiClockWise", "m_RotationSpeed": 90}]},
    {"template": "Target_Blue", "name": "Pulser", "position": [8, 0]},
    {"template": "Bird", "name": "Bird_1", "position": [3, 3]},
    {"name": "Spots", "children": [{"name": "A", "position": [9, 3]}, {"name": "B", "position": [10, 1]}]},
    {"name": "Hopper", "position": [9, 3],
     "components": [{"type": "TeleportObject", "m_TeleportPoints": [{"object": "Spots/A"}, {"object": "Spots/B"}],
                     "m_TeleportDelay": 0.4}]},
    {"name": "Swing", "components": [{"type": "MoveAnimation", "m_Time": 1,
                                       "m_LocalStartPosition": [-2, -2, 0], "m_LocalEndPosition": [-2, 0, 0]}]},
    {"name": "Drifter", "position": [5, -1],
     "components": [{"type": "SimpleMove", "m_MoveSpeed": 0.5, "m_MoveDirection": [0, 1, 0]}]},
    {"name": "Bobber", "position": [1, 0], "components": [{"type": "Floater"}]},
    {"name": "Rocker", "position": [2, 2], "components": [{"type": "RotatePingPong", "m_Angle": 30}]},
    {"name": "Freeze", "position": [-2, -4],
     "components": [{"type": "CircleCollider2D", "isTrigger": true, "radius": 0.55},
                    {"type": "FreezePowerUp", "m_DestroyParticles": {"template": "PickupPop"},
                     "m_AnimatorToDisable": [{"component": "Pulser/Visual"}]}]}
  ]},
  {"name": "PickupTest_Shrink", "children": [
    {"template": "Bird", "name": "Bird_1", "position": [3, 2]},
    {"template": "Bird", "name": "Bird_2", "position": [6, 0]},
    {"template": "Target_Red", "name": "Target_1", "position": [8, 3]},
    {"name": "Shrink", "position": [-2, -4],
     "components": [{"type": "PolygonCollider2D", "isTrigger": true,
                     "points": [[0.5, 0], [0, 0.5], [-0.5, 0], [0, -0.5]]},
                    {"type": "ShrinkPowerUp", "m_BirdsToShrink": [{"object": "Bird_1/Flyer"}],
                     "m_SpriteRenderer": {"component": "Shrink/Visual"},
                     "m_PolygonCollider": {"component": "Shrink"}, "m_PowerupParticles": {"object": "Shrink/Glints"},
                     "m_DestroyParticles": {"template": "PickupPop"}}],
     "children": [{"name": "Visual", "components": [{"type": "SpriteRenderer", "sprite": "Pickup_Shrink"}]},
                  {"name": "Glints"}]}
  ]},
  {"name": "PickupTest_Random", "children": [
    {"template": "Target_Red", "name": "T1", "position": [4, 2]},
    {"template": "Target_Blue", "name": "T2", "position": [6, 2]},
    {"template": "Target_Green", "name": "T3", "position": [8, 2]},
    {"template": "Target_Yellow", "name": "T4", "position": [6, 0]},
    {"template": "Pickup_RandomDestroy", "name": "Random", "position": [-2, -4]}
  ]},
  {"name": "PickupTest_RandomSequence",
   "components": [{"type": "SequenceManager", "m_SequenceTarget": [{"object": "Sequence_1"}, {"object": "Sequence_2"}]}],
   "children": [
    {"template": "Target_Sequence", "name": "Sequence_1", "position": [4, 2]},
    {"template": "Target_Sequence", "name": "Sequence_2", "position": [7, 3],
     "overrides": [{"path": "Number", "type": "SpriteRenderer", "sprite": "SequenceBadge_2"}]},
    {"template": "Pickup_RandomDestroy", "name": "Random", "position": [-2, -4]}
  ]},
  {"name": "PickupTest_Hammer", "children": [
    {"template": "Pickup_MovingHammer", "name": "Hammer", "position": [-2, -4]},
    {"template": "Target_Red", "name": "Above", "position": [-2, -1]},
    {"template": "Block_Breakable", "name": "Wall", "position": [-2, 1.5]},
    {"template": "Block_Breakable", "name": "Aside", "position": [3, -4]},
    {"template": "Target_Blue", "name": "Away", "position": [6, 2]}
  ]}
]})";

// The tests share one pattern: PlayTestLevel comes first, parts are then found by path through
// LevelPart, LevelTarget or In, and FireAlongRow sets a pick-up off. Simulated time passes only
// through engine.Step, StepFrames and Advance, so a test decides exactly how far an effect has run
// before it looks.
class Pickups : public test::GameplayFixture {
protected:
    // Adds a test level to this scene's level table and plays it.
    void PlayTestLevel(const std::string& name) {
        vt::TemplateLibrary& library = vt::TemplateLibrary::Main();
        // The library outlives a single level, and one load brings in all five templates of
        // kTestLevels, so only the first call that misses a name parses the text.
        if (!library.Has(name)) {
            std::string error;
            // A failed ASSERT returns from this helper alone; the calling test carries on after
            // it.
            ASSERT_TRUE(library.LoadText(kTestLevels, "pickups_test", error)) << error;
        }
        LevelData level;
        level._NumOfArrows = 5;
        level._ObstacleData.push_back({{0, 0, 0}, library.Get(name)});
        level._LevelStarsData = {{1, 3}, {3, 2}, {5, 1}};
        // Playing the same name again appends another entry, so the index is taken after the push:
        // the last one is always the level just built.
        levels().m_LevelData.push_back(level);
        PlayLevel(static_cast<int>(levels().m_LevelData.size()) - 1);
    }
    // An arrow flying right along the pick-ups' row without gravity, from just left of x.
    vt::Ref<Arrow> FireAlongRow(float x = -2.0f, float y = -4.0f) {
        // The start lies 1.5 to the left of x. With the defaults that is (-3.5, -4), outside the
        // freeze's trigger, whose left edge is at -2 - 0.55 = -2.55.
        vt::GameObject* copy = vt::Instantiate(*vt::TemplateLibrary::Main().Get("Arrow"), {x - 1.5f, y, 0},
                                               vt::Quaternion::identity());
        Arrow* arrow = copy->GetComponent<Arrow>();
        // Gravity goes off before the shot, so the arrow keeps its y all the way. The shots at y =
        // -2 and y = 3 depend on this as much as those along the pick-ups' row.
        arrow->m_Rigidbody->SetGravityScale(0.0f);
        arrow->ShootArrow({1, 0, 0}, 12.0f);
        // A Ref can still be tested once the arrow has been destroyed, which is how the hammer
        // test sees that its arrow is spent; a raw pointer would dangle there.
        return vt::Ref<Arrow>(arrow);
    }
    // The restarted attempt has new objects, so component pointers and transforms fetched before
    // this call must not be used after it. Look the parts up by path again.
    void Restart() {
        game().RestartLevel();
        engine.StepFrames(3, kFrame);
        engine.Advance(1.05f, kFrame);
    }
    // The pick-ups' particle effects in the scene.
    int PickupPops() {
        // Matching a piece of the name also counts copies whose name carries more than
        // "PickupPop". An effect counts only while its SelfDestruct exists, so tests that expect
        // one must look soon after the hit.
        int count = 0;
        for (SelfDestruct* effect : vt::FindObjectsOfType<SelfDestruct>())
            count += effect->gameObject()->name.find("PickupPop") != std::string::npos ? 1 : 0;
        return count;
    }
    // The path has to name the very object that holds the component: a bird's path mover sits on
    // "Bird_1/Flyer", not on "Bird_1". The result is a plain pointer, good only as long as that
    // object lives.
    template <class T>
    T* In(const std::string& path) {
        return LevelPart(path).gameObject()->GetComponent<T>();
    }
};

// Where everything that moves by itself stands: positions and z angles, the hopper's clock, the pulse.
struct Pose {
    // Filled in the order flyer, swing, drifter, bobber. The names array in expectMoving labels
    // failures by the same index, so the two lists must change together.
    std::vector<vt::Vector3> at;
    // Spinner first, Rocker second; the failure message picks its label from that index.
    std::vector<float> angle;
    float hopClock = 0;
    float pulse = 0;
};

}  // namespace

// The freeze in this level has neither a path list nor a rotator list, which makes it the
// untargeted kind that stops every mover. One check, expectMoving, runs before the hit, during the
// freeze and after a restart, so a mover that never moved at all would already fail the first
// round.
TEST_F(Pickups, FreezeStopsEveryMoverForTheRestOfTheLevelAndARestartBringsThemBack) {
    PlayTestLevel("PickupTest_Freeze");
    // Each call finds its parts by path again, so the same lambda still works after the restart
    // has replaced the objects.
    auto pose = [&] {
        Pose p;
        // The hopper may land where it stood: its clock tells whether it runs.
        for (const char* path : {"Bird_1/Flyer", "Swing", "Drifter", "Bobber"})
            p.at.push_back(LevelPart(path).position());
        for (const char* path : {"Spinner", "Rocker"}) p.angle.push_back(LevelPart(path).eulerAngles().z);
        p.hopClock = In<TeleportObject>("Hopper")->timer();
        p.pulse = In<vt::Animator>("Pulser/Visual")->currentIdleValue();
        return p;
    };
    // Comparing "did it move" with the flag lets one lambda check both directions, and the small
    // thresholds keep float noise from passing as movement. An angle that wraps still counts:
    // going from 350 to 17 degrees gives a difference of 333.
    auto expectMoving = [&](bool moving) {
        const Pose before = pose();
        // The span is shorter than the hopper's delay of 0.4, so a full hop period does not fit
        // between the two samples.
        engine.Advance(0.3f, kFrame);
        const Pose after = pose();
        const char* names[] = {"bird", "swing", "drifter", "floater"};
        for (size_t i = 0; i < before.at.size(); ++i)
            EXPECT_EQ((after.at[i] - before.at[i]).Magnitude() > 1e-4f, moving) << names[i];
        for (size_t i = 0; i < before.angle.size(); ++i)
            EXPECT_EQ(std::abs(after.angle[i] - before.angle[i]) > 1e-3f, moving)
                << (i ? "rocker" : "spinner");
        EXPECT_EQ(after.hopClock != before.hopClock, moving) << "hopper's clock";
        EXPECT_EQ(after.pulse != before.pulse, moving) << "listed animation";
    };
    {
        SCOPED_TRACE("before the freeze");
        expectMoving(true);
    }
    // Taken before the shot, because the path leads nowhere once the pick-up is gone; the Ref then
    // reads as false.
    vt::Ref<vt::GameObject> pickup(LevelPart("Freeze").gameObject());
    FireAlongRow();
    // Stepping ends on the frame the pick-up vanishes, while its short-lived particles can still
    // be counted. The limit of 60 frames turns a miss into a failure instead of an endless loop.
    for (int i = 0; i < 60 && pickup; ++i) engine.Step(kFrame);
    ASSERT_FALSE(pickup) << "the freeze goes once set off";
    EXPECT_EQ(PickupPops(), 1) << "its particles stay a moment";
    // m_AnimatorToDisable names only Pulser/Visual, so the spinner's own animator keeps running
    // although its rotation stops.
    EXPECT_TRUE(In<vt::Animator>("Spinner/Visual")->enabled()) << "only listed animations stop";
    {
        SCOPED_TRACE("frozen");
        expectMoving(false);
        // The second look comes two seconds later to show that the freeze does not wear off by
        // itself.
        engine.Advance(2.0f, kFrame);
        expectMoving(false);
    }
    Restart();
    {
        SCOPED_TRACE("after a restart");
        expectMoving(true);
    }
}

TEST_F(Pickups, FreezeWithListsStopsOnlyTheListedPathsAndRotators) {
    PlayTestLevel("PickupTest_Freeze");
    auto* freeze = In<FreezePowerUp>("Freeze");
    auto* listedPath = In<ObjectFollowPath>("Bird_1/Flyer");
    auto* listedRotator = In<TargetRotation>("Spinner");
    // The level text leaves both lists empty; filling them before the arrow arrives turns this
    // into a targeted freeze.
    freeze->m_ObjectFollowPathList = {vt::Ref<ObjectFollowPath>(listedPath)};
    freeze->m_TargetRotationList = {vt::Ref<TargetRotation>(listedRotator)};
    // An unlisted path mover and rotator of the same level.
    auto* other = engine.scene().CreateGameObject("Other");
    auto* otherPath = other->AddComponent<ObjectFollowPath>();
    auto* otherRotator = other->AddComponent<TargetRotation>();
    // Something that is not an arrow passing through sets nothing off.
    auto* pebble = engine.scene().CreateGameObject("Pebble");
    // The pebble starts 1.5 above the pick-up and has to fall 1.5 + 0.55 + 0.2 = 2.25 to pass
    // right through the trigger. At a gravity of 9.81 that takes about 0.7 s, within the second
    // allowed below.
    pebble->transform().SetPosition(LevelPart("Freeze").position() + vt::Vector3{0, 1.5f, 0});
    pebble->AddComponent<vt::Rigidbody2D>();
    pebble->AddComponent<vt::CircleCollider2D>()->SetRadius(0.2f);
    engine.Advance(1.0f, kFrame);
    EXPECT_TRUE(listedPath->enabled());
    EXPECT_TRUE(LevelPart("Freeze").gameObject()->activeSelf());
    // The arrow follows the pebble through the same trigger, which proves the pick-up was working
    // and had ignored the pebble for what it is. The freeze pointer is not used from here on, as
    // the pick-up goes once hit.
    FireAlongRow();
    engine.Advance(0.5f, kFrame);
    EXPECT_FALSE(listedPath->enabled());
    EXPECT_FALSE(listedRotator->enabled());
    EXPECT_TRUE(otherPath->enabled());
    EXPECT_TRUE(otherRotator->enabled());
    EXPECT_TRUE(In<SimpleMove>("Drifter")->enabled()) << "a targeted freeze leaves the level's other movers";
}

TEST_F(Pickups, ShrinkShrinksTheListedBirdsThenGrowsThemBack) {
    PlayTestLevel("PickupTest_Shrink");
    vt::Transform& listed = LevelPart("Bird_1/Flyer");
    vt::Transform& unlisted = LevelPart("Bird_2/Flyer");
    auto* shrink = In<ShrinkPowerUp>("Shrink");
    FireAlongRow();
    // This pick-up is not destroyed by the hit, so the loop watches used() and the plain pointer
    // stays good throughout.
    for (int i = 0; i < 60 && !shrink->used(); ++i) engine.Step(kFrame);
    ASSERT_TRUE(shrink->used());
    // Hidden and without its collider, the pick-up looks gone and cannot be hit again, yet its
    // object must live on because the delayed ScaleUp runs on it.
    EXPECT_FALSE(shrink->m_SpriteRenderer->enabled());
    EXPECT_FALSE(shrink->m_PolygonCollider->enabled());
    EXPECT_FALSE(LevelPart("Shrink/Glints").gameObject()->activeSelf());
    EXPECT_FALSE(LevelPart("Shrink").gameObject()->IsDestroyQueued()) << "it stays for the grow-back";

    engine.Advance(0.6f, kFrame);  // shrunk, holding
    EXPECT_NEAR(listed.localScale().x, 0.5f, 1e-3f);
    // A flyer's resting scale is 0.95, so this value means the shrink never touched the unlisted
    // bird.
    EXPECT_NEAR(unlisted.localScale().x, 0.95f, 1e-4f);
    engine.Advance(1.0f, kFrame);  // growing back
    // About 1.6 s after the hit the scale must lie strictly between 0.501 and 0.99: already
    // growing, not yet done.
    EXPECT_GT(listed.localScale().x, 0.5f + 1e-3f);
    EXPECT_LT(listed.localScale().x, 1.0f - 1e-2f);
    engine.Advance(4.6f, kFrame);
    // The growth ends at 1, not at the 0.95 the bird began with; the tolerance of 0.001 tells the
    // two apart.
    EXPECT_NEAR(listed.localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(listed.localScale().y, 1.0f, 1e-3f);
}

TEST_F(Pickups, AShrinkCutShortLeavesNoGrowBackBehind) {
    enum class Cut { Restart, BirdGone };
    for (Cut cut : {Cut::Restart, Cut::BirdGone}) {
        SCOPED_TRACE(cut == Cut::Restart ? "level restarted" : "bird destroyed");
        PlayTestLevel("PickupTest_Shrink");
        FireAlongRow();
        // Long enough for the arrow to hit, but still inside the hold: the test above finds the
        // bird small 0.6 s after its hit. The cut therefore comes while the grow-back is pending.
        engine.Advance(0.3f, kFrame);
        ASSERT_TRUE(In<ShrinkPowerUp>("Shrink")->used());
        if (cut == Cut::Restart) {
            Restart();
        } else {
            // Destroying the parent takes the listed Flyer with it, so the grow-back comes due
            // with its bird gone.
            vt::Destroy(LevelPart("Bird_1").gameObject());
        }
        // Past the hold and the whole grow-back: the new bird keeps its own size (the grow-back would take
        // it to 1), the other bird is never touched, and nothing is left pending.
        for (float t : {0.5f, 1.0f, 6.0f}) {
            // The waits add up to checks at 0.5, 1.5 and 7.5 s after the cut. An uninterrupted
            // shrink is back at full size by about 6.2 s.
            engine.Advance(t, kFrame);
            if (cut == Cut::Restart) {
                EXPECT_FALSE(In<ShrinkPowerUp>("Shrink")->used())
                    << "a new attempt starts with a new pick-up";
                EXPECT_FALSE(In<ShrinkPowerUp>("Shrink")->IsInvoking("ScaleUp"));
                EXPECT_NEAR(LevelPart("Bird_1/Flyer").localScale().x, 0.95f, 1e-4f)
                    << "the new bird keeps its size";
            }
            EXPECT_NEAR(LevelPart("Bird_2/Flyer").localScale().x, 0.95f, 1e-4f);
        }
        EXPECT_FALSE(In<ShrinkPowerUp>("Shrink")->IsInvoking("ScaleUp"));
        // Every round leaves through the main menu and gives it three frames, so the next
        // PlayTestLevel does not start on top of this level.
        game().GoToMainMenu();
        engine.StepFrames(3, kFrame);
    }
}

TEST_F(Pickups, RandomDestroyBurstsOneStandingTargetAndNeverOneAlreadyBurst) {
    const char* names[] = {"T1", "T2", "T3", "T4"};
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The level is played afresh for each seed, since bursts from the last round would spoil
        // the count.
        PlayTestLevel("PickupTest_Random");
        // Two of the four are down already; which two varies with the seed.
        LevelTarget(names[seed % 4]).BurstTarget();
        // The modulo wraps the pair around: seed 3 takes down names[3] and names[0], that is T4
        // and T1, leaving T2 and T3 to choose from.
        LevelTarget(names[(seed + 1) % 4]).BurstTarget();
        // Seeding comes after the level is built and the two bursts are done, so random draws made
        // by those steps cannot shift the pick-up's choice.
        vt::Random::InitState(seed);
        vt::Ref<vt::GameObject> pickup(LevelPart("Random").gameObject());
        FireAlongRow();
        for (int i = 0; i < 60 && pickup; ++i) engine.Step(kFrame);
        EXPECT_FALSE(pickup);
        int burst = 0;
        for (const char* name : names) burst += LevelTarget(name).IsBursted() ? 1 : 0;
        // Two were down before. A total of 2 would mean the pick fell on a burst target or on
        // none, and 4 that it took both.
        EXPECT_EQ(burst, 3) << "exactly one more target burst";
        game().GoToMainMenu();
        engine.StepFrames(3, kFrame);
    }
}

TEST_F(Pickups, RandomDestroyWithASetBurstsTheStandingOnesOfItOrNothingWhenAllAreDown) {
    PlayTestLevel("PickupTest_Random");
    auto* pickup = In<RandomDestroyPowerup>("Random");
    // A predefined set replaces the random choice: every member still standing bursts, here T1 and
    // T3, as T2 is taken down first.
    pickup->m_PredefinedBurstObjcets = {vt::Ref<Target>(&LevelTarget("T1")),
                                        vt::Ref<Target>(&LevelTarget("T2")),
                                        vt::Ref<Target>(&LevelTarget("T3"))};
    LevelTarget("T2").BurstTarget();
    FireAlongRow();
    engine.Advance(0.5f, kFrame);
    EXPECT_TRUE(LevelTarget("T1").IsBursted());
    EXPECT_TRUE(LevelTarget("T3").IsBursted());
    EXPECT_FALSE(LevelTarget("T4").IsBursted()) << "outside the set";

    // With every target down it only goes, leaving its particles.
    game().GoToMainMenu();
    engine.StepFrames(3, kFrame);
    PlayTestLevel("PickupTest_Random");
    for (const char* name : {"T1", "T2", "T3"}) LevelTarget(name).BurstTarget();
    auto* empty = In<RandomDestroyPowerup>("Random");
    // T4 still stands at this point but is not among the candidates passed in, so the empty list
    // also shows that only those candidates are considered.
    empty->UpdateBurstTargetList({vt::Ref<Target>(&LevelTarget("T1"))});
    EXPECT_TRUE(empty->m_NonBurstedTargetList.empty()) << "a burst candidate is never listed";
    vt::Ref<vt::GameObject> gone(empty->gameObject());
    LevelTarget("T4").BurstTarget();
    // Bursting targets leaves no PickupPop of its own, so the one counted at the end must come
    // from this pick-up.
    EXPECT_EQ(PickupPops(), 0);
    FireAlongRow();
    for (int i = 0; i < 60 && gone; ++i) engine.Step(kFrame);
    EXPECT_FALSE(gone);
    EXPECT_EQ(PickupPops(), 1);
}

TEST_F(Pickups, TheHammerKnockedLooseBurstsTargetsAndBreaksBreakablesOnItsWay) {
    PlayTestLevel("PickupTest_Hammer");
    auto* hammer = In<MovingHammerPowerup>("Hammer");
    // The reference belongs to the hammer and is last read well before the hammer flies out of the
    // level and is destroyed.
    vt::Rigidbody2D& body = *hammer->m_Rigidbody;
    vt::GameObject* wall = LevelPart("Wall").gameObject();
    // Fetched now because the break moves this object out from under Wall, after which the path
    // "Wall/Broken" would no longer find it.
    vt::GameObject* broken = LevelPart("Wall/Broken").gameObject();
    EXPECT_EQ(body.bodyType(), vt::RigidbodyType2D::Kinematic);
    engine.Advance(0.5f, kFrame);
    EXPECT_FALSE(LevelTarget("Above").IsBursted()) << "a hanging hammer waits for an arrow";

    vt::Ref<Arrow> arrow = FireAlongRow();
    // The switch from kinematic to dynamic is the sign that the hammer has been knocked loose.
    for (int i = 0; i < 60 && body.bodyType() == vt::RigidbodyType2D::Kinematic; ++i) engine.Step(kFrame);
    ASSERT_EQ(body.bodyType(), vt::RigidbodyType2D::Dynamic);
    // One more frame lets the launch show in the body's velocity and the spent arrow be removed
    // before both are checked.
    engine.Step(kFrame);
    EXPECT_FALSE(arrow) << "the arrow is spent on the hammer";
    EXPECT_GT(body.velocity().y, 15.0f) << "flies off along its up";
    EXPECT_NEAR(body.velocity().x, 0.0f, 0.5f);
    EXPECT_LT(body.angularVelocity(), -500.0f) << "spinning clockwise";

    // The wall hangs 5.5 above the hammer's start. At the 15 units per second checked above, half
    // a second covers about 7.5 before gravity takes its share, enough to pass both the target and
    // the wall.
    engine.Advance(0.5f, kFrame);
    EXPECT_TRUE(LevelTarget("Above").IsBursted());
    EXPECT_FALSE(wall->activeSelf()) << "the breakable is hidden";
    EXPECT_TRUE(broken->activeInHierarchy()) << "its broken look stays in the level";
    // The broken look now shares the hammer's parent. Left as a child of the hidden wall it would
    // be inactive in the hierarchy and could not be seen.
    EXPECT_EQ(broken->transform().parent(), hammer->transform().parent());
    // This block stands on the arrow's own row, further right, so it also shows that the arrow did
    // not fly on past the hammer.
    EXPECT_TRUE(LevelPart("Aside").gameObject()->activeSelf()) << "what it never passed stays whole";
    EXPECT_FALSE(LevelTarget("Away").IsBursted());
    // A hammer hung at a slant flies off along its own up.
    vt::GameObject* slanted = vt::Instantiate(*vt::TemplateLibrary::Main().Get("Pickup_MovingHammer"),
                                              {4, -2, 0}, vt::Quaternion::Euler(0, 0, 30));
    vt::Rigidbody2D& slantedBody = *slanted->GetComponent<MovingHammerPowerup>()->m_Rigidbody;
    FireAlongRow(4.0f, -2.0f);
    for (int i = 0; i < 60 && slantedBody.bodyType() == vt::RigidbodyType2D::Kinematic; ++i)
        engine.Step(kFrame);
    engine.Step(kFrame);
    // Only the direction matters here, so the speed is divided out. Up turned 30 degrees
    // anticlockwise is (-sin 30, cos 30) = (-0.5, 0.866).
    const vt::Vector2 v = slantedBody.velocity().Normalized();
    EXPECT_NEAR(v.x, -0.5f, 0.05f);
    EXPECT_NEAR(v.y, 0.866f, 0.05f);
    // Once it has left the level far behind, it is gone.
    vt::Ref<MovingHammerPowerup> flying(hammer);
    // The two waits bracket the removal: the first hammer must survive these two seconds and be
    // gone after six more. Only the Ref is tested, as the plain hammer pointer may dangle by then.
    engine.Advance(2.0f, kFrame);
    EXPECT_TRUE(flying) << "still on its way";
    engine.Advance(6.0f, kFrame);
    EXPECT_FALSE(flying);
}

// A numbered dot burst by the star counts as its hit: the order goes on from it, so the next dot shot is
// in turn (it used to read as out of order and lose the level).
TEST_F(Pickups, ADotTheStarBurstsCountsInItsSequence) {
    PlayTestLevel("PickupTest_RandomSequence");
    // Naming the first dot as the whole set takes chance out of it; a random pick could burst the
    // second dot first.
    In<RandomDestroyPowerup>("Random")->m_PredefinedBurstObjcets = {
        vt::Ref<Target>(&LevelTarget("Sequence_1"))};
    FireAlongRow();
    engine.Advance(0.5f, kFrame);
    ASSERT_TRUE(LevelTarget("Sequence_1").IsBursted());
    // This arrow starts at (4, 3), one unit above the first dot, and flies straight to the second
    // at (7, 3).
    FireAlongRow(5.5f, 3.0f);  // through the second dot only
    engine.Advance(1.0f, kFrame);
    ASSERT_TRUE(LevelTarget("Sequence_2").IsBursted());
    // The win depends on the star's burst having advanced the order: only then is the second dot
    // the one due when the arrow reaches it.
    EXPECT_EQ(game()._GameState, GameState::Win);
}
