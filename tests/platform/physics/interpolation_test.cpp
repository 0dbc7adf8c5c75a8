// Interpolated bodies: shown between their last two physics poses from frame to frame, while the
// simulation itself stays exactly what it is without interpolation.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "support/physics_fixture.h"

using test::PhysicsTest;
using vt::Vector2;

namespace {

vt::Vector2 Shown(const vt::Rigidbody2D& rb) {
    vt::Vector3 p = rb.transform().position();
    return {p.x, p.y};
}

class InterpolationTest : public PhysicsTest {
protected:
    static constexpr float k144Hz = 1.0f / 144.0f;

    // A falling interpolated ball, frames run at 144 Hz until it is shown between two steps.
    vt::Rigidbody2D* FallingBall(Vector2 at = {0, 0}) {
        auto* rb = Ball("Ball", at, {1.5f, 0}, 0.25f, 1.0f);
        rb->SetInterpolation(vt::RigidbodyInterpolation2D::Interpolate);
        return rb;
    }
    // Runs 144 Hz frames until the body has stepped and the clock is part of the way to the next step.
    void ToBetweenSteps(const vt::Rigidbody2D& rb) {
        for (int i = 0; i < 20; ++i) {
            engine.Step(k144Hz);
            if (i > 3 && engine.fixedAccumulator() > 0.004f && Shown(rb) != rb.position()) return;
        }
        FAIL() << "never shown between steps";
    }
};

// At 60 and 144 frames a second the ball is shown at prev + (now - prev) * accumulator / step, so it
// moves on every frame, never standing still on frames without a step.
class InterpolationRates : public InterpolationTest, public ::testing::WithParamInterface<float> {};

TEST_P(InterpolationRates, AFallingBodyIsShownBetweenItsLastTwoSteps) {
    const float frame = GetParam();
    vt::Rigidbody2D* rb = FallingBall();
    Vector2 before = rb->position(), after = rb->position();
    float lastShownY = Shown(*rb).y;
    int framesBetweenSteps = 0;
    for (int i = 0; i < 60; ++i) {
        Vector2 atStart = rb->position();
        engine.Step(frame);
        if (rb->position() != atStart) {
            before = atStart;
            after = rb->position();
        }
        if (i < 2) continue;  // until it has moved in two steps
        const float alpha = engine.fixedAccumulator() / kStep;
        Vector2 expected = before + (after - before) * alpha;
        SCOPED_TRACE(i);
        EXPECT_NEAR(Shown(*rb).x, expected.x, 1e-5f);
        EXPECT_NEAR(Shown(*rb).y, expected.y, 1e-5f);
        EXPECT_LT(Shown(*rb).y, lastShownY);  // moves on every frame
        lastShownY = Shown(*rb).y;
        if (alpha > 0.05f) ++framesBetweenSteps;
    }
    EXPECT_GT(framesBetweenSteps, 10);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, InterpolationRates, ::testing::Values(1.0f / 60.0f, 1.0f / 144.0f));

// Turns an object to face its body's flight every frame, as arrows do.
class FaceFlight : public vt::Behaviour<FaceFlight> {
public:
    void Update() override {
        Vector2 v = GetComponent<vt::Rigidbody2D>()->velocity();
        transform().SetRotation(vt::Quaternion::Euler(0, 0, std::atan2(v.y, v.x) * vt::Mathf::Rad2Deg));
    }
};

struct Sample {
    Vector2 position, velocity;
    float rotation, angularVelocity;
    bool operator==(const Sample&) const = default;
};

// A box thrown at a floor, bouncing and tumbling, and an arrow-like body turned to face its flight:
// their true poses after every step, run at 144 Hz.
std::vector<Sample> ThrowAndRecord(vt::RigidbodyInterpolation2D mode) {
    vt::Engine engine;
    engine.AddModule<vt::PhysicsModule>();
    vt::Scene& scene = engine.scene();
    scene.CreateGameObject("Floor")->AddComponent<vt::BoxCollider2D>()->SetSize({20, 1});
    vt::GameObject* box = scene.CreateGameObject("Box");
    box->transform().SetPosition({-3, 4, 0});
    auto* boxBody = box->AddComponent<vt::Rigidbody2D>();
    box->AddComponent<vt::BoxCollider2D>()->SetSize({0.6f, 0.4f});
    boxBody->SetVelocity({4, 2});
    boxBody->SetAngularVelocity(200);
    vt::GameObject* arrow = scene.CreateGameObject("Arrow");
    arrow->transform().SetPosition({-6, 1, 0});
    auto* arrowBody = arrow->AddComponent<vt::Rigidbody2D>();
    arrow->AddComponent<vt::BoxCollider2D>()->SetSize({0.5f, 0.1f});
    arrow->AddComponent<FaceFlight>();
    arrowBody->SetVelocity({9, 6});
    for (auto* rb : {boxBody, arrowBody}) rb->SetInterpolation(mode);

    std::vector<Sample> samples;
    for (int i = 0; i < 432; ++i) {  // three seconds
        engine.Step(1.0f / 144.0f);
        for (auto* rb : {boxBody, arrowBody})
            samples.push_back({rb->position(), rb->velocity(), rb->rotation(), rb->angularVelocity()});
    }
    return samples;
}

TEST(Interpolation, LeavesTheSimulationBitForBitTheSame) {
    std::vector<Sample> plain = ThrowAndRecord(vt::RigidbodyInterpolation2D::None);
    std::vector<Sample> smooth = ThrowAndRecord(vt::RigidbodyInterpolation2D::Interpolate);
    ASSERT_EQ(plain.size(), smooth.size());
    for (size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(plain[i], smooth[i]) << "sample " << i;
    EXPECT_LT(plain.back().position.y, 1.0f);  // the box came down and bounced about
}

TEST_F(InterpolationTest, AMoveByGameCodeBetweenStepsTeleportsTheBody) {
    struct Case {
        const char* name;
        std::function<void(vt::Rigidbody2D&, vt::Transform& holder)> move;
        Vector2 to;
    };
    const Case cases[] = {
        {"SetPosition",
         [](vt::Rigidbody2D& rb, vt::Transform&) {
             rb.transform().SetPosition({5, 5, 0});
         },
         {5, 5}},
        {"the body's own SetPosition",
         [](vt::Rigidbody2D& rb, vt::Transform&) {
             rb.SetPosition({5, 5});
         },
         {5, 5}},
        {"SetParent keeping the local place",
         [](vt::Rigidbody2D& rb, vt::Transform& holder) {
             rb.transform().SetParent(&holder, false);
             rb.transform().SetLocalPosition({0, 0, 0});
         },
         {-4, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vt::GameObject* holder = Object("Holder", {-4, 6});
        vt::Rigidbody2D* rb = FallingBall();
        ToBetweenSteps(*rb);
        const Vector2 v = rb->velocity();
        c.move(*rb, holder->transform());
        engine.Step(0.0f);  // a frame without a step
        EXPECT_EQ(Shown(*rb), c.to);
        // Shown where the game put it until the next step, which starts from there with its motion kept.
        while (true) {
            Vector2 truePose = rb->position();
            engine.Step(k144Hz);
            if (rb->position() != truePose) break;
            EXPECT_EQ(Shown(*rb), c.to);
        }
        EXPECT_NEAR(rb->position().x, c.to.x + v.x * kStep, 1e-4f);
        EXPECT_NEAR(rb->velocity().y, v.y - 9.81f * kStep, 1e-4f);
        // Shown on the way from the new place, not from the old one.
        EXPECT_LE(Shown(*rb).y, c.to.y);
        EXPECT_GE(Shown(*rb).y, rb->position().y);
        vt::Destroy(rb->gameObject());
        vt::Destroy(holder);
        Steps(1);
    }
}

TEST_F(InterpolationTest, TurningTheObjectKeepsTheBodysTruePosition) {
    vt::Rigidbody2D* turned = FallingBall({0, 0});
    vt::Rigidbody2D* twin = FallingBall({5, 0});  // the same fall, untouched, clear of the other
    ToBetweenSteps(*turned);
    float angle = 0.0f;
    for (int i = 0; i < 30; ++i) {
        angle = 2.0f * static_cast<float>(i);
        turned->transform().SetRotation(vt::Quaternion::Euler(0, 0, angle));
        engine.Step(k144Hz);
        ASSERT_EQ(turned->position().y, twin->position().y);
        ASSERT_NEAR(turned->position().x, twin->position().x - 5.0f, 1e-5f);
        // Still shown between steps, at the game's angle.
        EXPECT_NEAR(Shown(*turned).y, Shown(*twin).y, 1e-6f);
        EXPECT_NEAR(turned->transform().eulerAngles().z, angle, 1e-3f);
    }
    Steps(1);
    EXPECT_NEAR(turned->rotation(), angle, 1e-3f);
}

TEST_F(InterpolationTest, ABodyThatStopsBeingSimulatedShowsItsTruePoseAtOnce) {
    struct Case {
        const char* name;
        std::function<void(vt::Rigidbody2D&)> stop;
    };
    const Case cases[] = {
        {"unsimulated", [](vt::Rigidbody2D& rb) { rb.SetSimulated(false); }},
        {"kinematic and still",
         [](vt::Rigidbody2D& rb) {
             rb.SetBodyType(vt::RigidbodyType2D::Kinematic);
             rb.SetVelocity({0, 0});
         }},
        {"stuck as an arrow sticks",
         [](vt::Rigidbody2D& rb) {
             rb.SetBodyType(vt::RigidbodyType2D::Kinematic);
             rb.SetSimulated(false);
         }},
        {"interpolation off",
         [](vt::Rigidbody2D& rb) {
             rb.SetInterpolation(vt::RigidbodyInterpolation2D::None);
             rb.SetSimulated(false);
         }},
        {"disabled", [](vt::Rigidbody2D& rb) { rb.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vt::Rigidbody2D* rb = FallingBall();
        ToBetweenSteps(*rb);
        const Vector2 truePose = rb->position();
        c.stop(*rb);
        EXPECT_EQ(Shown(*rb), truePose);
        for (int i = 0; i < 10; ++i) engine.Step(k144Hz);
        EXPECT_EQ(Shown(*rb), truePose);
        EXPECT_EQ(rb->position(), truePose);
        vt::Destroy(rb->gameObject());
        Steps(1);
    }
}

// Stopped by game code (still simulated): it is shown catching up over the next step, then where it is.
TEST_F(InterpolationTest, ABodyThatStopsMovingIsShownWhereItStopped) {
    vt::Rigidbody2D* rb = FallingBall();
    rb->SetBodyType(vt::RigidbodyType2D::Kinematic);
    rb->SetVelocity({3, 0});
    ToBetweenSteps(*rb);
    rb->SetVelocity({0, 0});
    for (int i = 0; i < 12; ++i) engine.Step(k144Hz);
    EXPECT_EQ(Shown(*rb), rb->position());
}

TEST_F(InterpolationTest, ChildrenFollowTheShownPose) {
    vt::Rigidbody2D* rb = FallingBall();
    vt::GameObject* trail = Object("Trail", {0, 0}, &rb->transform());
    trail->transform().SetLocalPosition({-1, 0, 0});
    // A stuck arrow on it: a kinematic body out of the simulation, carried by its parent.
    vt::GameObject* stuck = Object("Stuck", {0, 0}, &rb->transform());
    stuck->transform().SetLocalPosition({0, 0.5f, 0});
    auto* stuckBody = stuck->AddComponent<vt::Rigidbody2D>();
    stuckBody->SetBodyType(vt::RigidbodyType2D::Kinematic);
    stuckBody->SetSimulated(false);
    // A carried body that still meets things: it is where the carrier truly is, not where it is shown.
    vt::GameObject* rider = Object("Rider", {0, 0}, &rb->transform());
    rider->transform().SetLocalPosition({0.5f, 0, 0});
    auto* riderBody = rider->AddComponent<vt::Rigidbody2D>();
    riderBody->SetBodyType(vt::RigidbodyType2D::Kinematic);
    for (int i = 0; i < 40; ++i) {
        engine.Step(k144Hz);
        vt::Vector3 t = trail->transform().position();
        vt::Vector3 s = stuck->transform().position();
        EXPECT_NEAR(t.x, Shown(*rb).x - 1.0f, 1e-5f);
        EXPECT_NEAR(t.y, Shown(*rb).y, 1e-5f);
        EXPECT_NEAR(s.y, Shown(*rb).y + 0.5f, 1e-5f);
        EXPECT_NEAR(rider->transform().position().x, Shown(*rb).x + 0.5f, 1e-5f);
        if (i > 2) {
            EXPECT_NEAR(riderBody->position().x, rb->position().x + 0.5f, 1e-5f);
            EXPECT_NEAR(riderBody->position().y, rb->position().y, 1e-5f);
        }
    }
}

}  // namespace
