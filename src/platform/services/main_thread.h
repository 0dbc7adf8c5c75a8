// Work handed back to the main thread: outside services finish on their own threads and post what comes
// next here; the engine runs the posted calls once a frame, before the routines.
#pragma once

#include <functional>

namespace vt {

class MainThread {
public:
    // Safe from any thread. The call runs on the main thread during a later frame (Engine::Step), after
    // the frame's Update and before its routines.
    static void Post(std::function<void()> call);
    // Runs the posted calls in posting order; the engine calls it on the main thread. A call posted by a
    // call runs in the same pass (a chain of local steps completes in one frame), up to kMaxRounds rounds;
    // the rest waits for the next frame.
    static constexpr int kMaxRounds = 64;
    static void RunPending();
    // Drops what is waiting. The process reset joins the outside services' workers first, so nothing of
    // an earlier run arrives after it.
    static void Reset();
    // How many calls are waiting (tests).
    static int PendingCount();
};

}  // namespace vt
