/*
 * Runs coroutines and named delayed calls on a real engine and checks when they resume, fire or
 * stop. The fixture puts one Runner in the scene and hands it a shared log; routines append notes
 * stamped with the frame number, and tests compare the log after advancing the engine. Delayed
 * calls count into local variables instead. Time moves only through Step, StepFrames and Advance,
 * so nothing here waits on a real clock. The pending counts are read at the end of some tests to
 * show that finished or cancelled work has left the scene.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"

namespace {
constexpr float kFrame = 0.02f;

struct Runner : vt::Behaviour<Runner> {
    std::vector<std::string>* log = nullptr;
    // The frame count is part of the note, so "next@2" proves the frame as well as the order. log
    // must be set before a routine reaches this.
    void Note(const std::string& s) { log->push_back(s + "@" + std::to_string(vt::Time::frameCount())); }

    // The text is taken by value because the coroutine outlives the call that starts it, and a
    // reference to the caller's temporary string would dangle after the wait.
    vt::Routine WaitThenNote(float seconds, std::string what) {
        co_await vt::WaitForSeconds(seconds);
        Note(what);
    }
    vt::Routine Frames() {
        Note("begin");
        co_await vt::NextFrame();
        Note("next");
        co_await vt::EndOfFrame();
        Note("end");
    }
    vt::Routine Child() {
        co_await vt::WaitForSeconds(0.1f);
        Note("child");
    }
    vt::Routine Parent() {
        Note("parent");
        co_await Child();
        Note("after child");
        co_await Child();
        Note("done");
    }
};

// Members are destroyed in reverse order, so log has to stay declared before engine: Runner
// objects hold a pointer to it until the engine goes.
struct Fixture : ::testing::Test {
    std::vector<std::string> log;  // outlives the engine
    vt::Engine engine;
    Runner* runner = nullptr;
    void SetUp() override {
        runner = engine.scene().CreateGameObject("Runner")->AddComponent<Runner>();
        runner->log = &log;
    }
};
using Routines = Fixture;
using DelayedCalls = Fixture;
}  // namespace

TEST_F(Routines, WaitScaledSecondsNotFramesOrRealTime) {
    runner->StartCoroutine(runner->WaitThenNote(1.0f, "one"));
    engine.Advance(0.98f);
    EXPECT_TRUE(log.empty());
    // The total is now 1.02 s, just past the wait, where 0.98 s was just short of it.
    engine.Advance(0.04f);
    ASSERT_EQ(log.size(), 1u);

    // At half speed a one-second wait takes two seconds of real frames.
    log.clear();
    vt::Time::SetTimeScale(0.5f);
    runner->StartCoroutine(runner->WaitThenNote(1.0f, "slow"));
    engine.StepFrames(90, kFrame);  // 1.8 s real = 0.9 s game
    EXPECT_TRUE(log.empty());
    // 15 more frames add 0.3 s real, or 0.15 s of game time, for a total of 1.05 s.
    engine.StepFrames(15, kFrame);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Routines, NextFrameAndEndOfFrameResumeWhereTheySay) {
    engine.Step(kFrame);                       // frame 1
    runner->StartCoroutine(runner->Frames());  // runs to its first wait at once
    EXPECT_EQ(log, (std::vector<std::string>{"begin@1"}));
    engine.Step(kFrame);  // frame 2: next frame, then the end of that same frame
    EXPECT_EQ(log, (std::vector<std::string>{"begin@1", "next@2", "end@2"}));
}

TEST_F(Routines, NestedRoutineResumesItsParent) {
    runner->StartCoroutine(runner->Parent());
    // Two child waits of 0.1 s need 0.2 s, and the rest covers rounding up to whole frames. The
    // five notes are parent, child, after child, child and done.
    engine.Advance(0.25f);
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(log.back().substr(0, 4), "done");
    EXPECT_EQ(engine.scene().PendingRoutineCount(), 0u);
}

TEST_F(Routines, StopByDestroyDeactivationAndStopCall) {
    struct Case {
        const char* name;
        std::function<void(Fixture&)> stop;
    };
    const Case cases[] = {
        {"destroyed", [](Fixture& f) { vt::Destroy(f.runner->gameObject()); }},
        {"deactivated", [](Fixture& f) { f.runner->gameObject()->SetActive(false); }},
        {"parent deactivated",
         [](Fixture& f) {
             // The runner's own active flag is left alone here; it becomes inactive only through
             // its parent.
             auto* p = f.engine.scene().CreateGameObject("Parent");
             f.runner->transform().SetParent(&p->transform());
             p->SetActive(false);
         }},
        {"stopped", [](Fixture& f) { f.runner->StopAllCoroutines(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Each case gets a fresh runner, since the case before may have destroyed or deactivated
        // its own.
        runner = engine.scene().CreateGameObject(c.name)->AddComponent<Runner>();
        runner->log = &log;
        // A Ref turns false once its object is destroyed, where the raw runner pointer would be
        // left dangling.
        vt::Ref<Runner> alive(runner);
        runner->StartCoroutine(runner->WaitThenNote(0.5f, "fired"));
        engine.Advance(0.2f);
        c.stop(*this);
        engine.Advance(1.0f);
        EXPECT_TRUE(log.empty());
        // Reactivating does not bring a stopped routine back.
        if (alive) {
            alive->gameObject()->SetActive(true);
            // In the parent case the object stays inactive until the parent is switched on again
            // too.
            if (auto* p = alive->transform().parent()) p->gameObject()->SetActive(true);
            engine.Advance(1.0f);
            EXPECT_TRUE(log.empty());
        }
    }
}

TEST_F(Routines, ARoutineCannotStartOnAnInactiveObject) {
    runner->gameObject()->SetActive(false);
    EXPECT_FALSE(runner->StartCoroutine(runner->WaitThenNote(0.1f, "x")));
    // Switching the object back on shows that the refused routine was not kept for later.
    runner->gameObject()->SetActive(true);
    engine.Advance(0.5f);
    EXPECT_TRUE(log.empty());
}

TEST_F(Routines, ARoutineThatDeactivatesItsOwnObjectStopsSafely) {
    struct SelfStop : vt::Behaviour<SelfStop> {
        int after = 0;
        vt::Routine Run() {
            co_await vt::WaitForSeconds(0.1f);
            // The routine is stopped from inside its own body. It still runs on to the next
            // co_await, where it is suspended and not resumed, so after stays 0.
            gameObject()->SetActive(false);
            co_await vt::WaitForSeconds(0.1f);
            ++after;
        }
    };
    auto* s = engine.scene().CreateGameObject("Self")->AddComponent<SelfStop>();
    s->StartCoroutine(s->Run());
    engine.Advance(1.0f);
    EXPECT_EQ(s->after, 0);
    EXPECT_EQ(engine.scene().PendingRoutineCount(), 0u);
}

TEST_F(DelayedCalls, FireOnceByNameAndCancelByName) {
    int a = 0, b = 0;
    runner->Invoke("LoadArrow", 1.0f, [&] { ++a; });
    runner->Invoke("Other", 1.0f, [&] { ++b; });
    EXPECT_TRUE(runner->IsInvoking("LoadArrow"));
    engine.Advance(0.5f);
    runner->CancelInvoke("Other");
    EXPECT_FALSE(runner->IsInvoking("Other"));
    engine.Advance(0.6f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(runner->IsInvoking("LoadArrow"));
    engine.Advance(2.0f);
    EXPECT_EQ(a, 1);
}

TEST_F(DelayedCalls, SeveralPendingUnderOneNameAllFireAndCancelTogether) {
    int n = 0;
    // Due at 0.5, 0.6 and 0.7 s, so 0.55 s fires just the first and the cancel by name removes the
    // other two.
    for (int i = 0; i < 3; ++i) runner->Invoke("Load", 0.5f + 0.1f * static_cast<float>(i), [&] { ++n; });
    engine.Advance(0.55f);
    EXPECT_EQ(n, 1);
    runner->CancelInvoke("Load");
    engine.Advance(1.0f);
    EXPECT_EQ(n, 1);
}

TEST_F(DelayedCalls, RepeatingCallsAndCallsThatScheduleMore) {
    int ticks = 0;
    runner->InvokeRepeating("Tick", 0.1f, 0.2f, [&] { ++ticks; });
    engine.Advance(0.75f);  // at 0.1, 0.3, 0.5, 0.7
    EXPECT_EQ(ticks, 4);
    runner->CancelInvoke();
    int chained = 0;
    std::function<void()> again = [&] {
        // Schedules itself again after the first and second run but not the third. The lambda
        // captures itself by reference, so it must stay in scope until the chain has ended.
        if (++chained < 3) runner->Invoke("Again", 0.1f, again);
    };
    runner->Invoke("Again", 0.1f, again);
    engine.Advance(1.0f);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(chained, 3);
}

TEST_F(DelayedCalls, DestroyedOwnerCancelsItsCalls) {
    int n = 0;
    runner->Invoke("Later", 0.5f, [&] { ++n; });
    vt::Destroy(runner->gameObject());
    engine.Advance(1.0f);
    EXPECT_EQ(n, 0);
    // The entry itself is gone, not merely kept from firing.
    EXPECT_EQ(engine.scene().PendingInvokeCount(), 0u);
}
