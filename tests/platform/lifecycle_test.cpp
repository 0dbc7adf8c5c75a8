#include <gtest/gtest.h>

#include "platform/engine.h"
#include "support/recorder.h"

using test::Journal;
using test::Only;
using test::Recorder;

namespace {
constexpr float kFrame = 0.02f;  // one fixed step per frame keeps journals readable
using J = Journal;
}  // namespace

TEST(Lifecycle, ActiveObjectRunsAwakeEnableThenStartsNextFrame) {
    Journal j;  // outlives the engine, which records teardown into it
    vt::Engine engine;
    auto* go = engine.scene().CreateGameObject("A");
    go->AddComponent<Recorder>(&j, "a");
    EXPECT_EQ(j, (J{"a.Awake", "a.OnEnable"}));
    engine.Step(kFrame);
    EXPECT_EQ(Only(j, "a"), (J{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST(Lifecycle, ObjectSpawnedDuringAFrameStartsOnTheNextFrame) {
    Journal j;  // outlives the engine, which records teardown into it
    vt::Engine engine;
    struct Spawner : vt::Behaviour<Spawner> {
        Journal* j = nullptr;
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            auto* child = gameObject()->scene()->CreateGameObject("Late");
            child->AddComponent<Recorder>(j, "late");
        }
    };
    auto* s = engine.scene().CreateGameObject("S")->AddComponent<Spawner>();
    s->j = &j;
    engine.Step(kFrame);
    // Awake and OnEnable at creation, but no Start, Update or LateUpdate in the frame it was born.
    EXPECT_EQ(Only(j, "late"), (J{"Awake", "OnEnable"}));
    engine.Step(kFrame);
    EXPECT_EQ(Only(j, "late"), (J{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST(Lifecycle, InactiveAtCreationWakesOnFirstActivation) {
    Journal j;  // outlives the engine, which records teardown into it
    vt::Engine engine;
    auto* parent = engine.scene().CreateGameObject("P");
    parent->SetActive(false);
    auto* child = parent->CreateChild("C");
    auto* rec = child->AddComponent<Recorder>(&j, "c");
    engine.StepFrames(3, kFrame);
    EXPECT_TRUE(j.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_FALSE(rec->isActiveAndEnabled());

    parent->SetActive(true);
    EXPECT_EQ(j, (J{"c.Awake", "c.OnEnable"}));
    engine.Step(kFrame);
    EXPECT_EQ(Only(j, "c"), (J{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST(Lifecycle, DisableAndReenableSkipsPerFrameCallsAndNeverRepeatsAwakeOrStart) {
    Journal j;  // outlives the engine, which records teardown into it
    vt::Engine engine;
    auto* go = engine.scene().CreateGameObject("A");
    auto* rec = go->AddComponent<Recorder>(&j, "a");
    engine.Step(kFrame);
    j.clear();

    rec->SetEnabled(false);
    engine.StepFrames(2, kFrame);
    EXPECT_EQ(j, (J{"a.OnDisable"}));

    j.clear();
    rec->SetEnabled(true);
    engine.Step(kFrame);
    EXPECT_EQ(j, (J{"a.OnEnable", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    j.clear();
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(j, (J{"a.OnDisable", "a.OnEnable"}));
}

TEST(Lifecycle, DisabledBeforeFirstFrameStartsOnlyOnceEnabled) {
    Journal j;  // outlives the engine, which records teardown into it
    vt::Engine engine;
    auto* rec = engine.scene().CreateGameObject("A")->AddComponent<Recorder>(&j, "a");
    rec->SetEnabled(false);
    engine.StepFrames(2, kFrame);
    EXPECT_EQ(j, (J{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    rec->SetEnabled(true);
    engine.Step(kFrame);
    EXPECT_EQ(Only(j, "a"), (J{"Awake", "OnEnable", "OnDisable", "OnEnable", "Start", "FixedUpdate", "Update",
                               "LateUpdate"}));
}

TEST(Lifecycle, FixedStepsFollowTheAccumulator) {
    Journal j;  // outlives the engine, which records teardown into it
    vt::Engine engine;
    engine.scene().CreateGameObject("A")->AddComponent<Recorder>(&j, "a");
    auto fixedCount = [&] { return std::count(j.begin(), j.end(), "a.FixedUpdate"); };
    engine.Step(0.01f);  // half a step: none
    EXPECT_EQ(fixedCount(), 0);
    engine.Step(0.01f);  // the accumulator reaches one step
    EXPECT_EQ(fixedCount(), 1);
    engine.Step(0.05f);  // two and a half steps
    EXPECT_EQ(fixedCount(), 3);
    vt::Time::SetTimeScale(0.0f);
    engine.Step(0.05f);  // paused game time: no fixed steps, but Update still runs
    EXPECT_EQ(fixedCount(), 3);
    EXPECT_FLOAT_EQ(vt::Time::deltaTime(), 0.0f);
    vt::Time::SetTimeScale(1.0f);
}
