// The size of the screen (window drawable) in pixels, as the game and the camera see it.
#pragma once

namespace vt {

class Screen {
public:
    static int width();
    static int height();
    static float dpiScale();
    // Set by the back end when the window opens or resizes; headless runs default to 1280 x 720.
    static void SetSize(int width, int height);
    static void SetDpiScale(float scale);
};

}  // namespace vt
