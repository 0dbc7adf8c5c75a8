// Ray casts and point queries, and colliders that follow their transforms (parents, rotation, scale).
#include <gtest/gtest.h>

#include <array>

#include "support/physics_fixture.h"

using test::PhysicsTest;
using vt::Physics2D;
using vt::RaycastHit2D;
using vt::RaycastOptions;
using vt::Vector2;

namespace {

// Along the x axis: a trigger at 2, a solid box at 4, a solid circle at 6, all one unit across.
class Lineup : public PhysicsTest {
protected:
    void SetUp() override {
        trigger = Box("Trigger", {2, 0}, {1, 1}, true);
        box = Box("Box", {4, 0}, {1, 1});
        auto* round = Object("Circle", {6, 0})->AddComponent<vt::CircleCollider2D>();
        round->SetRadius(0.5f);
        circle = round;
    }
    vt::Collider2D* trigger = nullptr;
    vt::Collider2D* box = nullptr;
    vt::Collider2D* circle = nullptr;
};

TEST_F(Lineup, FirstHitTriggersIncludedUnlessExcluded) {
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, trigger);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 0.15f, 1e-5f);
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    EXPECT_EQ(hit.rigidbody, nullptr);

    RaycastOptions solid;
    solid.includeTriggers = false;
    hit = Physics2D::Raycast({0, 0}, {2, 0}, 10.0f, solid);  // the direction need not be unit length
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);

    // Too short, pointing away, or from inside a shape towards the next one.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.4f));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 10.0f));
    hit = Physics2D::Raycast({4, 0}, {1, 0}, 10.0f);
    EXPECT_EQ(hit.collider, circle);
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {3.6f, 0}, solid).collider, box);
}

TEST_F(Lineup, AllHitsInOrderOfDistance) {
    auto all = Physics2D::RaycastAll({0, 0}, {1, 0}, 10.0f);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, trigger);
    EXPECT_EQ(all[1].collider, box);
    EXPECT_EQ(all[2].collider, circle);
    EXPECT_NEAR(all[2].distance, 5.5f, 1e-4f);

    RaycastOptions solid;
    solid.includeTriggers = false;
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 10.0f, solid).size(), 2u);
    // From the far end the order turns round.
    auto back = Physics2D::RaycastAll({10, 0}, {-1, 0}, 10.0f);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].collider, circle);
    EXPECT_EQ(back[2].collider, trigger);

    // A small buffer keeps the closest hits.
    std::array<RaycastHit2D, 2> buf;
    ASSERT_EQ(Physics2D::RaycastNonAlloc({0, 0}, {1, 0}, 10.0f, buf), 2);
    EXPECT_EQ(buf[0].collider, trigger);
    EXPECT_EQ(buf[1].collider, box);
    ASSERT_EQ(Physics2D::RaycastNonAlloc({10, 0}, {-1, 0}, 10.0f, buf), 2);
    EXPECT_EQ(buf[0].collider, circle);
    EXPECT_EQ(buf[1].collider, box);
}

TEST_F(Lineup, IgnoringTheCastersOwnBodyAndCollider) {
    auto* caster = Ball("Caster", {0, 0}, {0, 0});
    RaycastOptions own;
    own.ignoreBody = caster;
    // A ray from outside the caster sees it first unless told to pass it by.
    EXPECT_EQ(Physics2D::Raycast({-1, 0}, {1, 0}, 10.0f).rigidbody, caster);
    EXPECT_EQ(Physics2D::Raycast({-1, 0}, {1, 0}, 10.0f, own).collider, trigger);
    RaycastOptions notTrigger;
    notTrigger.ignoreCollider = trigger;
    EXPECT_EQ(Physics2D::Raycast({0.5f, 0}, {1, 0}, 10.0f, notTrigger).collider, box);
}

TEST_F(Lineup, ZeroDirectionAndPointQueries) {
    auto* zone = Box("Zone", {4, 0}, {4, 4}, true);
    RaycastHit2D hit = Physics2D::Raycast({4, 0.2f}, {0, 0}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit.collider == box || hit.collider == zone);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, (Vector2{4, 0.2f}));

    auto inside = Physics2D::OverlapPointAll({4, 0.2f});
    EXPECT_EQ(inside.size(), 2u);
    RaycastOptions solid;
    solid.includeTriggers = false;
    EXPECT_EQ(Physics2D::OverlapPoint({4, 0.2f}, solid), box);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 1.5f}), zone);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), nullptr);
    std::array<vt::Collider2D*, 4> buf{};
    EXPECT_EQ(Physics2D::OverlapPointNonAlloc({5.8f, 0}, buf), 2);  // the circle and the zone
}

TEST_F(PhysicsTest, ConcavePolygonIsHitOnlyWhereItHasArea) {
    // An L: the notch at the top right is empty.
    auto* l = Object("L", {0, 0})->AddComponent<vt::PolygonCollider2D>();
    l->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 1.5f}), l);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}), l);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);
    RaycastHit2D hit = Physics2D::Raycast({5, 1.5f}, {-1, 0}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, 1.0f, 1e-4f);
    EXPECT_EQ(Physics2D::RaycastAll({5, 0.5f}, {-1, 0}, 10.0f).size(), 1u);
    EXPECT_TRUE(l->OverlapPoint({0.5f, 1.5f}));
    EXPECT_FALSE(l->OverlapPoint({1.5f, 1.5f}));
    vt::Rect b = l->bounds();
    EXPECT_EQ(b, (vt::Rect{0, 0, 2, 2}));
}

