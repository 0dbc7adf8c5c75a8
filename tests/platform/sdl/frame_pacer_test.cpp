#include <gtest/gtest.h>

#include "platform/sdl/frame_loop.h"

namespace {

TEST(FramePacer, SleepsOutTheRestOfEachFrameAndStartsAgainAfterFallingBehind) {
    vt::FramePacer pacer(60);
    const double p = 1.0 / 60;
    EXPECT_DOUBLE_EQ(pacer.period(), p);
    // Frames that take no time are spaced a period apart.
    EXPECT_NEAR(pacer.Delay(10.0), p, 1e-9);
    EXPECT_NEAR(pacer.Delay(10.0 + p), p, 1e-9);
    // A frame that took 5 ms sleeps the rest; one late by a little sleeps less, the schedule kept.
    EXPECT_NEAR(pacer.Delay(10.0 + 2 * p + 0.005), p - 0.005, 1e-9);
    EXPECT_NEAR(pacer.Delay(10.0 + 3 * p + 0.002), p - 0.002, 1e-9);
    // A long stall (a dragged window, a slow load) does not make a burst of unslept frames after it.
    EXPECT_NEAR(pacer.Delay(12.0), p, 1e-9);
    EXPECT_NEAR(pacer.Delay(12.0 + p), p, 1e-9);
}

TEST(FramePacer, AnUnknownRefreshRateKeepsToSixtyHertz) {
    EXPECT_DOUBLE_EQ(vt::FramePacer(0).period(), 1.0 / 60);
    EXPECT_DOUBLE_EQ(vt::FramePacer(144).period(), 1.0 / 144);
}

}  // namespace
