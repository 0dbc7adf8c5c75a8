// Pointer, touch and key input for the current frame, fed by the back end or injected by tests.
//
// The back end (or a test) reports raw events between frames; at the start of each frame the engine
// folds them into this frame's state: "went down this frame", "held", "released this frame".
//
//   vt::Input::InjectPointerDown({640, 360});  // before the frame
//   engine.Step(dt);                           // Input::GetMouseButtonDown(0) is true in this frame
//
// Screen positions are pixels with (0, 0) at the bottom left.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/math.h"

namespace vt {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
    None,
    Escape,
    Space,
    Return,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    F12,
    A,
    D,
    S,
    W,
    R,
    Z,
    X,
    Plus,
    Minus,
    Tab,
    Shift  // either shift key
};

class Input {
public:
    // Primary pointer: mouse button 0, or the first touch.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    // Scroll wheel movement this frame (positive away from the player).
    static float mouseScrollDelta();

    static int touchCount();
    static Touch GetTouch(int index);
    static bool touchSupported();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    // "Mouse X": horizontal pointer movement this frame, in the engine's axis units (pixels / 10).
    static float GetAxis(std::string_view name);

    // Text typed this frame (UTF-8), for input fields.
    static const std::string& inputString();

    // Raw events, from the back end or from tests; they take effect at the start of the next frame.
    static void InjectPointerDown(Vector2 screen, int button = 0);
    static void InjectPointerMove(Vector2 screen);
    static void InjectPointerUp(Vector2 screen, int button = 0);
    static void InjectScroll(float delta);
    static void InjectTouchDown(int fingerId, Vector2 screen);
    static void InjectTouchMove(int fingerId, Vector2 screen);
    static void InjectTouchUp(int fingerId, Vector2 screen);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    // The Android back button arrives as escape.
    static void InjectBackButton() {
        InjectKeyDown(KeyCode::Escape);
        InjectKeyUp(KeyCode::Escape);
    }
    static void InjectText(std::string_view utf8);

    // Clears every state and queued event (a new engine, a test's fresh start).
    static void Reset();
    // Folds the queued events into this frame's state (called by InputModule::BeginFrame).
    static void BeginFrame();
};

// Puts Input::BeginFrame into the engine's frame; add it first so everything else sees this frame's input.
class InputModule : public EngineModule {
public:
    InputModule();
    void BeginFrame() override { Input::BeginFrame(); }
};

}  // namespace vt
