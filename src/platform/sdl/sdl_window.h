// The SDL2 window: opens the video system (the offscreen driver when the machine has no display), the
// window and its renderer, feeds window events to vt::Input, follows resizes and pixel density, and hands
// the render module a back end that draws into it.
//
// Pointer positions are drawable pixels with (0, 0) at the bottom left, as everywhere in the engine.
#pragma once

#include <memory>
#include <string>

#include "platform/render/render_backend.h"

namespace vt {

struct WindowOptions {
    std::string title = "Vantrel";
    int width = 1280;  // window size in screen points
    int height = 720;
    bool resizable = true;
    bool vsync = true;
    // "" lets SDL pick (OpenGL when it can); "software" forces the CPU renderer (tests).
    std::string renderer;
};

class SdlWindow {
public:
    // Without DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER, selects SDL's offscreen video driver.
    // Returns the driver that was chosen ("" when SDL may pick).
    static std::string PrepareVideoDriver();

    explicit SdlWindow(const WindowOptions& options = {});
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool isOpen() const;
    const std::string& error() const;
    std::string rendererName() const;
    std::string videoDriver() const;

    // A back end drawing into this window; the window must outlive it.
    std::unique_ptr<RenderBackend> CreateBackend();

    // Reads every pending event: input goes to vt::Input, resizes to vt::Screen. Call once a frame.
    void PumpEvents();
    // Blocks until an event arrives or the timeout passes (used while paused), then pumps.
    void WaitEvents(int timeoutMs);

    bool closeRequested() const;   // the window was closed (SDL_QUIT)
    bool focusPaused() const;      // lost focus or went to the background, and not back yet
    bool TakeScreenshotRequest();  // F12 was pressed since the last call
    bool TakeExposed();            // the window needs a redraw (while paused)

    // The refresh rate of the display the window is on, in Hz; 0 when the display does not say.
    int refreshRate() const;
    int pixelWidth() const;
    int pixelHeight() const;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace vt
