// The window's events reaching vt::Input: pointer in bottom-left drawable pixels, fingers, keys, text,
// and closing and focus loss reaching the window's state.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/sdl/sdl_events.h"
#include "support/render_fixture.h"

using test::OffscreenRender;
namespace ev = vt::sdl_events;

TEST_F(OffscreenRender, MouseAndFingersArriveInBottomLeftPixels) {
    // The window counts y down from the top and vt::Input counts it up from the bottom, so y = 10
    // is read back as 100 - 10 = 90.
    ev::PushMouseButton(30, 10, true);  // 10 points below the top of a 100-point-high window
    // Each check keeps this order: push the event, pump the window, step a frame, then read
    // vt::Input.
    window->PumpEvents();
    engine->Step(1.0f / 60.0f);
    EXPECT_TRUE(vt::Input::GetMouseButtonDown(0));
    EXPECT_NEAR(vt::Input::mousePosition().x, 30, 1e-3f);
    EXPECT_NEAR(vt::Input::mousePosition().y, 90, 1e-3f);
    ev::PushMouseMotion(50, 60);
    ev::PushMouseButton(50, 60, false);
    window->PumpEvents();
    engine->Step(1.0f / 60.0f);
    EXPECT_TRUE(vt::Input::GetMouseButtonUp(0));
    EXPECT_NEAR(vt::Input::mousePosition().y, 40, 1e-3f);

    // Finger coordinates are fractions of the window measured from its top left, so 0.75 down
    // becomes (1 - 0.75) * 100 = 25.
    ev::PushFinger(7, 0.25f, 0.75f, true);
    window->PumpEvents();
    engine->Step(1.0f / 60.0f);
    // GetTouch(0) below needs a touch to exist, hence the ASSERT.
    ASSERT_EQ(vt::Input::touchCount(), 1);
    EXPECT_EQ(vt::Input::GetTouch(0).fingerId, 7);
    EXPECT_NEAR(vt::Input::GetTouch(0).position.x, 50, 1e-3f);
    EXPECT_NEAR(vt::Input::GetTouch(0).position.y, 25, 1e-3f);
}

TEST_F(OffscreenRender, KeysTextCloseAndFocusReachTheGame) {
    // SDL's name for the back key, which the game sees as Escape.
    ev::PushKey("AC Back", true);
    ev::PushKey("Space", true);
    ev::PushText("hé");
    window->PumpEvents();
    engine->Step(1.0f / 60.0f);
    EXPECT_TRUE(vt::Input::GetKeyDown(vt::KeyCode::Escape));
    EXPECT_TRUE(vt::Input::GetKeyDown(vt::KeyCode::Space));
    EXPECT_EQ(vt::Input::inputString(), "hé");

    ev::PushKey("F12", true);
    window->PumpEvents();
    EXPECT_TRUE(window->TakeScreenshotRequest());
    // Taking the request also clears it, so one key press gives one screenshot.
    EXPECT_FALSE(window->TakeScreenshotRequest());

    // Focus and close are kept by the window itself, so pumping is enough and no engine step
    // follows.
    ev::PushFocus(false);
    window->PumpEvents();
    EXPECT_TRUE(window->focusPaused());
    ev::PushFocus(true);
    window->PumpEvents();
    EXPECT_FALSE(window->focusPaused());

    ev::PushQuit();
    window->PumpEvents();
    EXPECT_TRUE(window->closeRequested());
}
