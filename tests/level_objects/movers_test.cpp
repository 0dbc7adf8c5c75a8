// The moving and redirecting level objects in the real gameplay scene: the arrow divert, the teleporter,
// the path follower, the swing, the rotators, the floater and the drifter, and arrows riding in them.
#include <functional>
#include <set>

#include "bow/arrow.h"
#include "bow/arrow_divert.h"
#include "level_objects/floater.h"
#include "level_objects/move_animation.h"
#include "level_objects/object_follow_path.h"
#include "level_objects/rotate_ping_pong.h"
#include "level_objects/simple_move.h"
#include "level_objects/target_rotation.h"
#include "level_objects/teleport_object.h"
#include "platform/content/content.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/particle_effect.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "support/gameplay_fixture.h"

using namespace vantrel;

namespace {

// Adds spawning helpers to the gameplay fixture, which supplies the engine, the game state and the
// list of flying arrows. The helpers only place objects and set values; nothing moves until a test
// calls Step or Advance, so a test can still change settings between spawning and the first frame.
class Movers : public test::GameplayFixture {
protected:
    // An arrow from the content's template, flying from `at` along `direction`; without gravity when asked,
    // so it keeps exactly its launch speed.
    Arrow* Fire(const char* templateName, vt::Vector3 at, vt::Vector3 direction, float speed,
                bool gravity = true) {
        // The template name must exist in the library, since the result of Get is dereferenced at
        // once, and for Fire the template must carry an Arrow on its top object.
        vt::GameObject* copy =
            vt::Instantiate(*vt::TemplateLibrary::Main().Get(templateName), at, vt::Quaternion::identity());
        Arrow* arrow = copy->GetComponent<Arrow>();
        // Gravity goes off before the shot, so not a single step of the flight is bent by it.
        if (!gravity) arrow->m_Rigidbody->SetGravityScale(0.0f);
        arrow->ShootArrow(direction, speed);
        return arrow;
    }
    vt::GameObject* Spawn(const char* templateName, vt::Vector3 at) {
        return vt::Instantiate(*vt::TemplateLibrary::Main().Get(templateName), at,
                               vt::Quaternion::identity());
    }
    // A solid post standing upright at `at`.
    vt::GameObject* Post(vt::Vector3 at, vt::GameObject* parent = nullptr) {
        vt::GameObject* post = parent ? parent->CreateChild("Post") : engine.scene().CreateGameObject("Post");
        // This sets the world position, so a parent's offset is cancelled out: under a holder at x
        // 20.5, a post asked for at x 20 ends up half a unit to the holder's left.
        post->transform().SetPosition(at);
        // The post is 0.4 wide and reaches 1.5 above and below its centre, so the shots that tests
        // fire half a unit above the centre still hit its side.
        post->AddComponent<vt::BoxCollider2D>()->SetSize({0.4f, 3.0f});
        return post;
    }
};

}  // namespace

