// The 3D pointer ray against box colliders, and pointer presses delivered to the object pressed.
#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/pointer_collider_module.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "support/recorder.h"

using test::Journal;
using test::Only;
using vt::Vector2;
using vt::Vector3;

namespace {
using J = Journal;

// Drives the pointer module frame by frame and reads back what was pressed. MouseLog turns each
// mouse callback into a "label.Event" string in a journal shared by the handlers of one test, so a
// single comparison checks who was called, how often and in what order. The fixture sets a bow in
// front of a background plane; tests aim at world points, either casting a ray directly or
// injecting a pointer event that takes effect in the next engine.Step.
class MouseLog : public vt::Behaviour<MouseLog> {
public:
    MouseLog() = default;
    MouseLog(Journal* j, std::string label) : journal(j), label(std::move(label)) {}
    // Not owned. Note writes through it unchecked, so it must be set before a mouse event arrives,
    // as the two-argument constructor does.
    Journal* journal = nullptr;
    std::string label;
    bool destroyOnDown = false;
    void OnMouseDown() override {
        Note("Down");
        // Comes after Note, so the Down is on record before the object asks for its own
        // destruction.
        if (destroyOnDown) gameObject()->scene()->Destroy(gameObject());
    }
    void OnMouseDrag() override { Note("Drag"); }
    void OnMouseUp() override { Note("Up"); }
    void Note(const std::string& what) { journal->push_back(label + "." + what); }
};

// Each test gets a fresh engine and scene. The object pointers only observe what the scene owns,
// so bow and bowLog must not be used once the bow is destroyed.
class PointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // World points are turned into pixels and back through this size, so it is fixed before a
        // test converts any.
        vt::Screen::SetSize(1280, 720);
        vt::GameObject* camObject = engine.scene().CreateGameObject("Main Camera");
        camObject->tag = "MainCamera";
        camObject->transform().SetPosition({0, 0, -10});
        cam = camObject->AddComponent<vt::Camera>();
        engine.AddModule<vt::PointerColliderModule>();

        bow = engine.scene().CreateGameObject("Bow");
        bow->tag = "Bow";
        bow->transform().SetPosition({2, 1, 0});
        // Around (2, 1, 0) this spans x 1.5 to 2.5, y 0 to 2 and z -0.1 to 0.1.
        bow->AddComponent<vt::BoxCollider>()->size = {1, 2, 0.2f};
        bowLog = bow->AddComponent<MouseLog>(&journal, "bow");

        background = engine.scene().CreateGameObject("Background");
        background->transform().SetPosition({0, 0, 5});
        // Covers x -20 to 20 and y -10 to 10 at z = 5, so a ray that misses the bow at the points
        // used here ends on it.
        background->AddComponent<vt::BoxCollider>()->size = {40, 20, 0};
        background->AddComponent<MouseLog>(&journal, "bg");
    }

    Vector2 ScreenOf(Vector3 world) const {
        Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Goes from world to pixels and back to a ray, the same conversion a real pointer needs. The
    // rays run parallel to z: one aimed at x = 2.2 on z = 0 still has x = 2.2 at z = -0.1.
    vt::Ray RayAt(Vector3 world) const {
        Vector2 s = ScreenOf(world);
        return cam->ScreenPointToRay({s.x, s.y, 0});
    }

    // Members are destroyed in reverse order, so the engine and its MouseLogs go before the
    // journal they point to.
    Journal journal;  // outlives the engine
    vt::Engine engine;
    vt::Camera* cam = nullptr;
    vt::GameObject* bow = nullptr;
    vt::GameObject* background = nullptr;
    MouseLog* bowLog = nullptr;
};

