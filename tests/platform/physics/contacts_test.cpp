// Contacts: trigger and collision entries and exits, delivered after the step, and callbacks that change
// the world they are told about.
#include <gtest/gtest.h>

#include "support/physics_fixture.h"

using test::ContactLog;
using test::Journal;
using test::PhysicsTest;
using vt::Vector2;

namespace {
using J = Journal;

TEST_F(PhysicsTest, BodyPassingTwoTriggersEntersAndLeavesEachOnceAndKeepsItsSpeed) {
    auto* ball = Ball("Ball", {0, 0}, {10, 0});
    Log(ball->gameObject(), "ball");
    Log(Box("T1", {3, 0}, {1, 2}, true)->gameObject(), "t1");
    Log(Box("T2", {6, 0}, {1, 2}, true)->gameObject(), "t2");

    engine.Advance(1.0f, kStep);
    EXPECT_EQ(Of("ball"), (J{"TriggerEnter:T1", "TriggerExit:T1", "TriggerEnter:T2", "TriggerExit:T2"}));
    EXPECT_EQ(Of("t1"), (J{"TriggerEnter:Ball", "TriggerExit:Ball"}));
    EXPECT_EQ(Of("t2"), (J{"TriggerEnter:Ball", "TriggerExit:Ball"}));
    EXPECT_EQ(ball->velocity(), (Vector2{10, 0}));
    EXPECT_NEAR(ball->position().x, 10.0f, 1e-3f);
}

// A bar turned where it stands (by its transform, as an arrow is turned to face its flight) meets a small
// trigger its new pose reaches: a slight turn that stays within the room the broad phase keeps around the
// bar, and a quarter turn that leaves it.
TEST_F(PhysicsTest, BodyTurnedInPlaceEntersATriggerItsNewPoseReaches) {
    struct Case {
        float degrees;
        Vector2 trigger;
    };
    for (const Case& c : {Case{5.0f, {0.95f, 0.13f}}, Case{90.0f, {0.0f, 0.8f}}}) {
        SCOPED_TRACE(c.degrees);
        vt::GameObject* bar = Object("Bar", {0, 0});
        auto* rb = bar->AddComponent<vt::Rigidbody2D>();
        rb->SetGravityScale(0.0f);
        bar->AddComponent<vt::BoxCollider2D>()->SetSize({2.0f, 0.1f});
        vt::BoxCollider2D* sensor = Box("Sensor", c.trigger, {0.04f, 0.04f}, true);
        Log(bar, "bar");
        Steps(2);
        EXPECT_TRUE(Of("bar").empty());

        // Reported by the very next step, as for any teleport.
        bar->transform().SetRotation(vt::Quaternion::Euler(0, 0, c.degrees));
        Steps(1);
        EXPECT_EQ(Of("bar"), (J{"TriggerEnter:Sensor"}));
        EXPECT_NEAR(rb->rotation(), c.degrees, 1e-3f);

        vt::Destroy(bar);
        vt::Destroy(sensor->gameObject());
        Steps(1);
        journal.clear();
    }
}

TEST_F(PhysicsTest, CollisionStopsTheBodyAndIsReportedOnceWithItsDetails) {
    auto* ball = Ball("Ball", {0, 0}, {8, 0});
    auto* ballLog = Log(ball->gameObject(), "ball");
    vt::BoxCollider2D* wall = Box("Wall", {3, 0}, {1, 4});
    auto* wallLog = Log(wall->gameObject(), "wall");

    engine.Advance(2.0f, kStep);
    EXPECT_EQ(Of("ball"), (J{"CollisionEnter:Wall"}));
    EXPECT_EQ(Of("wall"), (J{"CollisionEnter:Ball"}));
    EXPECT_LT(std::fabs(ball->velocity().x), 0.05f);
    EXPECT_LT(ball->position().x, 2.5f - 0.25f + 0.02f);

    const vt::Collision2D& c = ballLog->lastCollision;
    EXPECT_EQ(c.collider, wall);
    EXPECT_EQ(c.gameObject, wall->gameObject());
    EXPECT_EQ(c.otherCollider, ball->GetComponent<vt::Collider2D>());
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_EQ(c.otherRigidbody, ball);
    // Seen from the ball: the wall comes at it at 8 m/s, and the normal points back at the ball.
    EXPECT_NEAR(c.relativeVelocity.x, -8.0f, 1e-3f);
    ASSERT_GE(c.contactCount, 1);
    EXPECT_NEAR(c.GetContact(0).normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(c.GetContact(0).point.x, 2.5f, 0.05f);

    const vt::Collision2D& w = wallLog->lastCollision;
    EXPECT_EQ(w.collider, ball->GetComponent<vt::Collider2D>());
    EXPECT_EQ(w.rigidbody, ball);
    EXPECT_NEAR(w.relativeVelocity.x, 8.0f, 1e-3f);
    EXPECT_NEAR(w.GetContact(0).normal.x, 1.0f, 1e-4f);
}

// A fast arrow against a thin plank that is itself a dynamic body: only continuous detection catches it.
struct DetectionCase {
    vt::CollisionDetectionMode2D mode;
    bool hits;
};
class Detection : public PhysicsTest, public ::testing::WithParamInterface<DetectionCase> {};

TEST_P(Detection, FastArrowAgainstAThinMovingPlank) {
    vt::GameObject* arrow = Object("Arrow", {0, 0});
    auto* rb = arrow->AddComponent<vt::Rigidbody2D>();
    rb->SetGravityScale(0.0f);
    rb->SetVelocity({60, 0});  // 1.2 m per step
    rb->SetCollisionDetectionMode(GetParam().mode);
    arrow->AddComponent<vt::BoxCollider2D>()->SetSize({0.5f, 0.05f});
    auto* log = Log(arrow, "arrow");

    vt::GameObject* plank = Object("Plank", {3, 0});
    plank->AddComponent<vt::Rigidbody2D>()->SetGravityScale(0.0f);
    auto* board = plank->AddComponent<vt::BoxCollider2D>();
    board->SetSize({0.1f, 2.0f});
    board->SetDensity(50.0f);  // heavy enough to stop the arrow

    Steps(10);
    EXPECT_EQ(log->collisionEnters, GetParam().hits ? 1 : 0);
    EXPECT_EQ(rb->position().x < 3.0f, GetParam().hits);
    EXPECT_EQ(rb->velocity().x < 30.0f, GetParam().hits);
}

// The same arrow as a small dart at 1 m per step through two thin triggers: the first lies between two
// step positions, the second is touched at one. Continuous detection reports both, once each.
TEST_P(Detection, FastDartThroughThinTriggers) {
    vt::GameObject* dart = Object("Dart", {0, 0});
    auto* rb = dart->AddComponent<vt::Rigidbody2D>();
    rb->SetGravityScale(0.0f);
    rb->SetVelocity({50, 0});
    rb->SetCollisionDetectionMode(GetParam().mode);
    dart->AddComponent<vt::CircleCollider2D>()->SetRadius(0.05f);
    Log(dart, "dart");
    Log(Box("Between", {2.5f, 0}, {0.3f, 1}, true)->gameObject(), "between");
    Box("OnAStep", {4.0f, 0}, {0.3f, 1}, true);

    Steps(8);
    if (GetParam().hits) {
        EXPECT_EQ(Of("dart"), (J{"TriggerEnter:Between", "TriggerExit:Between", "TriggerEnter:OnAStep",
                                 "TriggerExit:OnAStep"}));
        EXPECT_EQ(Of("between"), (J{"TriggerEnter:Dart", "TriggerExit:Dart"}));
    } else {
        EXPECT_EQ(Of("dart"), (J{"TriggerEnter:OnAStep", "TriggerExit:OnAStep"}));
    }
    EXPECT_EQ(rb->velocity(), (Vector2{50, 0}));
}

INSTANTIATE_TEST_SUITE_P(Modes, Detection,
                         ::testing::Values(DetectionCase{vt::CollisionDetectionMode2D::Discrete, false},
                                           DetectionCase{vt::CollisionDetectionMode2D::Continuous, true}));

TEST_F(PhysicsTest, ContactsGoToTheColliderObjectAndItsBodyObject) {
    // The arrow's body is on the root; its collider on a child "Head".
    vt::GameObject* arrow = Object("Arrow", {0, 0});
    auto* rb = arrow->AddComponent<vt::Rigidbody2D>();
    rb->SetGravityScale(0.0f);
    rb->SetVelocity({5, 0});
    vt::GameObject* head = Object("Head", {0.5f, 0}, &arrow->transform());
    head->AddComponent<vt::CircleCollider2D>()->SetRadius(0.1f);
    Log(arrow, "root");
    Log(head, "head");
    auto* quiet = Log(head, "disabled");
    quiet->SetEnabled(false);
    Box("Gate", {3, 0}, {0.5f, 2}, true);

    engine.Advance(1.0f, kStep);
    EXPECT_EQ(Of("root"), (J{"TriggerEnter:Gate", "TriggerExit:Gate"}));
    EXPECT_EQ(Of("head"), (J{"TriggerEnter:Gate", "TriggerExit:Gate"}));
    EXPECT_TRUE(Of("disabled").empty());
}

TEST_F(PhysicsTest, ShapeOfSeveralPiecesEntersOnceAndIsHitOnce) {
    vt::GameObject* pill = Object("Pill", {0, 0});
    auto* rb = pill->AddComponent<vt::Rigidbody2D>();
    rb->SetGravityScale(0.0f);
    rb->SetVelocity({5, 0});
    auto* capsule = pill->AddComponent<vt::CapsuleCollider2D>();
    capsule->SetDirection(vt::CapsuleDirection2D::Horizontal);
    capsule->SetSize({2.0f, 0.5f});  // two round ends and a box
    Log(pill, "pill");
    Box("Gate", {3, 0}, {0.5f, 2}, true);

    // The ray crosses all three pieces of the capsule, then the gate.
    auto hits = vt::Physics2D::RaycastAll({-5, 0}, {1, 0}, 10.0f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, capsule);
    EXPECT_NEAR(hits[0].distance, 4.0f, 1e-3f);
    EXPECT_EQ(hits[1].collider->gameObject()->name, "Gate");

    engine.Advance(2.0f, kStep);
    EXPECT_EQ(Of("pill"), (J{"TriggerEnter:Gate", "TriggerExit:Gate"}));
}

// Ways a collider leaves the world while inside a trigger, and how it comes back.
struct LeaveCase {
    const char* name;
    std::function<void(vt::Rigidbody2D*, bool)> leave;  // false: leave, true: come back
};
class Leaving : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(Leaving, ExitAfterTheNextStepAndEnterAgainOnReturn) {
    auto* ball = Ball("Ball", {0, 0}, {0, 0});
    Log(ball->gameObject(), "ball");
    Log(Box("Zone", {0, 0}, {4, 4}, true)->gameObject(), "zone");
    Steps(1);
    ASSERT_EQ(Of("zone"), (J{"TriggerEnter:Ball"}));

    GetParam().leave(ball, false);
    EXPECT_EQ(Of("zone").size(), 1u);  // nothing is delivered outside the step
    Steps(1);
    EXPECT_EQ(Of("zone"), (J{"TriggerEnter:Ball", "TriggerExit:Ball"}));
    Steps(3);
    EXPECT_EQ(Of("zone").size(), 2u);

    GetParam().leave(ball, true);
    Steps(1);
    EXPECT_EQ(Of("zone"), (J{"TriggerEnter:Ball", "TriggerExit:Ball", "TriggerEnter:Ball"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Leaving,
    ::testing::Values(
        LeaveCase{"DisableCollider", [](vt::Rigidbody2D* rb,
                                        bool back) { rb->GetComponent<vt::Collider2D>()->SetEnabled(back); }},
        LeaveCase{"Deactivate", [](vt::Rigidbody2D* rb, bool back) { rb->gameObject()->SetActive(back); }},
        LeaveCase{"NotSimulated", [](vt::Rigidbody2D* rb, bool back) { rb->SetSimulated(back); }},
        LeaveCase{"MovedAway",
                  [](vt::Rigidbody2D* rb, bool back) {
                      rb->transform().SetPosition({back ? 0.0f : 10.0f, 0, 0});
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, DestroyedColliderLeavesSilently) {
    auto* ball = Ball("Ball", {0, 0}, {0, 0});
    Log(ball->gameObject(), "ball");
    vt::BoxCollider2D* zone = Box("Zone", {0, 0}, {4, 4}, true);
    Steps(1);
    scene().Destroy(zone->gameObject());
    Steps(3);
    EXPECT_EQ(Of("ball"), (J{"TriggerEnter:Zone"}));
    EXPECT_EQ(physics.touchingPairCount(), 0);
}

// The callbacks a sticking arrow makes: it destroys what it hits, or turns kinematic, drops its
// collider and hangs itself on the target.
TEST_F(PhysicsTest, CallbackDestroyingWhatItHitDoesNotCrash) {
    auto* arrow = Ball("Arrow", {0, 0}, {10, 0});
    auto* log = Log(arrow->gameObject(), "arrow");
    log->hook = [this](ContactLog&, const std::string& what, vt::Collider2D* other, const vt::Collision2D*) {
        if (what == "CollisionEnter" || what == "TriggerEnter") scene().Destroy(other->gameObject());
    };
    vt::BoxCollider2D* balloon = Box("Balloon", {2, 0}, {0.5f, 0.5f}, true);
    Log(balloon->gameObject(), "balloon");
    vt::BoxCollider2D* crate = Box("Crate", {5, 0}, {0.5f, 0.5f});
    Log(crate->gameObject(), "crate");
    vt::Ref<vt::GameObject> balloonRef = balloon->gameObject(), crateRef = crate->gameObject();

    engine.Advance(1.5f, kStep);
    EXPECT_FALSE(balloonRef);
    EXPECT_FALSE(crateRef);
    // The crate stopped the arrow in the step it was hit; then it was gone and nothing held the arrow back.
    EXPECT_EQ(Of("arrow"), (J{"TriggerEnter:Balloon", "CollisionEnter:Crate"}));
    EXPECT_EQ(Of("balloon"), (J{"TriggerEnter:Arrow"}));
    EXPECT_EQ(Of("crate"), (J{"CollisionEnter:Arrow"}));
    EXPECT_EQ(physics.colliderCount(), 1);
}

TEST_F(PhysicsTest, StickingArrowHangsOnAMovingTarget) {
    vt::GameObject* arrow = Object("Arrow", {0, 0});
    auto* rb = arrow->AddComponent<vt::Rigidbody2D>();
    rb->SetGravityScale(0.0f);
    rb->SetVelocity({15, 0});
    rb->SetCollisionDetectionMode(vt::CollisionDetectionMode2D::Continuous);
    arrow->AddComponent<vt::BoxCollider2D>()->SetSize({0.6f, 0.05f});
    auto* log = Log(arrow, "arrow");
    log->hook = [](ContactLog& self, const std::string& what, vt::Collider2D*, const vt::Collision2D* c) {
        if (what != "CollisionEnter") return;
        auto* body = self.GetComponent<vt::Rigidbody2D>();
        body->SetBodyType(vt::RigidbodyType2D::Kinematic);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0.0f);
        self.GetComponent<vt::BoxCollider2D>()->SetEnabled(false);
        self.transform().SetParent(&c->gameObject->transform());
    };

    // The target is carried upwards by a kinematic body of its own.
    vt::GameObject* target = Object("Target", {4, 0});
    auto* lift = target->AddComponent<vt::Rigidbody2D>();
    lift->SetBodyType(vt::RigidbodyType2D::Kinematic);
    lift->SetVelocity({0, 1});
    target->AddComponent<vt::BoxCollider2D>()->SetSize({0.5f, 4.0f});
    Log(target, "target");

    engine.Advance(0.5f, kStep);
    ASSERT_EQ(arrow->parentObject(), target);
    Vector2 offset = rb->position() - lift->position();
    EXPECT_LT(offset.x, -0.25f);  // it stopped at the face it hit
    EXPECT_GT(offset.x, -0.65f);

    engine.Advance(1.0f, kStep);
    // It rides along: body, transform and target keep their places to each other.
    Vector2 now = rb->position() - lift->position();
    EXPECT_NEAR(now.x, offset.x, 1e-4f);
    EXPECT_NEAR(now.y, offset.y, 1e-4f);
    EXPECT_NEAR(arrow->transform().position().y, rb->position().y, 1e-4f);
    EXPECT_GT(lift->position().y, 1.0f);
    // Its collider is out of the world: one enter and, after the next step, one exit on each side.
    EXPECT_EQ(Of("arrow"), (J{"CollisionEnter:Target", "CollisionExit:Target"}));
    EXPECT_EQ(Of("target"), (J{"CollisionEnter:Arrow", "CollisionExit:Arrow"}));
    EXPECT_FALSE(vt::Physics2D::OverlapPoint(rb->position()) == arrow->GetComponent<vt::Collider2D>());
}

TEST_F(PhysicsTest, TriggerTurnedSolidFromItsOwnCallbackPushesBack) {
    auto* ball = Ball("Ball", {0, 0}, {5, 0});
    Log(ball->gameObject(), "ball");
    vt::BoxCollider2D* door = Box("Door", {2, 0}, {0.5f, 2}, true);
    Log(door->gameObject(), "door")->hook = [door](ContactLog&, const std::string& what, vt::Collider2D*,
                                                   const vt::Collision2D*) {
        if (what == "TriggerEnter") door->SetIsTrigger(false);
    };

    engine.Advance(1.0f, kStep);
    EXPECT_EQ(Of("ball"), (J{"TriggerEnter:Door", "TriggerExit:Door", "CollisionEnter:Door"}));
    EXPECT_LT(ball->position().x, 2.0f - 0.25f);
    EXPECT_LT(ball->velocity().x, 1.0f);
}

TEST_F(PhysicsTest, CallbacksMaySpawnDisableAndSwitchNeighbours) {
    auto* ball = Ball("Ball", {0, 0}, {5, 0});
    vt::BoxCollider2D* gate = Box("Gate", {2, 0}, {0.5f, 2}, true);
    vt::GameObject* g = gate->gameObject();
    // The first listener on the gate disables the second, spawns a wall ahead of the ball and turns the
    // ball's body static; the second must not hear of the contact, the wall must stop nothing.
    auto* first = Log(g, "first");
    auto* second = Log(g, "second");
    first->hook = [&](ContactLog&, const std::string& what, vt::Collider2D*, const vt::Collision2D*) {
        if (what != "TriggerEnter") return;
        second->SetEnabled(false);
        Box("Spawned", {4, 0}, {0.5f, 2});
        ball->SetBodyType(vt::RigidbodyType2D::Static);
    };
    Steps(30);
    EXPECT_EQ(Of("first"), (J{"TriggerEnter:Ball", "TriggerExit:Ball"}));
    EXPECT_TRUE(Of("second").empty());
    Vector2 p = ball->position();
    EXPECT_GT(p.x, 1.4f);
    EXPECT_LT(p.x, 2.0f);
    auto hit = vt::Physics2D::Raycast({3, 0}, {1, 0}, 5.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name, "Spawned");
}

TEST_F(PhysicsTest, SeveralStepsInOneFrameDeliverEachStepsContacts) {
    auto* ball = Ball("Ball", {0, 0}, {20, 0});  // 0.4 m per step
    Log(ball->gameObject(), "ball");
    Box("Thin", {1.2f, 0}, {0.2f, 2}, true);
    engine.Step(0.1f);  // five fixed steps; the ball overlaps the trigger only after the third
    EXPECT_EQ(Of("ball"), (J{"TriggerEnter:Thin", "TriggerExit:Thin"}));
}

}  // namespace

namespace {
// Shapes scaled past what the physics engine can measure (their area overflows a float) are left out of the
// world instead of tripping its assertions when something hits them; shapes of any sane size stay solid.
TEST_F(PhysicsTest, ABodyHittingAnAstronomicallyScaledBlockDoesNotAbort) {
    // A fast arrow (continuous detection, as the game's arrows) against a static and a dynamic block.
    auto arrow = [&] {
        vt::GameObject* go = Object("Arrow", {0, 0});
        auto* rb = go->AddComponent<vt::Rigidbody2D>();
        rb->SetGravityScale(0.0f);
        rb->SetVelocity({60, 0});
        rb->SetCollisionDetectionMode(vt::CollisionDetectionMode2D::Continuous);
        go->AddComponent<vt::BoxCollider2D>()->SetSize({0.5f, 0.05f});
        return rb;
    };
    for (bool dynamic : {false, true})
        for (float scale : {1e30f, 1e20f, 1e12f}) {
            SCOPED_TRACE(std::to_string(scale) + (dynamic ? " dynamic" : " static"));
            auto* rb = arrow();
            vt::BoxCollider2D* block = Box("Block", {3, 0}, {1, 1});
            if (dynamic) block->gameObject()->AddComponent<vt::Rigidbody2D>()->SetGravityScale(0.0f);
            block->transform().SetLocalScale({scale, scale, 1});
            engine.Advance(0.5f, kStep);
            EXPECT_TRUE(std::isfinite(rb->position().x));
            vt::Destroy(rb->gameObject());
            vt::Destroy(block->gameObject());
            engine.Step(kStep);
        }
    auto* rb = arrow();
    vt::BoxCollider2D* wall = Box("Wall", {3, 0}, {1, 1});
    wall->transform().SetLocalScale({2, 4, 1});
    engine.Advance(1.0f, kStep);
    EXPECT_LT(rb->position().x, 2.5f) << "a large but sane block still stops the arrow";
}
}  // namespace
