// The test runner: every test starts from a fresh process state, whatever ran before it and in whatever
// order (--gtest_shuffle), since the whole suite also runs in one process.
#include <gtest/gtest.h>

#include "game_reset.h"
#include "platform/process_state.h"

namespace {

class FreshProcessState : public ::testing::EmptyTestEventListener {
    // Called before the test's fixture is made, so the fixture builds on the fresh state.
    void OnTestStart(const ::testing::TestInfo&) override { vt::ResetProcessState(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    vantrel::AddGameResetHook();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
    return RUN_ALL_TESTS();
}