TEST_F(PointerTest, RayHitsTheNearestEnabledBoxWithinReach) {
    vt::RaycastHit hit;
    ASSERT_TRUE(vt::Physics::Raycast(RayAt({2.2f, 1.8f, 0}), 100.0f, &hit));
    EXPECT_EQ(hit.collider->gameObject(), bow);
    // The ray starts on the near plane (z = -9.7) and enters the bow's front face at z = -0.1.
    EXPECT_NEAR(hit.distance, 9.6f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 2.2f, 1e-3f);
    EXPECT_NEAR(hit.point.z, -0.1f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);

    // The reach of 9 ends short of the bow's face at 9.6, and the background at 14.7 is further
    // still.
    EXPECT_FALSE(vt::Physics::Raycast(RayAt({2.2f, 1.8f, 0}), 9.0f, &hit));
    ASSERT_TRUE(vt::Physics::Raycast(RayAt({-3, 0, 0}), 100.0f, &hit));
    EXPECT_EQ(hit.collider->gameObject(), background);  // a flat box (zero depth) is hit too
    EXPECT_NEAR(hit.distance, 14.7f, 1e-3f);

    bow->GetComponent<vt::BoxCollider>()->SetEnabled(false);
    ASSERT_TRUE(vt::Physics::Raycast(RayAt({2.2f, 1.8f, 0}), 100.0f, &hit));
    EXPECT_EQ(hit.collider->gameObject(), background);
    background->SetActive(false);
    EXPECT_FALSE(vt::Physics::Raycast(RayAt({2.2f, 1.8f, 0}), 100.0f, &hit));
}

TEST_F(PointerTest, BoxFollowsRotationScaleAndCentre) {
    background->SetActive(false);
    auto* box = bow->GetComponent<vt::BoxCollider>();
    box->size = {2, 0.2f, 0.2f};
    box->center = {1.5f, 0, 0};  // spans x 0.5 .. 2.5 from the bow's origin before scaling
    bow->transform().SetEulerAngles({0, 0, 90});
    bow->transform().SetLocalScale({2, 1, 1});
    // Stretched to 1 .. 5 and turned a quarter: the box now runs from y = 2 to y = 6 along x = 2.
    EXPECT_TRUE(vt::Physics::Raycast(RayAt({2, 4, 0})));
    // Near the far end at y = 6; unscaled, the box would stop at y = 3.5.
    EXPECT_TRUE(vt::Physics::Raycast(RayAt({2, 5.9f, 0})));
    EXPECT_FALSE(vt::Physics::Raycast(RayAt({2, 1.5f, 0})));
    // Without the turn the box would cover x 3 to 7 at y = 1 and be hit here.
    EXPECT_FALSE(vt::Physics::Raycast(RayAt({3.5f, 1, 0})));

    bow->transform().SetLocalScale({2, 0, 1});  // no inverse: never hit
    EXPECT_FALSE(vt::Physics::Raycast(RayAt({2, 4, 0})));
}

TEST_F(PointerTest, RayFromInsideABoxDoesNotHitIt) {
    // Starts at the bow's centre heading away from the camera, so the background at z = 5 is the
    // first box it enters.
    vt::Ray inside{{2, 1, 0}, {0, 0, 1}};
    vt::RaycastHit hit;
    ASSERT_TRUE(vt::Physics::Raycast(inside, 100.0f, &hit));
    EXPECT_EQ(hit.collider->gameObject(), background);
}

TEST_F(PointerTest, PressDragAndReleaseGoToThePressedObject) {
    Vector2 onBow = ScreenOf({2, 1, 0});
    vt::Input::InjectPointerDown(onBow);
    engine.Step(0.02f);
    EXPECT_EQ(journal, (J{"bow.Down"}));
    auto* module = engine.GetModule<vt::PointerColliderModule>();
    EXPECT_EQ(module->pressedObject(), bow);

    // Dragging off the bow still drags the bow; the release is its too, wherever it happens.
    vt::Input::InjectPointerMove(ScreenOf({-4, -3, 0}));
    engine.Step(0.02f);
    // No new move is injected, yet a second Drag is expected: a held button drags once per frame,
    // moving or not.
    engine.Step(0.02f);
    vt::Input::InjectPointerUp(ScreenOf({-4, -3, 0}));
    engine.Step(0.02f);
    engine.Step(0.02f);
    EXPECT_EQ(journal, (J{"bow.Down", "bow.Drag", "bow.Drag", "bow.Up"}));
    EXPECT_EQ(module->pressedObject(), nullptr);

    journal.clear();
    vt::Input::InjectPointerDown(ScreenOf({-4, -3, 0}));
    vt::Input::InjectPointerUp(ScreenOf({-4, -3, 0}));  // a tap within one frame
    engine.Step(0.02f);
    EXPECT_EQ(journal, (J{"bg.Down"}));
    // Down and Up arrive in separate frames even when both were injected before the first, and no
    // Drag comes between them.
    engine.Step(0.02f);
    EXPECT_EQ(journal, (J{"bg.Down", "bg.Up"}));
}

