// The application's real-time frame loop around an SDL window: measures real time, steps the engine
// (at most 0.08 s a frame, so physics runs at most four fixed steps), renders once a frame, pauses game
// time while the window has lost focus or the app is in the background, and takes screenshots (F12, or
// the last frame of a scripted run).
#pragma once

#include <string>

namespace vt {

class Engine;
class RenderModule;
class SdlWindow;

struct FrameLoopOptions {
    int frames = -1;  // stop after this many frames; -1 runs until quit
    // Scripted runs (frames >= 0) step 1/60 s a frame so their screenshots repeat exactly, and do not
    // pause on focus loss, so they always finish.
    std::string screenshotPath;       // written from the last frame when set
    std::string screenshotDir = ".";  // where F12 writes vantrel-NNNN.png
};

// Returns the process exit code: 0, or 1 when the requested screenshot could not be written.
int RunFrameLoop(Engine& engine, SdlWindow& window, RenderModule& render, const FrameLoopOptions& options);

// The first unused vantrel-NNNN.png path in dir.
std::string NextScreenshotPath(const std::string& dir);

// The largest real frame step handed to the engine.
inline constexpr float kMaxFrameStep = 0.08f;

}  // namespace vt