// Runs the same catch twice, once with each launch mode, and compares the three copies with marks
// recorded beforehand. The placeholders go away with the divert, so everything needed from them is
// copied out before the arrow is fired.
TEST_F(Movers, ADivertSendsCopiesOfTheArrowAlongItsPlaceholders) {
    PlayLevel(0);
    struct Case {
        bool fullForce;
        float gravity;
        float speed;
    };
    // The last number is the speed expected of the copies. With full force it is 20 although the
    // arrow arrives at 7; without it the copies keep the incoming 7.
    for (Case c : {Case{true, 1.0f, 20.0f}, Case{false, 0.5f, 7.0f}}) {
        SCOPED_TRACE(c.fullForce ? "full force" : "incoming speed");
        vt::GameObject* divertObject = Spawn("ArrowDivert_3Way", {30, 0, 0});
        auto* divert = divertObject->GetComponent<ArrowDivert>();
        divert->m_ShootWithFullForce = c.fullForce;
        divert->m_GravityScale = c.gravity;
        ASSERT_EQ(divert->m_Arrows.size(), 3u);
        // Directions and positions are stored as plain values because the slots can't be read
        // after the catch. The references are kept only to see that the placeholders disappear.
        std::vector<vt::Vector3> facings, spots;
        std::vector<vt::Ref<vt::GameObject>> placeholders;
        for (const auto& slot : divert->m_Arrows) {
            facings.push_back(slot->transform().right());
            spots.push_back(slot->transform().position());
            placeholders.emplace_back(slot->gameObject());
        }
        // A Ref turns false once its object is destroyed, which lets the checks below ask whether
        // something is gone without touching a dead pointer.
        vt::Ref<vt::GameObject> divertRef(divertObject);
        vt::Ref<vt::ParticleEffect> sparkle(divert->m_CatchEffect);
        ASSERT_TRUE(sparkle);
        // Three units at speed 7 take a little over 0.4 s, and the loop gives up after 60 steps if
        // nothing catches the arrow.
        vt::Ref<Arrow> incoming(Fire("Arrow", {27, 0, 0}, {1, 0, 0}, 7.0f, false));
        // Read now, because the caught arrow no longer exists when the copies are compared with
        // it.
        const vt::Vector3 incomingScale = incoming->transform().lossyScale();
        for (int i = 0; i < 60 && incoming; ++i) engine.Step(kFrame);
        ASSERT_FALSE(incoming) << "the caught arrow is gone";
        EXPECT_FALSE(divertRef) << "a divert catches one arrow and goes";
        for (const auto& p : placeholders) EXPECT_FALSE(p);
        ASSERT_TRUE(sparkle) << "the sparkle stays behind a moment";
        EXPECT_GT(sparkle->particleCount(), 0);

        auto copies = FlyingArrows();
        ASSERT_EQ(copies.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            // Match each copy to the placeholder whose direction it flies in.
            Arrow* copy = nullptr;
            // The order of FlyingArrows() is not relied on. Both vectors have length one, so a dot
            // product above 0.9995 means the directions differ by less than about 1.8 degrees, far
            // tighter than the spread between placeholders has to be.
            for (Arrow* a : copies)
                if (vt::Vector2::Dot(a->m_Rigidbody->velocity().Normalized(), {facings[i].x, facings[i].y}) >
                    0.9995f)
                    copy = a;
            ASSERT_NE(copy, nullptr) << "no copy leaves along placeholder " << i;
            // The copies fly under their own gravity scale from the moment they leave, so their
            // speed may already have drifted slightly from the launch value.
            EXPECT_NEAR(copy->m_Rigidbody->velocity().Magnitude(), c.speed, 0.25f);
            EXPECT_LT((copy->transform().position() - spots[i]).Magnitude(), 0.7f) << "leaves from its mark";
            // The copies must not hang under the divert, which is destroyed by the catch.
            EXPECT_EQ(copy->transform().parent(), nullptr);
            EXPECT_NEAR(copy->transform().lossyScale().x, incomingScale.x, 1e-4f);
            EXPECT_FLOAT_EQ(copy->m_Rigidbody->gravityScale(), c.gravity);
            EXPECT_NE(copy->gameObject()->name.find("Arrow"), std::string::npos) << "targets still know it";
        }
        // Without this clearing, the first case's copies would be counted again by the second
        // case, which expects exactly three flying arrows.
        for (Arrow* a : copies) vt::Destroy(a->gameObject());
        engine.Step(kFrame);
    }
    // Checked after both cases. The shots made through Fire go straight to ShootArrow, so they
    // don't raise the count either.
    EXPECT_EQ(game().pArrowUsed(), 0) << "a divert's copies are not shots";
}

