// The gameplay camera: the level fitted to any window shape, the opening zoom, the pinch and the wheel.
#include "camera/camera_zoom.h"

#include <string>
#include <vector>

#include "camera/finger_pinch_gesture.h"
#include "core/level_mirror.h"
#include "platform/render/background_renderer.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/ui/button.h"
#include "support/gameplay_fixture.h"

namespace {

using vantrel::CameraZoom;
using vantrel::FingerPinchGesture;

class CameraView : public test::GameplayFixture {
protected:
    void TearDown() override { vt::Screen::SetSize(1280, 720); }

    vt::Camera& camera() { return *vt::Camera::main(); }
    CameraZoom& zoom() { return *levels().levelObject()->GetComponent<CameraZoom>(); }
    FingerPinchGesture& pinch() { return *levels().levelObject()->GetComponent<FingerPinchGesture>(); }

    // Plays the level and lets its opening zoom finish.
    void PlayLevelSettled(int index) {
        PlayLevel(index);
        engine.Advance(CameraZoom::kZoomSeconds, kFrame);
    }

    // Two fingers down, then one frame per pair of moves (touch 0 and touch 1 by these pixel steps).
    void Touch2(vt::Vector2 a, vt::Vector2 b) {
        pa = a, pb = b;
        vt::Input::InjectTouchDown(0, pa);
        vt::Input::InjectTouchDown(1, pb);
        engine.Step(kFrame);
    }
    void Move2(vt::Vector2 da, vt::Vector2 db) {
        pa += da, pb += db;
        vt::Input::InjectTouchMove(0, pa);
        vt::Input::InjectTouchMove(1, pb);
        engine.Step(kFrame);
    }
    void Lift2() {
        vt::Input::InjectTouchUp(0, pa);
        vt::Input::InjectTouchUp(1, pb);
        engine.Step(kFrame);
    }
    // The level settled, its gesture on at this camera size (as after the opening on a phone).
    void ReadyToPinch(float size) {
        PlayLevelSettled(0);
        pinch().SetEnabled(true);
        engine.Step(kFrame);
        camera().orthographicSize = size;
    }
    vt::Vector2 pa, pb;
};

bool Inside(const vt::Rect& r, vt::Vector3 p, float margin) {
    return p.x >= r.x + margin && p.x <= r.x + r.width - margin && p.y >= r.y + margin &&
           p.y <= r.y + r.height - margin;
}

// Every level at every window shape, at the playing size, as laid out and mirrored (left-handed play):
// the bow and every target are on screen with a margin and clear of the HUD's buttons; fully zoomed out,
// the grass still reaches the bottom of the view.
TEST_F(CameraView, EveryLevelFitsEveryWindowShape) {
    struct Shape {
        int w, h;
    };
    const std::vector<Shape> shapes = {{1280, 720}, {960, 720}, {1024, 768}, {800, 600}, {1680, 720}};
    const int count = static_cast<int>(levels().m_LevelData.size());
    ASSERT_GT(count, 0);
    vt::GameObject* ground = vt::Scene::Active()->Find("Ground");
    ASSERT_TRUE(ground);
    vt::Rect grass = ground->GetComponent<vt::BackgroundRenderer>()->worldRect;
    grass.x += ground->transform().position().x;
    grass.y += ground->transform().position().y;
    for (int run = 0; run < 2 * count; ++run) {
        const int level = run % count;
        const bool mirrored = run >= count;
        vantrel::LeftHanded::Set(mirrored);
        PlayLevelSettled(level);
        ASSERT_EQ(levels().pMirrored(), mirrored);
        ASSERT_FLOAT_EQ(camera().orthographicSize, 7.5f);
        std::vector<vt::Vector3> points = {bow()->transform().position()};
        for (vantrel::Target* t : LevelTargets()) points.push_back(t->transform().position());
        for (const Shape& s : shapes) {
            vt::Screen::SetSize(s.w, s.h);
            engine.Step(kFrame);
            camera().orthographicSize = 7.5f;
            const std::string where = std::string(mirrored ? "mirrored " : "") + "level " +
                                      std::to_string(level + 1) + " at " + std::to_string(s.w) + "x" +
                                      std::to_string(s.h);
            const vt::Rect view = camera().WorldBounds();
            EXPECT_GE(view.width, 7.5f * 2 * 16.0f / 9.0f - 0.01f) << where << ": never narrower than 16:9";
            EXPECT_GE(view.height, 15.0f - 0.01f) << where << ": never lower than the playing size";
            for (const vt::Vector3& p : points) {
                EXPECT_TRUE(Inside(view, p, 1.0f)) << where << ": (" << p.x << ", " << p.y << ") off screen";
                const vt::Vector3 sp = camera().WorldToScreenPoint(p);
                for (vt::Button* b : vt::FindObjectsOfType<vt::Button>()) {
                    if (!b->gameObject()->activeInHierarchy() ||
                        !b->transform().IsChildOf(&hud().transform()))
                        continue;
                    // A dot is half a unit across: it is covered when any of it is under the button.
                    vt::Rect r = b->GetComponent<vt::RectTransform>()->screenRect();
                    const float radius = 0.5f * static_cast<float>(vt::Screen::height()) / view.height;
                    r = {r.x - radius, r.y - radius, r.width + 2 * radius, r.height + 2 * radius};
                    EXPECT_FALSE(r.Contains({sp.x, sp.y}))
                        << where << ": " << b->gameObject()->name << " covers (" << p.x << ", " << p.y << ")";
                }
            }
            camera().orthographicSize = 14.5f;
            const vt::Rect wide = camera().WorldBounds();
            EXPECT_GE(wide.y, grass.y) << where << ": the view ends above the grass's bottom";
            EXPECT_GE(wide.x, grass.x) << where;
            EXPECT_LE(wide.x + wide.width, grass.x + grass.width) << where;
        }
        vt::Screen::SetSize(1280, 720);
    }
}

// The opening zoom goes from the wide size to the playing size in 1.5 s and sets the pinch's range; the
// gesture comes on after it only on phones and tablets.
TEST_F(CameraView, OpeningZoomEndsAtThePlayingSizeAndEnablesThePinchOnPhonesOnly) {
    for (vt::RuntimePlatform platform : {vt::RuntimePlatform::Desktop, vt::RuntimePlatform::Android}) {
        vt::Application::SetPlatform(platform);
        levels().pCurrentLevel(0);
        game().GoToNextLevel();
        engine.Step(kFrame);
        engine.Step(kFrame);
        EXPECT_GT(camera().orthographicSize, 14.0f) << "starts wide";
        EXPECT_FALSE(pinch().enabled()) << "no pinch during the opening";
        EXPECT_FLOAT_EQ(pinch().minSize, 7.5f);
        EXPECT_FLOAT_EQ(pinch().maxSize, 14.5f);
        engine.Advance(0.7f, kFrame);
        EXPECT_GT(camera().orthographicSize, 7.6f);
        EXPECT_LT(camera().orthographicSize, 14.4f);
        engine.Advance(0.85f, kFrame);
        EXPECT_FLOAT_EQ(camera().orthographicSize, 7.5f);
        EXPECT_EQ(pinch().enabled(), platform == vt::RuntimePlatform::Android);
        DismissMessage();
    }
}

// The wheel zooms within the pinch's range once the opening is over, never during it.
TEST_F(CameraView, WheelZoomsWithinThePinchRangeAfterTheOpening) {
    levels().pCurrentLevel(0);
    game().GoToNextLevel();
    engine.StepFrames(3, kFrame);
    const float opening = camera().orthographicSize;
    vt::Input::InjectScroll(-3);
    engine.Step(kFrame);
    EXPECT_LT(camera().orthographicSize, opening) << "the opening zoom goes on, untouched by the wheel";
    engine.Advance(CameraZoom::kZoomSeconds, kFrame);
    const float settled = camera().orthographicSize;
    ASSERT_TRUE(dialog()->_Visible);
    vt::Input::InjectPointerMove({640, 360});  // over the level's message
    engine.Step(kFrame);
    vt::Input::InjectScroll(-2);
    engine.Step(kFrame);
    EXPECT_FLOAT_EQ(camera().orthographicSize, settled) << "the wheel over a screen leaves the level";
    DismissMessage();
    vt::Input::InjectPointerMove({640, 200});  // over the sky
    engine.Step(kFrame);

    vt::Input::InjectScroll(-2);  // towards the player: zoom out
    engine.Step(kFrame);
    EXPECT_FLOAT_EQ(camera().orthographicSize, 7.5f + 2 * CameraZoom::kWheelStep);
    vt::Input::InjectScroll(-100);
    engine.Step(kFrame);
    EXPECT_FLOAT_EQ(camera().orthographicSize, 14.5f);
    vt::Input::InjectScroll(100);
    engine.Step(kFrame);
    EXPECT_FLOAT_EQ(camera().orthographicSize, 7.5f);
}

// The pinch step is the length of the summed finger movements, spreading zooms in and closing zooms out,
// except that the first step of every pinch zooms in.
TEST_F(CameraView, PinchStepsFollowTheSummedFingerMovement) {
    const float perPixel = kFrame * 10.0f;  // fovChangeSpeed 10
    struct Case {
        const char* name;
        vt::Vector2 a, b;                 // where the fingers go down
        std::vector<vt::Vector2> da, db;  // per frame moves of each finger
        std::vector<float> sizeChange;    // expected size change in each frame
    };
    // A finger "held still" still trembles a pixel, so both touches are in the moved phase; the trembles
    // here cancel in the sum, leaving the other finger's movement.
    const std::vector<Case> cases = {
        {"one finger spreading",
         {600, 360},
         {700, 360},
         {{0, 1}, {0, -1}},
         {{10, -1}, {10, 1}},
         {-10 * perPixel, -10 * perPixel}},
        {"symmetric spread cancels",
         {600, 360},
         {700, 360},
         {{-10, 0}, {-10, 0}},
         {{10, 0}, {10, 0}},
         {0, 0}},
        {"closing: first step in, then out",
         {600, 360},
         {700, 360},
         {{0, 1}, {0, -1}},
         {{-10, -1}, {-10, 1}},
         {-10 * perPixel, 10 * perPixel}},
        {"one finger truly still: not a pinch",
         {600, 360},
         {700, 360},
         {{0, 0}, {0, 0}},
         {{10, 0}, {10, 0}},
         {0, 0}},
        {"closer than 5 px", {600, 360}, {603, 360}, {{1, 0}, {-1, 0}}, {{0, 1}, {0, -1}}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadyToPinch(11.0f);
        Touch2(c.a, c.b);
        EXPECT_FLOAT_EQ(camera().orthographicSize, 11.0f) << "touching alone changes nothing";
        for (size_t i = 0; i < c.da.size(); ++i) {
            const float before = camera().orthographicSize;
            Move2(c.da[i], c.db[i]);
            EXPECT_NEAR(camera().orthographicSize - before, c.sizeChange[i], 1e-4f) << "frame " << i;
        }
        Lift2();
        EXPECT_FLOAT_EQ(pinch().previousDistance, 0.0f) << "a lifted finger ends the pinch";
    }
}

TEST_F(CameraView, PinchNeedsExactlyTwoFingersAndStaysInItsRange) {
    ReadyToPinch(10.0f);
    Touch2({600, 360}, {700, 360});
    vt::Input::InjectTouchDown(2, {300, 300});
    engine.Step(kFrame);
    Move2({0, 1}, {40, -1});
    EXPECT_FLOAT_EQ(camera().orthographicSize, 10.0f) << "a third finger suspends pinching";
    vt::Input::InjectTouchUp(2, {300, 300});
    engine.Step(kFrame);
    for (int i = 0; i < 10; ++i) Move2({0, i % 2 ? 1.0f : -1.0f}, {60, i % 2 ? -1.0f : 1.0f});
    EXPECT_FLOAT_EQ(camera().orthographicSize, 7.5f) << "most zoomed in";
    for (int i = 0; i < 10; ++i) Move2({0, i % 2 ? 1.0f : -1.0f}, {-50, i % 2 ? -1.0f : 1.0f});
    EXPECT_FLOAT_EQ(camera().orthographicSize, 14.5f) << "most zoomed out";
}

// The hint: counted and the HUD hidden when the level is ready; shown with aiming off when the gesture
// comes on; spreading leaves it, the first zoom-out step dismisses it and gives aiming and the HUD back.
TEST_F(CameraView, PinchHintIsDismissedByTheFirstZoomOutOnly) {
    PlayLevelSettled(0);
    FingerPinchGesture& g = pinch();
    vt::GameObject* hint = levels().levelObject()->CreateChild("PinchHint");
    hint->SetActive(false);
    g.tutorialObject = hint;
    FingerPinchGesture::sDisplayTime = 0;

    g.CheckGamePlayUI();
    EXPECT_EQ(vantrel::LevelManager::m_PinchGestureDisplayTime, 1);
    EXPECT_FALSE(hud()._Visible);
    g.SetEnabled(true);
    engine.Step(kFrame);
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_FALSE(bow()->enabled()) << "no aiming while the hint shows";

    camera().orthographicSize = 10.0f;
    Touch2({600, 360}, {700, 360});
    Move2({0, 1}, {10, -1});
    Move2({0, -1}, {10, 1});
    EXPECT_LT(camera().orthographicSize, 10.0f);
    EXPECT_TRUE(hint->activeSelf()) << "zooming in leaves the hint";
    Move2({0, 1}, {-10, -1});
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_TRUE(bow()->enabled());
    EXPECT_TRUE(hud()._Visible);
    Lift2();
}

// From the third level with a hint the hint is no longer due: the HUD hidden for it comes back.
TEST_F(CameraView, PinchHintNoLongerDueGivesTheHudBack) {
    for (vt::RuntimePlatform platform : {vt::RuntimePlatform::Desktop, vt::RuntimePlatform::Android}) {
        SCOPED_TRACE(platform == vt::RuntimePlatform::Android ? "phone" : "desktop");
        vt::Application::SetPlatform(platform);
        levels().pCurrentLevel(0);
        game().GoToNextLevel();
        ASSERT_TRUE(levels().levelObject());
        vt::GameObject* hint = levels().levelObject()->CreateChild("PinchHint");
        hint->SetActive(false);
        pinch().tutorialObject = hint;
        FingerPinchGesture::sDisplayTime = platform == vt::RuntimePlatform::Android ? 2 : 0;
        engine.StepFrames(3, kFrame);  // ready: this showing is counted
        EXPECT_FALSE(hud()._Visible);
        engine.Advance(CameraZoom::kZoomSeconds, kFrame);
        EXPECT_FALSE(hint->activeSelf());
        EXPECT_TRUE(hud()._Visible) << "no hint is shown, so nothing holds the HUD back";
        DismissMessage();
    }
}

// A pinch whose first finger pulled the string only zooms: lifting the fingers shoots nothing.
TEST_F(CameraView, APinchStartedOnTheBowLetsThePullGoUnshot) {
    ReadyToPinch(10.0f);
    const vt::Vector2 onBow = Screen(bow()->transform().position());
    vt::Input::InjectTouchDown(0, onBow);
    engine.Step(kFrame);
    vt::Input::InjectTouchMove(0, onBow + vt::Vector2{-120, 40});
    engine.Step(kFrame);
    const int dots = static_cast<int>(bows().m_ParabolaPoints.size());
    ASSERT_LT(ParkedDots(), dots) << "the string is pulled and the flight curve shows";
    vt::Input::InjectTouchDown(1, {900, 300});
    engine.Step(kFrame);
    for (int i = 0; i < 5; ++i) {
        vt::Input::InjectTouchMove(1, vt::Vector2{900.0f + 10.0f * static_cast<float>(i + 1), 300});
        engine.Step(kFrame);
    }
    vt::Input::InjectTouchUp(1, {950, 300});
    engine.Step(kFrame);
    vt::Input::InjectTouchMove(0, onBow + vt::Vector2{-130, 30});  // the first finger stays down and moves
    engine.Step(kFrame);
    vt::Input::InjectTouchUp(0, onBow + vt::Vector2{-130, 30});
    engine.Step(kFrame);
    engine.Advance(0.5f, kFrame);
    EXPECT_TRUE(FlyingArrows().empty());
    EXPECT_EQ(game().pArrowUsed(), 0);
    EXPECT_NE(bow()->loadedArrow(), nullptr) << "the arrow is back on the string";
    EXPECT_EQ(ParkedDots(), dots);
}

}  // namespace
