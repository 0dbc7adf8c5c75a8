// Bodies without shapes (a burst target's halves) are moved by the world itself, outside Box2D's step:
// exactly as Box2D would move them, and back into Box2D as soon as they gain a shape or stop flying.
// Interpolated bodies are written to their transforms once a frame, yet contact callbacks see true poses.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "support/physics_fixture.h"

using test::PhysicsTest;
using vt::Vector2;

namespace {

struct Flight {
    const char* name;
    Vector2 velocity;
    float degreesPerSecond;
    float drag, angularDrag, gravityScale;
    Vector2 force;  // added every frame
};

// The same shape-less body in the game and in a bare Box2D world agree to the last bit, step by step:
// gravity, damping, spin, a force every frame, and Box2D's cap on the distance moved in one step.
TEST_F(PhysicsTest, AShapeLessBodyFliesExactlyAsBox2DWouldFlyIt) {
    const Flight flights[] = {
        {"thrown", {5.0f, 0.0f}, 15.0f, 0.0f, 0.05f, 1.0f, {}},
        {"damped", {-3.0f, 7.0f}, -240.0f, 0.7f, 0.3f, 0.4f, {}},
        {"pushed", {0.0f, 1.0f}, 0.0f, 0.1f, 0.05f, 1.0f, {2.0f, 12.0f}},
        {"too fast", {180.0f, -40.0f}, 9000.0f, 0.0f, 0.0f, 1.0f, {}},
    };
    b2World bare(b2Vec2(0.0f, -9.81f));
    std::vector<std::pair<vt::Rigidbody2D*, b2Body*>> pairs;
    for (const Flight& f : flights) {
        auto* rb = Object(f.name, {1.0f, 2.0f})->AddComponent<vt::Rigidbody2D>();
        rb->SetVelocity(f.velocity);
        rb->SetAngularVelocity(f.degreesPerSecond);
        rb->SetDrag(f.drag);
        rb->SetAngularDrag(f.angularDrag);
        rb->SetGravityScale(f.gravityScale);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(1.0f, 2.0f);
        def.linearVelocity.Set(f.velocity.x, f.velocity.y);
        def.angularVelocity = f.degreesPerSecond * vt::Mathf::Deg2Rad;
        def.linearDamping = f.drag;
        def.angularDamping = f.angularDrag;
        def.gravityScale = f.gravityScale;
        b2Body* body = bare.CreateBody(&def);
        const b2MassData one{1.0f, b2Vec2(0.0f, 0.0f), 0.0f};  // as the game weighs a shape-less body
        body->SetMassData(&one);
        pairs.push_back({rb, body});
    }
    for (int step = 0; step < 120; ++step) {
        for (size_t i = 0; i < pairs.size(); ++i) {
            pairs[i].first->AddForce(flights[i].force);
            pairs[i].second->ApplyForceToCenter(b2Vec2(flights[i].force.x, flights[i].force.y), true);
        }
        engine.Step(kStep);
        bare.Step(kStep, 8, 3);
        for (size_t i = 0; i < pairs.size(); ++i) {
            SCOPED_TRACE(std::string(flights[i].name) + ", step " + std::to_string(step));
            const auto [rb, body] = pairs[i];
            ASSERT_EQ(rb->position(), (Vector2{body->GetPosition().x, body->GetPosition().y}));
            ASSERT_EQ(rb->velocity(), (Vector2{body->GetLinearVelocity().x, body->GetLinearVelocity().y}));
            ASSERT_EQ(rb->rotation(), body->GetAngle() * vt::Mathf::Rad2Deg);
            ASSERT_EQ(rb->angularVelocity(), body->GetAngularVelocity() * vt::Mathf::Rad2Deg);
        }
    }
}

// A flying piece that gains a collider meets the ground; one switched out of the simulation or made
// kinematic stops falling; one switched back in falls again from where it is.
TEST_F(PhysicsTest, AShapeLessBodyRejoinsBox2DWhenItGainsAShapeOrStopsFlying) {
    Box("Ground", {0, -2}, {40, 1});
    auto* landing = Object("Landing", {0, 0})->AddComponent<vt::Rigidbody2D>();
    auto* parked = Object("Parked", {5, 0})->AddComponent<vt::Rigidbody2D>();
    auto* held = Object("Held", {10, 0})->AddComponent<vt::Rigidbody2D>();
    Steps(5);
    landing->gameObject()->AddComponent<vt::CircleCollider2D>()->SetRadius(0.25f);
    parked->SetSimulated(false);
    held->SetBodyType(vt::RigidbodyType2D::Kinematic);
    held->SetVelocity({});
    const Vector2 parkedAt = parked->position(), heldAt = held->position();
    Steps(100);
    EXPECT_NEAR(landing->position().y, -1.5f + 0.25f, 0.05f) << "rests on the ground";
    EXPECT_EQ(parked->position(), parkedAt);
    EXPECT_EQ(held->position(), heldAt);

    parked->SetSimulated(true);
    held->SetBodyType(vt::RigidbodyType2D::Dynamic);
    Steps(10);
    EXPECT_LT(parked->position().y, parkedAt.y - 0.1f);
    EXPECT_LT(held->position().y, heldAt.y - 0.1f);
}

// Reads where another body's object stands when its trigger is entered.
struct Witness : vt::Behaviour<Witness> {
    vt::Rigidbody2D* watched = nullptr;
    Vector2 shown, truePose;
    int seen = 0;
    void OnTriggerEnter2D(vt::Collider2D*) override {
        const vt::Vector3 p = watched->transform().position();
        shown = {p.x, p.y};
        truePose = watched->position();
        ++seen;
    }
};

// An interpolated piece is written once a frame, with its shown pose; a contact callback in between
// still finds it at its true pose after the step, as without interpolation.
TEST_F(PhysicsTest, ContactCallbacksSeeInterpolatedBodiesAtTheirTruePose) {
    auto* piece = Object("Piece", {0, 5})->AddComponent<vt::Rigidbody2D>();
    piece->SetInterpolation(vt::RigidbodyInterpolation2D::Interpolate);
    piece->SetVelocity({2, 0});
    auto* gate = Box("Gate", {3, 0}, {0.5f, 4}, true);
    auto* witness = gate->gameObject()->AddComponent<Witness>();
    witness->watched = piece;
    Ball("Ball", {0, 0}, {6, 0});
    Steps(40);
    ASSERT_EQ(witness->seen, 1);
    EXPECT_EQ(witness->shown, witness->truePose);
    // Between frames the piece is shown where interpolation puts it, a step behind at these frames.
    const vt::Vector3 p = piece->transform().position();
    EXPECT_LT(p.x, piece->position().x);
}

// Reads where a body's object stands at each fixed update.
struct FixedWatcher : vt::Behaviour<FixedWatcher> {
    vt::Rigidbody2D* watched = nullptr;
    std::vector<std::pair<Vector2, Vector2>> seen;  // shown, true
    void FixedUpdate() override {
        const vt::Vector3 p = watched->transform().position();
        seen.push_back({{p.x, p.y}, watched->position()});
    }
};

// In a frame of several steps, game code between them finds interpolated bodies at their true poses:
// only the frame's last step leaves the writing to what is shown after it.
TEST_F(PhysicsTest, FixedUpdatesBetweenStepsSeeInterpolatedBodiesAtTheirTruePose) {
    auto* piece = Object("Piece", {0, 5})->AddComponent<vt::Rigidbody2D>();
    piece->SetInterpolation(vt::RigidbodyInterpolation2D::Interpolate);
    piece->SetVelocity({2, 0});
    auto* watcher = Object("Watcher", {0, 0})->AddComponent<FixedWatcher>();
    watcher->watched = piece;
    Steps(3);
    watcher->seen.clear();
    engine.Step(3 * kStep);  // three steps in one frame
    ASSERT_EQ(watcher->seen.size(), 3u);
    for (size_t i = 1; i < 3; ++i) EXPECT_EQ(watcher->seen[i].first, watcher->seen[i].second) << "step " << i;
}

}  // namespace