// Uses one divert for both halves: the pebble must leave it whole, or there is nothing left to
// catch the split shot afterwards.
TEST_F(Movers, ADivertIgnoresWhatIsNotAnArrowAndASplitShotSplitsAgain) {
    PlayLevel(0);
    vt::Ref<vt::GameObject> divert(Spawn("ArrowDivert_3Way", {30, 0, 0}));
    // A narrow catching area, so that only the split shot itself enters it and not its extras.
    divert->GetComponent<vt::CircleCollider2D>()->SetRadius(0.1f);
    // A falling pebble with a body but no arrow passes through.
    auto* pebble = engine.scene().CreateGameObject("ArrowShapedPebble");
    // The pebble's name contains "Arrow", so a divert that judged by name would wrongly catch it.
    // It starts 1.5 above the divert and has to fall more than 3 units to count as having passed
    // through.
    pebble->transform().SetPosition({30, 1.5f, 0});
    pebble->AddComponent<vt::Rigidbody2D>();
    pebble->AddComponent<vt::CircleCollider2D>()->SetRadius(0.2f);
    engine.Advance(0.9f, kFrame);
    ASSERT_LT(pebble->transform().position().y, -1.5f) << "the pebble fell through the divert";
    ASSERT_TRUE(divert);
    EXPECT_EQ(divert->GetComponent<ArrowDivert>()->m_Arrows.size(), 3u);
    // The first placeholder is still alive, so the pebble has not used up the divert's slots.
    EXPECT_TRUE(divert->GetComponent<ArrowDivert>()->m_Arrows[0]);

    // A split shot through it: each of its three copies fans out into four again.
    vt::Ref<Arrow> split(Fire("Arrow_Split", {28.5f, 0, 0}, {1, 0, 0}, 7.0f, false));
    // Counted with no step after the shot, so the extras must exist as soon as ShootArrow returns.
    const size_t before = FlyingArrows().size();  // the split shot and its own three extras
    for (int i = 0; i < 60 && split; ++i) engine.Step(kFrame);
    ASSERT_FALSE(split);
    EXPECT_FALSE(divert);
    EXPECT_EQ(before, 4u);
    // Its extras fly on beside the divert; the caught arrow became three split shots of four each.
    EXPECT_EQ(FlyingArrows().size(), 3u + 3u * 4u);
}

// Three stages share one hopper: timing and coverage of a full cycle, standing still while the
// game is held, and a second cycle with a moved spot. The later stages rely on the first ending
// exactly on its fourth hop.
TEST_F(Movers, ATeleporterHopsToEverySpotOncePerCycleOnlyWhileTheGameRuns) {
    PlayLevel(0);
    // A fixed seed makes the run repeatable. The checks compare sets, so they don't depend on
    // which order this seed gives.
    vt::Random::InitState(7);
    const std::vector<vt::Vector3> spots{{20, 0, 0}, {22, 0, 0}, {24, 0, 0}, {26, 0, 0}};
    auto* hopper = engine.scene().CreateGameObject("Hopper");
    // The start is not one of the spots, so the first hop is sure to show as a change of position.
    hopper->transform().SetPosition({0, 30, 0});
    auto* teleport = hopper->AddComponent<TeleportObject>();
    for (vt::Vector3 at : spots) {
        auto* spot = engine.scene().CreateGameObject("Spot");
        spot->transform().SetPosition(at);
        teleport->m_TeleportPoints.emplace_back(spot);
    }
    // Frame by frame: when each of the first four hops comes, and where it lands.
    engine.Step(kFrame);  // its first frame
    const float start = vt::Time::time();
    std::vector<float> hopTimes;
    std::set<float> visited;
    // A hop is recognised only by the position changing between two frames. Four hops of just over
    // 2 s need a little more than 8 s, so the 10 s limit ends the loop if the hopper stalls.
    for (vt::Vector3 was = hopper->transform().position();
         hopTimes.size() < 4 && vt::Time::time() < start + 10;) {
        engine.Step(kFrame);
        if (hopper->transform().position() == was) continue;
        was = hopper->transform().position();
        hopTimes.push_back(vt::Time::time());
        visited.insert(was.x);
    }
    ASSERT_EQ(hopTimes.size(), 4u);
    // The start time is read after one frame has already run, and a hop can only land on a frame
    // boundary, hence the margin of a frame or two on either side.
    EXPECT_GT(hopTimes[0] - start, 2.0f - kFrame) << "the first hop comes just after 2 s";
    EXPECT_LT(hopTimes[0] - start, 2.0f + 2 * kFrame);
    for (size_t i = 1; i < hopTimes.size(); ++i) {
        EXPECT_GT(hopTimes[i] - hopTimes[i - 1], 2.0f) << "hop " << i;
        EXPECT_LT(hopTimes[i] - hopTimes[i - 1], 2.0f + 2 * kFrame) << "hop " << i;
    }
    EXPECT_EQ(visited, (std::set<float>{20, 22, 24, 26})) << "each spot once in the first four hops";
    // The list is used up but not yet refilled. That is why moving a spot further down still
    // affects the next cycle.
    EXPECT_TRUE(teleport->remainingPositions().empty());

    // Paused (a question open over the level), and over: it stays put and its clock stands still.
    for (GameState held : {GameState::Paused, GameState::Loose}) {
        // The state is written directly, so only the teleporter's own reading of it is tested.
        // Five seconds would be enough for two hops if its clock were running.
        game()._GameState = held;
        const vt::Vector3 was = hopper->transform().position();
        const float timer = teleport->timer();
        engine.Advance(5.0f, kFrame);
        EXPECT_EQ(hopper->transform().position(), was);
        EXPECT_FLOAT_EQ(teleport->timer(), timer);
    }
    // Running again, a new cycle starts from the spots where they are now.
    game()._GameState = GameState::Running;
    teleport->m_TeleportPoints[0]->transform().SetPosition({40, 0, 0});
    std::set<float> next;
    for (int hop = 0; hop < 4; ++hop) {
        // A hop needs just over 2 s, so each of these spans should hold one. Only four hops to
        // four different spots can fill the set with four values.
        engine.Advance(2.02f, kFrame);
        next.insert(hopper->transform().position().x);
    }
    EXPECT_EQ(next, (std::set<float>{40, 22, 24, 26}));
}

