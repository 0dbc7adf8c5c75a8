// The orthographic camera's screen <-> world mapping, and input state built from injected events.
#include <gtest/gtest.h>

#include <string>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/render/renderer.h"
#include "platform/scene.h"
#include "platform/screen.h"

using vt::Input;
using vt::KeyCode;
using vt::TouchPhase;
using vt::Vector2;
using vt::Vector3;

namespace {

// ---- camera ----

struct CameraCase {
    // Pixels; their ratio is the aspect the camera should report.
    int width, height;
    Vector3 position;
    // Half the visible height in world units, as the top edge check below relies on.
    float size;
    float roll;  // degrees about the view axis
};

// Gives each parameterised test a scene with one camera placed, sized and rolled as its case says.
// The screen size is static state outside the engine, so it is set before the test and put back
// afterwards.
class CameraMapping : public ::testing::TestWithParam<CameraCase> {
protected:
    void SetUp() override {
        const CameraCase& c = GetParam();
        vt::Screen::SetSize(c.width, c.height);
        vt::GameObject* go = engine.scene().CreateGameObject("Main Camera");
        go->transform().SetPosition(c.position);
        go->transform().SetEulerAngles({0, 0, c.roll});
        cam = go->AddComponent<vt::Camera>();
        cam->orthographicSize = c.size;
    }
    // Without this reset, the last case's size would carry over into later tests in the same
    // process.
    void TearDown() override { vt::Screen::SetSize(1280, 720); }

    // The engine is a member, so gtest's new fixture for each case brings a new scene, and cam
    // points into that scene.
    vt::Engine engine;
    vt::Camera* cam = nullptr;
};

// Takes corners, an off-centre point and the centre through both mappings. The z of 10 is a
// distance in front of the camera, and it has to survive the trip along with x and y.
TEST_P(CameraMapping, ScreenAndWorldRoundTrip) {
    const CameraCase& c = GetParam();
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    EXPECT_FLOAT_EQ(cam->aspect(), w / h);
    for (Vector2 s : {Vector2{0, 0}, Vector2{w, h}, Vector2{w * 0.25f, h * 0.8f}, Vector2{w / 2, h / 2}}) {
        Vector3 world = cam->ScreenToWorldPoint({s.x, s.y, 10.0f});
        Vector3 back = cam->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, s.x, 1e-2f);
        EXPECT_NEAR(back.y, s.y, 1e-2f);
        EXPECT_NEAR(back.z, 10.0f, 1e-4f);
    }
    // The centre of the screen is the camera; the top edge is orthographicSize above it.
    Vector3 centre = cam->ScreenToWorldPoint({w / 2, h / 2, 0});
    EXPECT_NEAR(centre.x, c.position.x, 1e-4f);
    EXPECT_NEAR(centre.y, c.position.y, 1e-4f);
    Vector3 top = cam->ScreenToWorldPoint({w / 2, h, 0});
    // Compares a distance, not a difference in y, because in the case with a 30 degree roll the
    // way to the top edge is no longer straight up in the world.
    EXPECT_NEAR((top - centre).Magnitude(), c.size, 1e-3f);
    Vector3 right = cam->ScreenToWorldPoint({w, h / 2, 0});
    // Half the width is half the height times the aspect: at 1280x720 and size 5 that is about
    // 8.89 units.
    EXPECT_NEAR((right - centre).Magnitude(), c.size * w / h, 1e-3f);
}

// For an orthographic camera the rays are parallel, so the direction is the same wherever the
// point lies and only the origin moves with it.
TEST_P(CameraMapping, RayThroughAScreenPointStartsOnTheNearPlaneAndLooksForward) {
    const CameraCase& c = GetParam();
    Vector2 s{c.width * 0.3f, c.height * 0.6f};
    vt::Ray ray = cam->ScreenPointToRay({s.x, s.y, 0});
    EXPECT_NEAR(ray.direction.z, 1.0f, 1e-6f);
    // The origin is compared with the camera's z plus the near distance, which holds because the
    // cases roll about z and never tilt the view.
    EXPECT_NEAR(ray.origin.z, c.position.z + cam->nearClipPlane, 1e-5f);
    // Every point along it shows at the same pixel.
    Vector3 far = cam->WorldToScreenPoint(ray.GetPoint(25.0f));
    EXPECT_NEAR(far.x, s.x, 1e-2f);
    EXPECT_NEAR(far.y, s.y, 1e-2f);
    // Exact equality is asked for even in the rolled case: turning about the view axis must leave
    // forward untouched.
    EXPECT_EQ(cam->forward(), (Vector3{0, 0, 1}));
}