TEST_F(PhysicsTest, DegenerateShapesTakePartInNothing) {
    auto* flat = Box("Flat", {0, 0}, {1, 0});
    auto* dot = Object("Dot", {3, 0})->AddComponent<vt::CircleCollider2D>();
    dot->SetRadius(0.0f);
    auto* line = Object("Line", {6, 0})->AddComponent<vt::PolygonCollider2D>();
    line->SetPoints({{0, 0}, {1, 0}, {2, 0}});
    auto* nan = Object("NaN", {9, 0})->AddComponent<vt::BoxCollider2D>();
    nan->SetSize({NAN, 1});
    EXPECT_TRUE(Physics2D::RaycastAll({-5, 0}, {1, 0}, 20.0f).empty());
    Steps(2);
    // Once given an area they work.
    flat->SetSize({1, 1});
    dot->SetRadius(0.5f);
    EXPECT_EQ(Physics2D::RaycastAll({-5, 0}, {1, 0}, 20.0f).size(), 2u);
}

TEST_F(PhysicsTest, ChildColliderFollowsAParentMovedRotatedAndScaledByItsTransform) {
    vt::GameObject* parent = Object("Parent", {0, 0});
    vt::GameObject* child = Object("Child", {0, 0}, &parent->transform());
    child->transform().SetLocalPosition({2, 0, 0});
    auto* c = child->AddComponent<vt::BoxCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), c);

    parent->transform().SetPosition({0, 3, 0});
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 3}), c);

    parent->transform().SetEulerAngles({0, 0, 90});  // the child swings to (0, 5)
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 3}), nullptr);
    RaycastHit2D hit = Physics2D::Raycast({0, 10}, {0, -1}, 20.0f);
    ASSERT_EQ(hit.collider, c);
    EXPECT_NEAR(hit.point.y, 5.5f, 1e-4f);

    parent->transform().SetLocalScale({2, 2, 1});  // now at (0, 7), two units across
    Physics2D::SyncTransforms();                   // without a step
    hit = Physics2D::Raycast({0, 10}, {0, -1}, 20.0f);
    ASSERT_EQ(hit.collider, c);
    EXPECT_NEAR(hit.point.y, 8.0f, 1e-4f);
    vt::Rect b = c->bounds();
    EXPECT_NEAR(b.width, 2.0f, 1e-4f);
    EXPECT_NEAR(b.center().y, 7.0f, 1e-4f);
}

TEST_F(PhysicsTest, ChildColliderFollowsAMovingAndTurningBody) {
    // A kinematic body turning a quarter per second; its child box starts two units to the right.
    vt::GameObject* hub = Object("Hub", {0, 0});
    auto* rb = hub->AddComponent<vt::Rigidbody2D>();
    rb->SetBodyType(vt::RigidbodyType2D::Kinematic);
    rb->SetAngularVelocity(90.0f);
    rb->SetVelocity({1, 0});
    vt::GameObject* blade = Object("Blade", {0, 0}, &hub->transform());
    blade->transform().SetLocalPosition({2, 0, 0});
    auto* c = blade->AddComponent<vt::BoxCollider2D>();

    engine.Advance(1.0f, kStep);
    // The hub is at (1, 0) and has turned 90 degrees: the blade is at (1, 2), drawn and hit there.
    vt::Vector3 drawn = blade->transform().position();
    EXPECT_NEAR(drawn.x, 1.0f, 0.01f);
    EXPECT_NEAR(drawn.y, 2.0f, 0.01f);
    RaycastHit2D hit = Physics2D::Raycast({1, 10}, {0, -1}, 20.0f);
    ASSERT_EQ(hit.collider, c);
    EXPECT_NEAR(hit.point.y, 2.5f, 0.01f);
    EXPECT_EQ(hit.rigidbody, rb);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);

    // A dynamic ball dropped on the blade lands on it where it is now.
    auto* ball = Ball("Ball", {1, 4}, {0, 0}, 0.25f, 1.0f);
    rb->SetAngularVelocity(0.0f);
    rb->SetVelocity({0, 0});
    Log(ball->gameObject(), "ball");
    engine.Advance(1.5f, kStep);
    EXPECT_EQ(Of("ball"), (test::Journal{"CollisionEnter:Blade"}));
    EXPECT_NEAR(ball->position().y, 2.75f, 0.05f);
}

TEST_F(PhysicsTest, ReparentedColliderMovesToItsNewBody) {
    auto* a = Ball("A", {0, 0}, {1, 0});
    auto* b = Ball("B", {0, 5}, {-1, 0});
    vt::GameObject* flag = Object("Flag", {0, 1});
    auto* pole = flag->AddComponent<vt::BoxCollider2D>();
    pole->SetSize({0.1f, 1});
    flag->transform().SetParent(&a->transform());
    Steps(1);
    EXPECT_EQ(pole->attachedRigidbody(), a);
    float massA = a->mass();
    flag->transform().SetParent(&b->transform());
    float dx = flag->transform().position().x - b->position().x;
    Steps(50);
    EXPECT_EQ(pole->attachedRigidbody(), b);
    EXPECT_NEAR(a->mass(), massA - 0.1f, 1e-4f);
    // It now travels with B, and is found where it is drawn.
    vt::Vector3 p = flag->transform().position();
    EXPECT_NEAR(p.x - b->position().x, dx, 1e-4f);
    EXPECT_LT(p.x, -0.9f);
    EXPECT_EQ(Physics2D::OverlapPoint({p.x, p.y}), pole);
}

}  // namespace