// The arrow is shot in while the post moves at its default speed; only then is the post sped up
// for the lap.
TEST_F(Movers, APathFollowerLoopsItsPointsAndCarriesAnArrowStuckInIt) {
    PlayLevel(0);
    const vt::Vector3 a{20, 0, 0}, b{22, 0, 0}, c{21, 2, 0};
    vt::GameObject* post = Post(a);
    auto* path = post->AddComponent<ObjectFollowPath>();
    for (vt::Vector3 at : {a, b, c}) {
        auto* point = engine.scene().CreateGameObject("Point");
        point->transform().SetPosition(at);
        path->m_PathPoints.emplace_back(point);
    }
    engine.Step(kFrame);
    vt::Ref<Arrow> arrow(Fire("Arrow", {18, 0.5f, 0}, {1, 0, 0}, 12.0f, false));
    for (int i = 0; i < 30 && arrow->isArrowMoving(); ++i) engine.Step(kFrame);
    ASSERT_FALSE(arrow->isArrowMoving()) << "stuck in the post";
    // One lap is 2 + 2.24 + 2.24, about 6.5 units, or roughly 0.54 s at this speed. Reaching four
    // points therefore takes about one and a third laps at most, which fits into the frames
    // stepped below.
    path->m_MoveSpeed = 12.0f;
    ASSERT_EQ(arrow->transform().parent(), &post->transform());
    // The post slides without turning, so a plain world offset is enough to tell whether the arrow
    // stays in place.
    const vt::Vector3 offset = arrow->transform().position() - post->transform().position();

    // The points it reaches, in order, while the arrow rides along.
    std::vector<int> reached;
    int current = path->targetPointIndex();
    for (int i = 0; i < 50 && arrow; ++i) {
        engine.Step(kFrame);
        // The index moves on when a point is reached, so the value held from before names that
        // point. The post must stand exactly on it in that frame, without running past it.
        if (path->targetPointIndex() != current) {
            reached.push_back(current);
            EXPECT_EQ(post->transform().position(),
                      path->m_PathPoints[static_cast<size_t>(current)]->transform().position());
            current = path->targetPointIndex();
        }
        if (arrow) {
            EXPECT_NEAR((arrow->transform().position() - post->transform().position() - offset).Magnitude(),
                        0.0f, 1e-3f);
        }
    }
    // Four points are needed because the fourth shows the step from the end of the list back to
    // where the lap began.
    ASSERT_GE(reached.size(), 4u);
    const std::vector<int> order(reached.begin(), reached.begin() + 4);
    // The post may already have passed some points before the recording starts, so any index can
    // come first. Starting at 1, for example, the order must be 1, 2, 0, 1.
    const int first = order[0];
    EXPECT_EQ(order, (std::vector<int>{first, (first + 1) % 3, (first + 2) % 3, first})) << "A, B, C, A";
}