// Landscape, portrait, a camera away from the origin, and a rolled one. The roll catches a mapping
// that ignores rotation, and the portrait case one that mixes up width and height.
INSTANTIATE_TEST_SUITE_P(Screens, CameraMapping,
                         ::testing::Values(CameraCase{1280, 720, {0, 0, -10}, 5.0f, 0.0f},
                                           CameraCase{720, 1280, {3, -2, -10}, 8.0f, 0.0f},
                                           CameraCase{800, 600, {-20, 7.5f, -5}, 2.5f, 0.0f},
                                           CameraCase{1024, 768, {1, 1, -10}, 4.0f, 30.0f}));

// Follows the choice of main camera as candidates come and go: an untagged camera serves while it
// is alone, a tagged one takes over though it was made later, and with neither running the answer
// is null.
TEST(Camera, VisibleRectangleAndMainCameraChoice) {
    vt::Screen::SetSize(1280, 720);
    vt::Engine engine;
    vt::GameObject* a = engine.scene().CreateGameObject("A");
    auto* first = a->AddComponent<vt::Camera>();
    EXPECT_EQ(vt::Camera::main(), first);

    vt::GameObject* b = engine.scene().CreateGameObject("B");
    b->tag = "MainCamera";
    b->transform().SetPosition({10, 2, -10});
    auto* tagged = b->AddComponent<vt::Camera>();
    tagged->orthographicSize = 3.0f;
    EXPECT_EQ(vt::Camera::main(), tagged);
    vt::Rect r = tagged->WorldBounds();
    EXPECT_NEAR(r.center().x, 10.0f, 1e-4f);
    // The height is twice the orthographic size, 2 * 3 = 6, and the width follows the aspect: 6 *
    // 1280 / 720 is about 10.67.
    EXPECT_NEAR(r.height, 6.0f, 1e-4f);
    EXPECT_NEAR(r.width, 6.0f * 1280.0f / 720.0f, 1e-3f);
    // Screen (0, 0) is the bottom left, so it must land on the rectangle's x and y, its minimum
    // corner.
    Vector3 corner = tagged->ScreenToWorldPoint({0, 0, 0});
    EXPECT_NEAR(corner.x, r.x, 1e-3f);
    EXPECT_NEAR(corner.y, r.y, 1e-3f);

    // Both ways of stopping a camera are covered: disabling the component here, and deactivating
    // the object that carries it below.
    tagged->SetEnabled(false);
    EXPECT_EQ(vt::Camera::main(), first);
    a->SetActive(false);
    EXPECT_EQ(vt::Camera::main(), nullptr);
}

TEST(Camera, MainIsACameraRunningInTheActiveScene) {
    vt::Engine engine;
    // A camera in a template does not run: only its spawned copy can be the main camera.
    vt::ObjectTemplate rig("Rig");
    rig.root().AddComponent<vt::Camera>();
    EXPECT_EQ(vt::Camera::main(), nullptr);
    vt::GameObject* copy = vt::Instantiate(rig.root(), {0, 0, -10}, vt::Quaternion::identity());
    auto* spawned = copy->GetComponent<vt::Camera>();
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(vt::Camera::main(), spawned);

    // With several, the first in the scene's order wins, not the latest made; a destroyed one is gone.
    vt::GameObject* later = engine.scene().CreateGameObject("Later");
    later->AddComponent<vt::Camera>();
    EXPECT_EQ(vt::Camera::main(), spawned);
    vt::Destroy(copy);
    // The question is asked after a full step, so the test leaves open what main() answers between
    // Destroy and the end of that frame.
    engine.Step(0.02f);
    EXPECT_EQ(vt::Camera::main(), later->GetComponent<vt::Camera>());
}

// ---- input ----

class InputTest : public ::testing::Test {
protected:
    vt::Engine engine;  // a new engine starts from clear input
    // The tests follow one rhythm: inject events, call this, then query. The queries describe the
    // step just taken.
    void Frame() { engine.Step(1.0f / 60.0f); }
};

// Bundles the three button queries so that one comparison checks them together. A press or release
// shows as an edge in down or up, while held is the state at the end of the frame.
struct ButtonState {
    bool down, held, up;
    bool operator==(const ButtonState&) const = default;
};
ButtonState Primary() {
    return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
}
// Lets gtest print the flags by name when a comparison fails. It sits in the same namespace as
// ButtonState so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& os, const ButtonState& b) {
    return os << "{down " << b.down << ", held " << b.held << ", up " << b.up << "}";
}

