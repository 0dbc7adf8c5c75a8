/*
 * Checks that LogCapture keeps logged lines with their levels, and that Contains matches a
 * substring only within the given level.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

TEST(Log, CaptureSeesLinesWithTheirLevels) {
    vt::LogCapture capture;
    vt::Log::Info("hello");
    vt::Log::Error("bad thing");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_TRUE(capture.Contains(vt::LogLevel::Error, "bad"));
    EXPECT_FALSE(capture.Contains(vt::LogLevel::Info, "bad"));
    EXPECT_EQ(capture.Count("hello"), 1);
}