// Every case goes through the same steps: build a post, attach the mover, run its first frame,
// stick an arrow in, let half a second pass. The arrow must have moved in the world yet kept its
// place on the post.
TEST_F(Movers, AnArrowStuckInAnyMoverRidesAlong) {
    PlayLevel(0);
    struct Case {
        const char* mover;
        // When true, the mover sits on an object above the post, so the arrow has to follow
        // through two levels of parents.
        bool onParent;
        std::function<void(vt::GameObject&)> add;
    };
    const Case cases[] = {
        {"path follower", false,
         [&](vt::GameObject& go) {
             auto* far = engine.scene().CreateGameObject("Far");
             far->transform().SetPosition({20, 8, 0});
             auto* p = go.AddComponent<ObjectFollowPath>();
             // The only point is 38 units from this case's post, which stands at y -30. At speed 2
             // that takes 19 s, so the post is still travelling during the half second measured.
             p->m_PathPoints = {far};
             p->m_MoveSpeed = 2.0f;
         }},
        {"rotator", false,
         [](vt::GameObject& go) {
             go.AddComponent<TargetRotation>()->m_RotationDirection = eRotationDirection::AntiClockWise;
             // Sixty degrees a second turns the post by 30 degrees in the measured half second. An
             // arrow half a unit from the centre then moves by about 0.26, well over the 0.05
             // demanded.
             go.GetComponent<TargetRotation>()->m_RotationSpeed = 60.0f;
         }},
        {"teleporter", false,
         [&](vt::GameObject& go) {
             auto* spot = engine.scene().CreateGameObject("Spot");
             spot->transform().SetPosition({25, 3, 0});
             auto* t = go.AddComponent<TeleportObject>();
             t->m_TeleportPoints = {spot};
             // The hop has to come after the arrow has stuck but within the half second that
             // follows. The flight of less than 2 units at speed 12 takes under 0.17 s, so 0.45 s
             // falls in between.
             t->m_TeleportDelay = 0.45f;
         }},
        {"swing", false,
         [](vt::GameObject& go) {
             auto* m = go.AddComponent<MoveAnimation>();
             m->m_Time = 1.0f;
             // The swing starts where the post already stands, so attaching it does not carry the
             // post out of the arrow's line. The post has no parent here, so local and world
             // positions agree.
             m->m_LocalStartPosition = go.transform().localPosition();
             m->m_LocalEndPosition = go.transform().localPosition() + vt::Vector3{0, 3, 0};
         }},
        {"drifter", false,
         [](vt::GameObject& go) {
             go.AddComponent<SimpleMove>()->m_MoveDirection = {0, 1, 0};
         }},
        {"floater", false, [](vt::GameObject& go) { go.AddComponent<Floater>()->degreesPerSecond = 0.0f; }},
        {"rocker", false,
         [](vt::GameObject& go) {
             auto* r = go.AddComponent<RotatePingPong>();
             r->m_Angle = 20.0f;
         }},
        {"rotator on the parent", true,
         [](vt::GameObject& go) {
             go.AddComponent<TargetRotation>()->m_RotationDirection = eRotationDirection::ClockWise;
             go.GetComponent<TargetRotation>()->m_RotationSpeed = 60.0f;
         }},
    };
    // Posts of finished cases are left in the scene, so each case takes its own height, from -30
    // for the first to -100 for the eighth.
    float y = -20.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mover);
        y -= 10.0f;  // each case far from the others
        vt::GameObject* holder = nullptr;
        vt::GameObject* post = nullptr;
        if (c.onParent) {
            holder = engine.scene().CreateGameObject("Holder");
            // The holder stands half a unit beside the post, so turning it swings the post round
            // an arc instead of spinning it on the spot.
            holder->transform().SetPosition({20.5f, y, 0});
            post = Post({20, y, 0}, holder);
        } else {
            post = Post({20, y, 0});
            holder = post;
        }
        c.add(*holder);
        // Gives the mover its first frame before the shot, so its starting position is settled by
        // the time the arrow flies.
        engine.Step(kFrame);
        vt::Ref<Arrow> arrow(Fire("Arrow", {18, y + 0.5f, 0}, {1, 0, 0}, 12.0f, false));
        for (int i = 0; i < 30 && arrow->isArrowMoving(); ++i) engine.Step(kFrame);
        ASSERT_FALSE(arrow->isArrowMoving());
        // The arrow hangs on the post it struck, even when the mover is on the holder.
        EXPECT_EQ(arrow->transform().parent(), &post->transform());
        // Measured in the post's own axes, since a world offset would change as soon as the post
        // turns.
        const vt::Vector3 local = post->transform().InverseTransformPoint(arrow->transform().position());
        const vt::Vector3 start = arrow->transform().position();
        engine.Advance(0.5f, kFrame);
        ASSERT_TRUE(arrow);
        EXPECT_GT((arrow->transform().position() - start).Magnitude(), 0.05f) << "the mover moved it";
        EXPECT_NEAR(
            (post->transform().InverseTransformPoint(arrow->transform().position()) - local).Magnitude(),
            0.0f, 1e-3f);
    }
}