TEST_F(InputTest, PointerEdgesLastOneFrame) {
    EXPECT_EQ(Primary(), (ButtonState{false, false, false}));
    Input::InjectPointerDown({100, 50});
    Frame();
    EXPECT_EQ(Primary(), (ButtonState{true, true, false}));
    EXPECT_EQ(Input::mousePosition(), (Vector3{100, 50, 0}));
    Frame();
    EXPECT_EQ(Primary(), (ButtonState{false, true, false}));
    Input::InjectPointerUp({120, 60});
    Frame();
    EXPECT_EQ(Primary(), (ButtonState{false, false, true}));
    EXPECT_EQ(Input::mousePosition(), (Vector3{120, 60, 0}));
    Frame();
    EXPECT_EQ(Primary(), (ButtonState{false, false, false}));

    // Down and up within one frame: both edges, not held.
    Input::InjectPointerDown({5, 5});
    Input::InjectPointerUp({5, 5});
    Frame();
    EXPECT_EQ(Primary(), (ButtonState{true, false, true}));
    Frame();
    EXPECT_EQ(Primary(), (ButtonState{false, false, false}));

    // Released and pressed again within one frame while held: both edges, still held.
    Input::InjectPointerDown({5, 5});
    Frame();
    Input::InjectPointerUp({5, 5});
    Input::InjectPointerDown({6, 6});
    Frame();
    EXPECT_EQ(Primary(), (ButtonState{true, true, true}));

    // Other buttons are their own.
    Input::InjectPointerDown({6, 6}, 1);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // Button 7 was never injected, and asking for it must simply answer false.
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, MouseXAxisIsThisFramesHorizontalMovementInTenthsOfPixels) {
    // Sets the starting point, so that the movement measured below begins at (100, 100) and not
    // wherever the pointer was before.
    Input::InjectPointerMove({100, 100});
    Frame();
    Input::InjectPointerMove({130, 90});
    Input::InjectPointerMove({150, 80});
    Frame();
    // Both moves of the frame count together: x goes from 100 to 150, and 50 / 10 is 5. In the
    // same way y goes from 100 to 80 and gives -2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 5.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    // An unknown axis name reads as zero.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal wind"), 0.0f);

    // A touch drives it just the same.
    Input::InjectTouchDown(3, {150, 80});
    Frame();
    Input::InjectTouchMove(3, {110, 80});
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), -4.0f);
}

TEST_F(InputTest, TouchesCarryPhaseAndMovementAndTheFirstIsThePrimaryPointer) {
    // Nothing has touched the screen yet; the first touch is what turns this to true.
    EXPECT_FALSE(Input::touchSupported());
    Input::InjectTouchDown(7, {200, 300});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::touchSupported());
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Primary(), (ButtonState{true, true, false}));
    EXPECT_EQ(Input::mousePosition(), (Vector3{200, 300, 0}));

    Input::InjectTouchDown(9, {900, 100});  // a second finger is not the primary pointer
    Input::InjectTouchMove(7, {210, 320});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{10, 20}));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Primary(), (ButtonState{false, true, false}));
    EXPECT_EQ(Input::mousePosition(), (Vector3{210, 320, 0}));

    // Finger 7 gets no event this frame, so its phase must drop to Stationary and its delta back
    // to zero instead of repeating the last movement.
    Input::InjectTouchMove(9, {950, 100});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{0, 0}));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::mousePosition(), (Vector3{210, 320, 0}));

    Input::InjectTouchUp(7, {215, 325});
    Frame();
    // The lifted finger stays listed for the frame in which it ends, so a caller can see the Ended
    // phase.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Primary(), (ButtonState{false, false, true}));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);  // an ended touch is gone the frame after
    EXPECT_EQ(Input::GetTouch(0).fingerId, 9);
    // Finger 9 is still down and has moved to index 0, yet it doesn't inherit the primary pointer:
    // the button stays unpressed.
    EXPECT_EQ(Primary(), (ButtonState{false, false, false}));
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: an empty touch
}

