/*
 * Drives the engine from an SDL window until the window closes, the application quits or a set
 * number of frames has run. Each pass pumps events, handles a pause, measures the time step, asks
 * for a capture if one is wanted, steps the engine and then sleeps to hold the frame rate.
 * Captures are requested before the step and saved after it.
 */
#include "platform/sdl/frame_loop.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/png.h"
#include "platform/render/render_module.h"
#include "platform/sdl/sdl_window.h"

namespace vt {

// Returns the first unused number, so with 0001 and 0003 present it picks 0002. The error_code
// overload does not throw; if the check fails the path counts as free.
std::string NextScreenshotPath(const std::string& dir) {
    for (int i = 1; i < 100000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "vantrel-%04d.png", i);
        std::filesystem::path p = std::filesystem::path(dir.empty() ? "." : dir) / name;
        std::error_code ec;
        if (!std::filesystem::exists(p, ec)) return p.string();
    }
    return (std::filesystem::path(dir) / "vantrel-overflow.png").string();
}

int RunFrameLoop(Engine& engine, SdlWindow& window, RenderModule& render, const FrameLoopOptions& o) {
    // A frame count of zero or more means a scripted run: fixed time steps, no pausing and no
    // sleeping. A negative count runs without a limit.
    const bool scripted = o.frames >= 0;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    const int refresh = window.refreshRate();
    FramePacer pacer(refresh > 0 ? refresh : kDefaultRefreshRate);
    bool f12Pending = false;
    for (int frame = 0; !scripted || frame < o.frames; ++frame) {
        window.PumpEvents();
        if (window.closeRequested() || Application::quitRequested()) break;

        const bool pause = !scripted && window.focusPaused();
        if (pause != Application::isPaused()) Application::NotifyPause(pause);
        if (pause) {
            // Game time stands still; the window is only redrawn when the system asks.
            if (window.TakeExposed()) {
                render.Redraw();
                render.RenderFrame();
            }
            window.WaitEvents(100);
            // Restarts the clock so that the time spent paused does not show up in the next step.
            last = SDL_GetPerformanceCounter();
            // Cancels the loop's increment, so paused passes are not counted and frame 0 is still
            // the first one stepped.
            --frame;
            continue;
        }

        const uint64_t now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        // A scripted step is always 1/60 s, whatever the real speed. Otherwise a long stall is cut
        // to kMaxFrameStep.
        dt = scripted ? 1.0f / 60.0f : std::min(dt, kMaxFrameStep);

        if (window.TakeExposed()) render.Redraw();
        if (window.TakeScreenshotRequest()) f12Pending = true;
        const bool lastFrame = scripted && frame == o.frames - 1;
        if (f12Pending || (lastFrame && !o.screenshotPath.empty())) render.RequestCapture();
        engine.Step(dt);
        if (frame == 0) Log::Info("First frame shown");
        // The request stays pending until a capture exists, so it is repeated on the next frame if
        // needed.
        if (f12Pending && render.hasCapture()) {
            f12Pending = false;
            std::error_code ec;
            std::filesystem::create_directories(o.screenshotDir.empty() ? "." : o.screenshotDir, ec);
            std::string path = NextScreenshotPath(o.screenshotDir);
            if (SavePng(render.capture(), path)) Log::Info("Screenshot written to " + path);
        }
        if (!scripted) {
            const double now = static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
            const double delay = pacer.Delay(now);
            if (delay > 0) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
        }
    }
    if (Application::isPaused()) Application::NotifyPause(false);
    if (!o.screenshotPath.empty()) {
        if (!render.hasCapture()) {
            // No frame ran (zero frames, or the window closed first): draw one now to have something.
            render.RequestCapture();
            render.RenderFrame();
        }
        // A missing or unsaved final screenshot gives exit code 1; a failed F12 save does not
        // affect the result.
        if (!render.hasCapture() || !SavePng(render.capture(), o.screenshotPath)) return 1;
        Log::Info("Screenshot written to " + o.screenshotPath);
    }
    return 0;
}

}  // namespace vt