// All the movers run side by side on one clock. Starting values are read after the first frame,
// and the expected travel is worked out from the time that really passed.
TEST_F(Movers, RotatorsSwingsFloatersAndDriftersMoveAsSet) {
    PlayLevel(0);
    // A rotator turns by its speed in its direction (degrees a second); without a direction it does not turn.
    std::vector<std::pair<vt::GameObject*, float>> spins;
    // The speed is not set, so the rate of 10 is the component's default. Clockwise counts as
    // negative because angles about z grow anticlockwise.
    for (auto [direction, rate] :
         {std::pair{eRotationDirection::ClockWise, -10.0f},
          std::pair{eRotationDirection::AntiClockWise, 10.0f}, std::pair{eRotationDirection::None, 0.0f}}) {
        auto* go = engine.scene().CreateGameObject("Spinner");
        go->AddComponent<TargetRotation>()->m_RotationDirection = direction;
        spins.emplace_back(go, rate);
    }
    // A rocker starts at -angle and eases over to +angle in its duration, and back.
    auto* rockerObject = engine.scene().CreateGameObject("Rocker");
    auto* rocker = rockerObject->AddComponent<RotatePingPong>();
    rocker->m_Angle = 40.0f;
    rocker->m_Duration = 0.5f;
    // A drifter moves along its own axes: turned a quarter anticlockwise, its x is the world's up.
    auto* drifter = engine.scene().CreateGameObject("Drifter");
    drifter->transform().SetPosition({30, 0, 0});
    drifter->transform().SetEulerAngles({0, 0, 90});
    drifter->AddComponent<SimpleMove>()->m_MoveDirection = {1, 0, 0};
    // A floater bobs about where it started by the game clock.
    auto* floaterObject = engine.scene().CreateGameObject("Floater");
    floaterObject->transform().SetPosition({40, 2, 0});
    auto* floater = floaterObject->AddComponent<Floater>();

    engine.Step(kFrame);  // first frames
    std::vector<float> spinStart;
    for (auto [go, rate] : spins) spinStart.push_back(go->transform().eulerAngles().z);
    // Angles are read from 0 to 360, so -40 shows as 320.
    EXPECT_NEAR(rockerObject->transform().eulerAngles().z, 320.0f, 0.5f);
    const float t0 = vt::Time::time();
    engine.Advance(0.25f, kFrame);
    // Near upright the reading jumps between 0 and 360, so it is shifted into -180 to 180 first:
    // 350 becomes 530, then 170, then -10, while 10 stays 10.
    EXPECT_NEAR(std::fmod(rockerObject->transform().eulerAngles().z + 180.0f, 360.0f) - 180.0f, 0.0f, 2.0f)
        << "half way through the swing it is upright";
    engine.Advance(0.25f, kFrame);
    EXPECT_NEAR(rockerObject->transform().eulerAngles().z, 40.0f, 0.5f);
    engine.Advance(0.5f, kFrame);
    EXPECT_NEAR(rockerObject->transform().eulerAngles().z, 320.0f, 0.5f) << "and back";
    // Advance runs whole frames and may not cover exactly one second, so the time is measured.
    const float elapsed = vt::Time::time() - t0;

    for (size_t i = 0; i < spins.size(); ++i) {
        // DeltaAngle gives the shorter signed way round, which equals the real turn here because
        // about 10 degrees is far below half a circle.
        const float turned = vt::Mathf::DeltaAngle(spinStart[i], spins[i].first->transform().eulerAngles().z);
        EXPECT_NEAR(turned, spins[i].second * elapsed, 0.05f) << "rotator " << i;
    }
    EXPECT_NEAR(drifter->transform().position().x, 30.0f, 1e-3f);
    // The speed is left at its default of 0.5 units a second. Turned by 90 degrees, the drifter's
    // own x points up, so only y grows.
    EXPECT_NEAR(drifter->transform().position().y, 0.5f * elapsed, 0.02f);
    EXPECT_EQ(floater->posOffset, (vt::Vector3{40, 2, 0}));
    // The height swings by 0.5 once every 2 s and follows the absolute game time, not the time
    // since the floater appeared. At a time of 0.5 s, for example, the sine is 1 and the height
    // 2.5.
    EXPECT_NEAR(floaterObject->transform().position().y,
                2.0f + 0.5f * std::sin(vt::Mathf::PI * vt::Time::time()), 1e-3f);
    EXPECT_NEAR(floaterObject->transform().position().x, 40.0f, 1e-4f);
}