// A touch has a single phase per frame, so a tap that starts and ends within one shows Ended and
// its Began is never seen. The button flags keep both edges.
TEST_F(InputTest, TapWithinOneFrame) {
    Input::InjectTouchDown(1, {50, 60});
    Input::InjectTouchUp(1, {52, 61});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Primary(), (ButtonState{true, false, true}));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Primary(), (ButtonState{false, false, false}));

    // Lifting and putting the same finger down again within a frame is a new press.
    Input::InjectTouchDown(1, {50, 60});
    Frame();
    Input::InjectTouchUp(1, {50, 60});
    Input::InjectTouchDown(1, {70, 80});
    Frame();
    EXPECT_EQ(Primary(), (ButtonState{true, true, true}));
    // The new press replaces the lifted touch of the same finger, so there is one entry, at the
    // new position and with phase Began, not an Ended one beside it.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{70, 80}));
    Frame();
    EXPECT_EQ(Primary(), (ButtonState{false, true, false}));
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, BackButtonIsEscapeForOneFrameAndKeysHaveEdges) {
    Input::InjectBackButton();
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // The back button counts as pressed and released at once, so the down edge shows while the key
    // is never held.
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));

    Input::InjectKeyDown(KeyCode::Space);
    Frame();
    Input::InjectKeyDown(KeyCode::Space);  // key repeat while held is no new press
    Frame();
    // The frame in between has already consumed the first down edge. A repeat taken for a press
    // would raise it again here.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Input::InjectKeyUp(KeyCode::Space);
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

// Scroll amounts injected before a step add up, 1.0 + 0.5 = 1.5, and texts join in the order they
// came. Both are empty again a frame later.
TEST_F(InputTest, ScrollAndTextLastOneFrameAndANewEngineStartsClear) {
    Input::InjectScroll(1.0f);
    Input::InjectScroll(0.5f);
    Input::InjectText("ab");
    Input::InjectText("c");
    Frame();
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 1.5f);
    EXPECT_EQ(Input::inputString(), "abc");
    Frame();
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 0.0f);
    EXPECT_EQ(Input::inputString(), "");

    Input::InjectPointerDown({1, 1});
    Input::InjectKeyDown(KeyCode::A);
    Frame();
    // The pointer and key are left down on purpose. Input is static and outlives an engine, so
    // constructing the new one has to clear them, even with the fixture's engine still alive.
    vt::Engine fresh;
    EXPECT_EQ(Primary(), (ButtonState{false, false, false}));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

}  // namespace

// A camera with a fit aspect keeps its width on narrower screens and its height on wider ones; what is
// drawn and what the pointer picks agree at every shape.
TEST(Camera, FitAspectKeepsTheWidthOnNarrowerScreens) {
    struct Case {
        int width, height;
        float halfWidth, halfHeight;
    };
    // Half the width that must stay visible: 7.5 * 16 / 9, about 13.33.
    const float wide = 7.5f * 16.0f / 9.0f;
    // Below 16:9 the half height grows to keep the width: 1024x768 gives 13.33 * 0.75 = 10, and
    // 720x1280 about 23.7. At 1680x720 the height stays 7.5 and the half width becomes 17.5.
    for (const Case& c :
         {Case{1280, 720, wide, 7.5f}, Case{1024, 768, wide, wide * 0.75f},
          Case{720, 1280, wide, wide * 16.0f / 9.0f}, Case{1680, 720, 7.5f * 1680 / 720, 7.5f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        vt::Engine engine;
        vt::Screen::SetSize(c.width, c.height);
        auto* cam = engine.scene().CreateGameObject("Main Camera")->AddComponent<vt::Camera>();
        cam->orthographicSize = 7.5f;
        cam->fitAspect = 16.0f / 9.0f;
        const vt::Rect r = cam->WorldBounds();
        EXPECT_NEAR(r.width / 2, c.halfWidth, 1e-3f);
        EXPECT_NEAR(r.height / 2, c.halfHeight, 1e-3f);
        const vt::RenderView view(*cam, c.width, c.height);
        EXPECT_NEAR(view.worldBounds().height, r.height, 1e-3f);
        const Vector3 world{-9, -4, 0};
        const Vector3 screen = cam->WorldToScreenPoint(world);
        // The renderer counts y from the top and the camera from the bottom, so the two agree when
        // one is the screen height minus the other.
        const Vector2 drawn = view.ToPixels(world);  // drawn with y down
        EXPECT_NEAR(drawn.x, screen.x, 1e-2f);
        EXPECT_NEAR(drawn.y, static_cast<float>(c.height) - screen.y, 1e-2f);
    }
    // The size outlives the engines made in the loop, so the usual one is restored for later
    // tests.
    vt::Screen::SetSize(1280, 720);
}
