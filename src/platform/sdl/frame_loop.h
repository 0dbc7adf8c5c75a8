// The application's real-time frame loop around an SDL window: measures real time, steps the engine
// (at most 0.08 s a frame, so physics runs at most four fixed steps), renders once a frame, pauses game
// time while the window has lost focus or the app is in the background, and takes screenshots (F12, or
// the last frame of a scripted run). A real-time loop never runs faster than the display refreshes (60 Hz
// when the display does not say), sleeping out the rest of each frame, so a driver that ignores vsync
// does not spin a core; scripted runs step as fast as they can.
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

// Keeps a real-time loop to one frame a period. Delay gives how long to sleep before the next frame; a
// loop that has fallen more than a frame behind starts its schedule again from now rather than rushing
// through frames to catch up.
class FramePacer {
public:
    explicit FramePacer(double hz) : mPeriod(1.0 / (hz > 0 ? hz : 60.0)) {}
    double period() const { return mPeriod; }
    // now is in seconds on any steady clock; call once a frame, after the frame's work.
    double Delay(double now) {
        if (!mStarted || now - mNext > mPeriod) {
            mStarted = true;
            mNext = now;
        }
        mNext += mPeriod;
        return mNext > now ? mNext - now : 0.0;
    }

private:
    double mPeriod;
    double mNext = 0.0;
    bool mStarted = false;
};

// Frames a second the loop keeps to when the display's refresh rate is unknown.
inline constexpr int kDefaultRefreshRate = 60;

// The largest real frame step handed to the engine.
inline constexpr float kMaxFrameStep = 0.08f;

}  // namespace vt