// Watches a full trip there and back first, so the later standstill can only come from the arrow.
TEST_F(Movers, ASwingStopsWhereItIsWhenAnArrowTouchesIt) {
    PlayLevel(0);
    auto* swingObject = engine.scene().CreateGameObject("Swing");
    auto* trigger = swingObject->AddComponent<vt::CircleCollider2D>();
    trigger->SetRadius(0.5f);
    trigger->SetIsTrigger(true);
    auto* swing = swingObject->AddComponent<MoveAnimation>();
    swing->m_Time = 1.0f;
    swing->m_LocalStartPosition = {20, 0, 0};
    swing->m_LocalEndPosition = {24, 0, 0};
    engine.Step(kFrame);
    // The first frame puts the swing on its start position without moving it any further.
    EXPECT_EQ(swingObject->transform().position(), (vt::Vector3{20, 0, 0}));
    engine.Advance(1.0f, kFrame);
    EXPECT_NEAR(swingObject->transform().position().x, 24.0f, 0.05f);
    engine.Advance(1.0f, kFrame);
    EXPECT_NEAR(swingObject->transform().position().x, 20.0f, 0.05f) << "back and forth";

    // Something that is not an arrow does not stop it.
    auto* pebble = engine.scene().CreateGameObject("Pebble");
    pebble->AddComponent<vt::CircleCollider2D>()->SetRadius(0.1f);
    // The handler is called by hand, so the pebble doesn't have to touch the swing at all.
    swing->OnTriggerEnter2D(pebble->GetComponent<vt::Collider2D>());
    EXPECT_TRUE(swing->isSwinging());

    // Leads the swing into its next outward trip, away from both ends, so that a stop in the
    // middle can be told from a turn at an end.
    engine.Advance(0.4f, kFrame);
    // An arrow dropping straight down onto it as it passes.
    const vt::Vector3 at = swingObject->transform().position();
    // The arrow needs at most about 0.05 s to come within the trigger's radius of 0.5. At an
    // average of 4 units a second the swing moves some 0.2 in that time, so it is still
    // underneath.
    vt::Ref<Arrow> arrow(Fire("Arrow", at + vt::Vector3{0, 1.5f, 0}, {0, -1, 0}, 20.0f, false));
    for (int i = 0; i < 30 && swing->isSwinging(); ++i) engine.Step(kFrame);
    ASSERT_FALSE(swing->isSwinging()) << "the arrow stopped it";
    const vt::Vector3 stopped = swingObject->transform().position();
    EXPECT_GT(stopped.x, 20.1f);
    EXPECT_LT(stopped.x, 23.9f);
    // Longer than one whole trip, so a swing that was merely pausing would have left this spot.
    engine.Advance(1.5f, kFrame);
    EXPECT_EQ(swingObject->transform().position(), stopped) << "stopped for good";
}
