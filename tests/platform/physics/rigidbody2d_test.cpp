// Bodies: motion under gravity, units, mass, and keeping bodies and transforms in step.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/log.h"
#include "support/physics_fixture.h"

using test::PhysicsTest;
using vt::Vector2;

namespace {

// An arrow launched at (12, 6) m/s for one second of game time, whatever the frame length: the fixed
// step must integrate the same 50 steps and the transform must show the body's pose.
class Ballistic : public PhysicsTest, public ::testing::WithParamInterface<float> {};

TEST_P(Ballistic, ArrowFollowsTheProjectileFormula) {
    const Vector2 v0{12.0f, 6.0f};
    const float g = -9.81f;
    vt::GameObject* arrow = Object("Arrow", {0, 0});
    auto* rb = arrow->AddComponent<vt::Rigidbody2D>();
    rb->SetVelocity(v0);
    rb->SetCollisionDetectionMode(vt::CollisionDetectionMode2D::Continuous);
    rb->SetAngularDrag(0.0f);
    arrow->AddComponent<vt::BoxCollider2D>()->SetSize({0.6f, 0.05f});

    engine.Advance(1.0f, GetParam());
    const float t = 1.0f;
    ASSERT_NEAR(vt::Time::time(), t, 1e-4f);

    // Box2D integrates semi-implicitly (v += g h, then x += v h): y = v0 t + g h^2 n(n+1)/2 for n steps.
    const int n = 50;
    const float h = kStep;
    Vector2 discrete{v0.x * t, v0.y * t + g * h * h * n * (n + 1) / 2.0f};
    Vector2 analytic{v0.x * t, v0.y * t + 0.5f * g * t * t};
    Vector2 p = rb->position();
    EXPECT_NEAR(p.x, discrete.x, 1e-3f);
    EXPECT_NEAR(p.y, discrete.y, 1e-3f);
    // The discrete path stays within g h t / 2 (about 0.1 m after a second) of the exact parabola.
    EXPECT_LT((p - analytic).Magnitude(), 0.11f);
    EXPECT_NEAR(rb->velocity().y, v0.y + g * t, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, v0.x, 1e-4f);

    vt::Vector3 shown = arrow->transform().position();
    EXPECT_NEAR(shown.x, p.x, 1e-5f);
    EXPECT_NEAR(shown.y, p.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, Ballistic, ::testing::Values(0.02f, 1.0f / 60.0f, 0.05f));

TEST_F(PhysicsTest, AnglesAreDegreesOnBodyAndTransform) {
    auto* rb = Ball("Wheel", {0, 0}, {0, 0});
    rb->SetAngularDrag(0.0f);
    rb->SetAngularVelocity(90.0f);
    Steps(50);
    EXPECT_NEAR(rb->rotation(), 90.0f, 0.05f);
    EXPECT_NEAR(rb->angularVelocity(), 90.0f, 1e-3f);
    EXPECT_NEAR(rb->transform().eulerAngles().z, 90.0f, 0.05f);

    rb->SetRotation(30.0f);
    EXPECT_NEAR(rb->transform().eulerAngles().z, 30.0f, 1e-3f);
    rb->SetFreezeRotation(true);
    Steps(10);
    EXPECT_NEAR(rb->rotation(), 30.0f, 1e-4f);
}

TEST_F(PhysicsTest, SettingsGivenBeforeTheBodyExistsAreItsStartingValues) {
    vt::ObjectTemplate tpl("Arrow");
    auto* rb = tpl.root().AddComponent<vt::Rigidbody2D>();
    rb->SetVelocity({3, 0});
    rb->SetGravityScale(0.0f);
    rb->SetBodyType(vt::RigidbodyType2D::Kinematic);
    tpl.root().AddComponent<vt::CircleCollider2D>()->SetRadius(0.1f);
    EXPECT_FALSE(rb->IsInWorld());
    EXPECT_EQ(physics.bodyCount(), 0);

    vt::GameObject* a = scene().Instantiate(tpl.root(), vt::Vector3{1, 2, 0}, vt::Quaternion::identity());
    auto* spawned = a->GetComponent<vt::Rigidbody2D>();
    ASSERT_TRUE(spawned->IsInWorld());
    EXPECT_EQ(physics.bodyCount(), 1);
    EXPECT_TRUE(spawned->isKinematic());
    Steps(50);
    EXPECT_NEAR(spawned->position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(spawned->position().y, 2.0f, 1e-5f);
    // The template was never simulated.
    EXPECT_FALSE(rb->IsInWorld());
    EXPECT_EQ(rb->velocity(), (Vector2{3, 0}));
}

TEST_F(PhysicsTest, MassComesFromDensityUnlessSetByHand) {
    vt::GameObject* go = Object("Crate", {0, 0});
    auto* rb = go->AddComponent<vt::Rigidbody2D>();
    rb->SetGravityScale(0.0f);
    auto* box = go->AddComponent<vt::BoxCollider2D>();
    box->SetSize({2, 1});
    EXPECT_NEAR(rb->mass(), 2.0f, 1e-4f);
    box->SetDensity(3.0f);
    EXPECT_NEAR(rb->mass(), 6.0f, 1e-4f);

    rb->SetUseAutoMass(false);
    rb->SetMass(5.0f);
    EXPECT_NEAR(rb->mass(), 5.0f, 1e-4f);
    box->SetSize({4, 4});  // rebuilding the fixtures keeps the mass given by hand
    EXPECT_NEAR(rb->mass(), 5.0f, 1e-4f);
    rb->AddForce({10, 0}, vt::ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);

    rb->SetUseAutoMass(true);
    EXPECT_NEAR(rb->mass(), 48.0f, 1e-3f);
}

// Loose art (a burst target's halves) has a body and no collider: it must still fall, whether it starts
// dynamic or is switched from a parked kinematic body, and keep falling once its only collider goes.
TEST_F(PhysicsTest, ABodyWithNoColliderAreaWeighsOneAndFalls) {
    auto* plain = Object("Plain", {0, 0})->AddComponent<vt::Rigidbody2D>();
    auto* parked = Object("Parked", {5, 0})->AddComponent<vt::Rigidbody2D>();
    parked->SetBodyType(vt::RigidbodyType2D::Kinematic);
    parked->SetSimulated(false);
    auto* stripped = Object("Stripped", {10, 0})->AddComponent<vt::Rigidbody2D>();
    auto* box = stripped->gameObject()->AddComponent<vt::BoxCollider2D>();
    engine.Step(kStep);
    parked->SetBodyType(vt::RigidbodyType2D::Dynamic);
    parked->SetSimulated(true);
    parked->SetVelocity({-5, 0});
    vt::Destroy(box);
    engine.Advance(0.5f, kStep);
    for (vt::Rigidbody2D* rb : {plain, parked, stripped}) {
        SCOPED_TRACE(rb->gameObject()->name);
        EXPECT_NEAR(rb->mass(), 1.0f, 1e-4f);
        EXPECT_LT(rb->velocity().y, -4.0f) << "half a second of gravity";
        EXPECT_LT(rb->position().y, -1.0f);
    }
}

TEST_F(PhysicsTest, ForcesDragAndMovePosition) {
    auto* pushed = Ball("Pushed", {0, 0}, {0, 0});
    pushed->SetUseAutoMass(false);
    pushed->SetMass(2.0f);
    auto* dragged = Ball("Dragged", {0, 5}, {10, 0});
    dragged->SetDrag(1.0f);

    vt::GameObject* platform = Object("Platform", {0, -5});
    auto* kin = platform->AddComponent<vt::Rigidbody2D>();
    kin->SetBodyType(vt::RigidbodyType2D::Kinematic);
    kin->SetVelocity({0, 1});

    for (int i = 0; i < 50; ++i) {
        pushed->AddForce({4, 0});  // 2 m/s^2
        kin->MovePosition({0.1f * (i + 1), -5});
        Steps(1);
    }
    EXPECT_NEAR(pushed->velocity().x, 2.0f, 1e-3f);
    // Box2D damping: v *= 1 / (1 + h c) each step.
    EXPECT_NEAR(dragged->velocity().x, 10.0f * std::pow(1.0f / (1.0f + kStep), 50.0f), 1e-3f);
    // MovePosition reaches its target each step and leaves the body's own velocity alone.
    EXPECT_NEAR(kin->position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(kin->position().y, -5.0f, 1e-3f);
    EXPECT_EQ(kin->velocity(), (Vector2{0, 1}));
    Steps(50);
    EXPECT_NEAR(kin->position().y, -4.0f, 1e-3f);
}

TEST_F(PhysicsTest, MovingATransformTeleportsItsBody) {
    auto* rb = Ball("Ball", {0, 0}, {1, 0});
    rb->transform().SetPosition({10, 3, 2});
    Steps(1);
    EXPECT_NEAR(rb->position().x, 10.0f + 1.0f * kStep, 1e-4f);
    EXPECT_NEAR(rb->position().y, 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(rb->transform().position().z, 2.0f);  // depth is the transform's own business
    EXPECT_EQ(rb->velocity(), (Vector2{1, 0}));

    rb->SetPosition({-4, 1});
    EXPECT_FLOAT_EQ(rb->transform().position().x, -4.0f);
    EXPECT_FLOAT_EQ(rb->transform().position().z, 2.0f);
}

TEST_F(PhysicsTest, BodiesRestingOnAMovedOrRemovedPlatformFall) {
    vt::BoxCollider2D* ground = Box("Ground", {0, 0}, {4, 1});
    vt::BoxCollider2D* shelf = Box("Shelf", {10, 0}, {4, 1});
    auto* a = Ball("A", {0, 0.8f}, {0, 0}, 0.25f, 1.0f);
    auto* b = Ball("B", {10, 0.8f}, {0, 0}, 0.25f, 1.0f);
    engine.Advance(3.0f, kStep);  // long enough for Box2D to put both to sleep
    ASSERT_TRUE(a->IsSleeping());
    ASSERT_TRUE(b->IsSleeping());
    float restY = a->position().y;

    ground->transform().SetPosition({0, -5, 0});
    shelf->SetEnabled(false);
    engine.Advance(0.5f, kStep);
    EXPECT_LT(a->position().y, restY - 0.5f);
    EXPECT_LT(b->position().y, restY - 0.5f);
}

// What is moved onto a sleeping body it did not touch before wakes it: a collider of its own, and a
// kinematic body's collider.
TEST_F(PhysicsTest, ABlockMovedOntoASleepingBodyWakesIt) {
    for (const bool kinematic : {false, true}) {
        SCOPED_TRACE(kinematic ? "kinematic body" : "collider");
        auto* ball = Ball("Ball", {0, 0}, {0, 0});
        vt::BoxCollider2D* block = Box("Block", {5, 0}, {1, 1});
        if (kinematic)
            block->gameObject()->AddComponent<vt::Rigidbody2D>()->SetBodyType(vt::RigidbodyType2D::Kinematic);
        Log(ball->gameObject(), "ball");
        engine.Advance(1.0f, kStep);  // long enough for Box2D to put the ball to sleep
        ASSERT_TRUE(ball->IsSleeping());

        block->transform().SetPosition({0.6f, 0, 0});
        Steps(1);
        EXPECT_FALSE(ball->IsSleeping());
        EXPECT_EQ(Of("ball"), (test::Journal{"CollisionEnter:Block"}));

        vt::Destroy(ball->gameObject());
        vt::Destroy(block->gameObject());
        Steps(1);
        journal.clear();
    }
}

TEST_F(PhysicsTest, TypeAndSimulatedSwitchAtRunTime) {
    auto* rb = Ball("Ball", {0, 0}, {0, 0}, 0.25f, 1.0f);
    rb->SetSimulated(false);
    Steps(25);
    EXPECT_EQ(rb->position(), (Vector2{0, 0}));
    EXPECT_FALSE(vt::Physics2D::OverlapPoint({0, 0}));  // out of the world: no queries either
    rb->SetSimulated(true);
    EXPECT_EQ(vt::Physics2D::OverlapPoint({0, 0}), rb->GetComponent<vt::Collider2D>());
    Steps(25);
    EXPECT_LT(rb->position().y, -0.5f);

    rb->SetBodyType(vt::RigidbodyType2D::Kinematic);
    rb->SetVelocity({1, 0});
    float y = rb->position().y;
    Steps(25);
    EXPECT_NEAR(rb->position().y, y, 1e-5f);  // no gravity on a kinematic body
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
    rb->SetBodyType(vt::RigidbodyType2D::Static);
    Vector2 p = rb->position();
    Steps(25);
    EXPECT_EQ(rb->position(), p);
}

// Resting target pieces: out of the simulation, carried by their parent, then thrown.
TEST_F(PhysicsTest, ABodyOutOfTheSimulationFollowsItsTransformAndIsThrownFromThere) {
    vt::GameObject* holder = Object("Holder", {0, 0});
    vt::GameObject* piece = Object("Piece", {0, 0}, &holder->transform());
    piece->transform().SetLocalPosition({1, 0, 0});
    auto* rb = piece->AddComponent<vt::Rigidbody2D>();
    rb->SetBodyType(vt::RigidbodyType2D::Kinematic);
    rb->SetSimulated(false);
    Steps(2);
    holder->transform().SetPosition({3, 2, 0});
    holder->transform().SetRotation(vt::Quaternion::Euler(0, 0, 90));
    EXPECT_NEAR(rb->position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(rb->position().y, 3.0f, 1e-5f);
    EXPECT_NEAR(rb->rotation(), 90.0f, 1e-3f);
    Steps(2);
    holder->transform().SetPosition({-3, 0, 0});
    rb->SetBodyType(vt::RigidbodyType2D::Dynamic);
    rb->SetSimulated(true);
    rb->SetVelocity({2, 0});
    Steps(1);
    EXPECT_NEAR(rb->position().x, -3.0f + 2.0f * kStep, 1e-4f);
    EXPECT_NEAR(rb->position().y, 1.0f - 9.81f * kStep * kStep, 1e-4f);
}

TEST_F(PhysicsTest, CollidersFindTheirBodyAsObjectsComeAndGo) {
    // The collider sits on a child and exists before any body does.
    vt::GameObject* arrow = Object("Arrow", {0, 0});
    vt::GameObject* tip = Object("Tip", {1, 0}, &arrow->transform());
    auto* tipCollider = tip->AddComponent<vt::CircleCollider2D>();
    tipCollider->SetRadius(0.1f);
    EXPECT_EQ(tipCollider->attachedRigidbody(), nullptr);

    auto* rb = arrow->AddComponent<vt::Rigidbody2D>();
    rb->SetGravityScale(0.0f);
    rb->SetVelocity({2, 0});
    EXPECT_EQ(tipCollider->attachedRigidbody(), rb);
    Steps(50);
    // The tip rides on the body: it is where the transform hierarchy puts it.
    EXPECT_NEAR(tip->transform().position().x, 3.0f, 1e-3f);
    EXPECT_EQ(vt::Physics2D::OverlapPoint({3.0f, 0.0f}), tipCollider);
    EXPECT_NEAR(rb->mass(), vt::Mathf::PI * 0.01f, 1e-4f);

    // Without the body the tip is a static collider where it was left (the body goes at the end of the
    // frame, after that frame's step).
    engine.scene().Destroy(rb);
    Steps(1);
    float left = tip->transform().position().x;
    Steps(10);
    EXPECT_EQ(tipCollider->attachedRigidbody(), nullptr);
    EXPECT_FLOAT_EQ(tip->transform().position().x, left);
    EXPECT_EQ(vt::Physics2D::OverlapPoint({left, 0.0f}), tipCollider);
    EXPECT_EQ(physics.bodyCount(), 0);
}

TEST(PhysicsWithoutModule, ComponentsWarnAndDoNothingUntilAModuleArrives) {
    vt::LogCapture log;
    vt::Engine engine;
    vt::GameObject* go = engine.scene().CreateGameObject("Ball");
    auto* rb = go->AddComponent<vt::Rigidbody2D>();
    go->AddComponent<vt::CircleCollider2D>();
    go->AddComponent<vt::BoxCollider2D>();
    rb->SetVelocity({1, 0});
    rb->AddForce({1, 1});
    engine.StepFrames(10, 0.02f);
    EXPECT_EQ(rb->position(), (Vector2{0, 0}));
    EXPECT_FALSE(vt::Physics2D::Raycast({-5, 0}, {1, 0}));
    EXPECT_LE(log.Count("need a PhysicsModule"), 1);

    // A module added later takes in what is already enabled.
    auto& physics = engine.AddModule<vt::PhysicsModule>();
    EXPECT_EQ(physics.bodyCount(), 1);
    EXPECT_EQ(physics.colliderCount(), 2);
    engine.StepFrames(10, 0.02f);
    EXPECT_NEAR(rb->position().x, 0.2f, 1e-4f);
    EXPECT_LT(rb->position().y, 0.0f);
}

TEST_F(PhysicsTest, GravityIsTheWorldsAndChangingItWakesSleepers) {
    EXPECT_EQ(vt::Physics2D::gravity(), (Vector2{0, -9.81f}));
    Box("Floor", {0, 0}, {4, 1});
    auto* ball = Ball("Ball", {0, 0.8f}, {0, 0}, 0.25f, 1.0f);
    engine.Advance(3.0f, kStep);
    ASSERT_TRUE(ball->IsSleeping());
    vt::Physics2D::SetGravity({0, 5});
    EXPECT_EQ(physics.gravity(), (Vector2{0, 5}));
    engine.Advance(1.0f, kStep);
    EXPECT_GT(ball->position().y, 2.0f);
}

TEST_F(PhysicsTest, SecondBodyOnAnObjectIsRefused) {
    vt::LogCapture log;
    vt::GameObject* go = Object("Twice", {0, 0});
    auto* first = go->AddComponent<vt::Rigidbody2D>();
    auto* second = go->AddComponent<vt::Rigidbody2D>();
    EXPECT_TRUE(first->IsInWorld());
    EXPECT_FALSE(second->IsInWorld());
    EXPECT_TRUE(log.Contains(vt::LogLevel::Warning, "more than one Rigidbody2D"));
}

TEST_F(PhysicsTest, SceneLoadClearsTheWorldAndTheNextSceneSimulates) {
    vt::SceneManager::Register("physics-next", [](vt::Scene& s) {
        vt::GameObject* go = s.CreateGameObject("Ball");
        go->AddComponent<vt::Rigidbody2D>();
        go->AddComponent<vt::CircleCollider2D>();
    });
    Ball("Old", {0, 0}, {0, 0}, 0.25f, 1.0f);
    Box("Floor", {0, -2}, {5, 1});
    Steps(5);
    ASSERT_TRUE(engine.LoadSceneNow("physics-next"));
    EXPECT_EQ(physics.bodyCount(), 1);
    EXPECT_EQ(physics.colliderCount(), 1);
    Steps(25);
    EXPECT_LT(scene().Find("Ball")->GetComponent<vt::Rigidbody2D>()->position().y, -0.5f);
}

}  // namespace