TEST_F(PointerTest, PressOnNothingOrOnDisabledOrDestroyedHandlers) {
    background->SetActive(false);
    vt::Input::InjectPointerDown(ScreenOf({-4, -3, 0}));
    engine.Step(0.02f);
    vt::Input::InjectPointerUp(ScreenOf({-4, -3, 0}));
    engine.Step(0.02f);
    EXPECT_TRUE(journal.empty());

    auto* other = bow->AddComponent<MouseLog>(&journal, "other");
    other->SetEnabled(false);
    bowLog->destroyOnDown = true;
    // Taken before the press because the raw pointer cannot tell that the object is gone, while
    // this reference then tests false.
    vt::Ref<vt::GameObject> bowRef = bow;
    vt::Input::InjectPointerDown(ScreenOf({2, 1, 0}));
    engine.Step(0.02f);
    engine.Step(0.02f);
    vt::Input::InjectPointerUp(ScreenOf({2, 1, 0}));
    engine.Step(0.02f);
    EXPECT_FALSE(bowRef);
    // The disabled handler on the same object hears nothing, and the destroyed one gets neither
    // Drag nor Up.
    EXPECT_EQ(journal, (J{"bow.Down"}));
}

TEST_F(PointerTest, A2DColliderIsPressedUnlessABoxStandsNearerTheCamera) {
    engine.AddModule<vt::PhysicsModule>();
    auto* spot = engine.scene().CreateGameObject("Spot");
    spot->transform().SetPosition({-4, -3, 0});
    spot->AddComponent<vt::CircleCollider2D>()->SetRadius(0.5f);
    spot->AddComponent<MouseLog>(&journal, "spot");
    // A second spot behind the bow's box: the box is nearer the camera and wins.
    auto* hidden = engine.scene().CreateGameObject("Hidden");
    // Directly behind the bow's centre: its z = 1 lies beyond the box's front face at -0.1.
    hidden->transform().SetPosition({2, 1, 1});
    hidden->AddComponent<vt::CircleCollider2D>()->SetRadius(0.5f);
    hidden->AddComponent<MouseLog>(&journal, "hidden");
    engine.Step(0.02f);

    // Press and release fall in consecutive frames, so each target gets Down and Up without a
    // Drag.
    for (Vector3 at : {Vector3{-4, -3, 0}, Vector3{2, 1, 0}}) {
        vt::Input::InjectPointerDown(ScreenOf(at));
        engine.Step(0.02f);
        vt::Input::InjectPointerUp(ScreenOf(at));
        engine.Step(0.02f);
    }
    EXPECT_EQ(Only(journal, "spot"), (J{"Down", "Up"}));
    EXPECT_EQ(Only(journal, "bow"), (J{"Down", "Up"}));
    EXPECT_TRUE(Only(journal, "hidden").empty());
    EXPECT_TRUE(Only(journal, "bg").empty()) << "the 2D spot stands in front of the background plane";
}

TEST(PointerWithoutCamera, NothingIsPressed) {
    Journal journal;
    vt::Engine engine;
    engine.AddModule<vt::PointerColliderModule>();
    vt::GameObject* go = engine.scene().CreateGameObject("Box");
    go->AddComponent<vt::BoxCollider>();
    go->AddComponent<MouseLog>(&journal, "box");
    // The middle of a 1280 x 720 screen. No camera exists to turn it into a ray, so the press must
    // pass without a callback.
    vt::Input::InjectPointerDown({640, 360});
    engine.Step(0.02f);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
