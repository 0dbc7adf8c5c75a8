/*
 * Drives tweens through a real engine with fixed frame lengths and checks the values they write,
 * the order of their callbacks and how they end. A tween is started through the static vt::Tween
 * functions, which need a TweenModule in the running engine, and is advanced by the engine's
 * steps; the returned handle sets options and cancels. Most frames last 0.25 s, a fraction that
 * floats hold exactly, so many results can be worked out by hand. The later tests cover an engine
 * with no module, handles that outlive their engine, and the easing curves on their own.
 */
#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween/tween_module.h"

namespace {

class TweenTest : public ::testing::Test {
protected:
    vt::Engine engine;
    // Declared after engine because it is created from it. Adding the module here is what lets the
    // tests start tweens at all.
    vt::TweenModule& tweens = engine.AddModule<vt::TweenModule>();
    vt::GameObject* go = engine.scene().CreateGameObject("Box");

    float X() const { return go->transform().localPosition().x; }
};

// A trivial component, so value tweens can be owned by something that sits on an object.
struct Label : vt::Behaviour<Label> {
    float alpha = 0;
};

// One timing run: a move from x = 0 to 10 lasting one second. steps and expected are read by the
// same index, so they must have the same length.
struct TimingCase {
    vt::Ease ease;
    std::vector<float> steps;     // frame lengths, applied in turn
    std::vector<float> expected;  // x after each frame
};

// gtest finds this by argument lookup and prints the ease's name in place of the raw bytes of the
// struct.
void PrintTo(const TimingCase& c, std::ostream* os) { *os << vt::ToString(c.ease); }

class TweenTiming : public TweenTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TweenTiming, MovesAlongTheEaseAndLandsExactlyOnTheTarget) {
    const TimingCase& c = GetParam();
    bool done = false;
    vt::Tween::MoveLocal(go, {10, 0, 0}, 1.0f).SetEase(c.ease).OnComplete([&] { done = true; });
    EXPECT_EQ(X(), 0.0f) << "nothing moves before the first frame";
    for (size_t i = 0; i < c.steps.size(); ++i) {
        engine.Step(c.steps[i]);
        EXPECT_NEAR(X(), c.expected[i], 1e-4f) << "after frame " << i;
    }
    // Compared exactly, unlike the values on the way: the last frame must put the target itself,
    // not a rounded result near it.
    EXPECT_EQ(X(), 10.0f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(vt::Tween::IsTweening(go));
}

INSTANTIATE_TEST_SUITE_P(
    Eases, TweenTiming,
    ::testing::Values(TimingCase{vt::Ease::Linear, {0.25f, 0.25f, 0.25f, 0.25f}, {2.5f, 5, 7.5f, 10}},
                      TimingCase{vt::Ease::InQuad, {0.25f, 0.25f, 0.25f, 0.25f}, {0.625f, 2.5f, 5.625f, 10}},
                      // A last frame longer than what is left still ends on the target.
                      TimingCase{
                          vt::Ease::OutCubic, {0.25f, 0.25f, 0.3f, 0.3f}, {5.78125f, 8.75f, 9.92f, 10}}));

TEST_F(TweenTest, ATweenStartedDuringAFrameFirstMovesInTheNextFrame) {
    struct Starter : vt::Behaviour<Starter> {
        bool started = false;
        void Update() override {
            // Without this guard each later frame would start another tween from wherever the
            // object then stood.
            if (started) return;
            started = true;
            vt::Tween::MoveLocal(gameObject(), {10, 0, 0}, 1.0f);
        }
    };
    go->AddComponent<Starter>();
    engine.Step(0.25f);
    // The tween was created inside this step's Update, so none of this frame's 0.25 s counts
    // towards it.
    EXPECT_EQ(X(), 0.0f);
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(X(), 2.5f);
}

TEST_F(TweenTest, DelayHoldsTheTweenAndItsStartValueIsTakenAtCreation) {
    go->transform().SetLocalPosition({1, 0, 0});
    vt::Tween::MoveLocal(go, {5, 0, 0}, 1.0f).SetDelay(0.5f);
    engine.Step(0.25f);
    EXPECT_EQ(X(), 1.0f);
    // Moving the object during the delay does not change where the tween starts from.
    go->transform().SetLocalPosition({3, 0, 0});
    // The two frames use up the 0.5 s delay exactly. The tween then writes its captured start,
    // replacing the 3 set by hand.
    engine.Step(0.25f);
    EXPECT_EQ(X(), 1.0f) << "the delay ends: the tween stands at the start it captured";
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(X(), 2.0f);  // a quarter of the way from 1 to 5
    engine.Step(0.2f);
    engine.Step(0.3f);
    // 0.25 + 0.2 + 0.3 s of movement is three quarters of the way: 1 + 4 * 0.75 = 4.
    EXPECT_FLOAT_EQ(X(), 4.0f);

    // The part of a frame past the end of the delay already moves the tween.
    float v = -1;
    vt::Tween::Value(go, 0.0f, 1.0f, 1.0f, [&](float x) { v = x; }).SetDelay(0.1f);
    engine.Step(0.25f);
    // The 0.25 s frame spends 0.1 s on the delay, and the remaining 0.15 s moves the value.
    EXPECT_NEAR(v, 0.15f, 1e-6f);
}

TEST_F(TweenTest, PingPongGoesBackAndForthWithoutEnd) {
    bool completed = false;
    vt::Tween::MoveLocal(go, {10, 0, 0}, 1.0f).SetLoopPingPong().OnComplete([&] { completed = true; });
    // One value for every half second, so a round covers two full trips there and back, and 25
    // rounds make 100 s of play.
    const float expected[] = {5, 10, 5, 0, 5, 10, 5, 0};
    for (int round = 0; round < 25; ++round) {
        for (float e : expected) {
            engine.Step(0.25f);
            engine.Step(0.25f);
            // ASSERT ends the test at the first wrong value; otherwise one drift would be reported
            // again for most of the 200 checks.
            ASSERT_FLOAT_EQ(X(), e) << "round " << round;
        }
    }
    EXPECT_FALSE(completed);
    EXPECT_TRUE(vt::Tween::IsTweening(go));
}

TEST_F(TweenTest, CountedLoopsEndWhereTheirLastCycleEnds) {
    int completions = 0;
    // Ping-pong there and back: ends at the start.
    vt::Tween::MoveLocal(go, {10, 0, 0}, 1.0f).SetLoops(2, vt::LoopType::PingPong).OnComplete([&] {
        ++completions;
    });
    // 1.5 s is one leg out and half a leg back.
    engine.Advance(1.5f, 0.25f);
    EXPECT_FLOAT_EQ(X(), 5.0f);
    // This runs to 2.5 s, past the end at 2 s, and the tween has to stop at 0 rather than set out
    // again.
    engine.Advance(1.0f, 0.25f);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(completions, 1);

    // Restart: three runs from the start value, ending on the target.
    std::vector<float> seen;
    vt::Tween::Value(go, 0.0f, 1.0f, 0.5f, [&](float v) { seen.push_back(v); }).SetLoops(3).OnComplete([&] {
        ++completions;
    });
    engine.StepFrames(8, 0.25f);
    // The frame that ends a run already shows the start of the next, so 0 appears where 1 might be
    // expected, and the target is written only when the last run ends. Eight frames give six
    // values because the last two come after the end.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, CompletionRunsOnceAfterTheFinalValue) {
    std::vector<std::string> log;
    vt::Tween::Value(go, 0.0f, 2.0f, 0.5f, [&](float v) {
        log.push_back("value " + std::to_string(v));
    }).OnUpdate([&] {
          log.push_back("update");
      }).OnComplete([&] { log.push_back("complete"); });
    // The tween is finished after two frames. The other four are there to catch a callback that
    // fires again.
    engine.StepFrames(6, 0.25f);
    EXPECT_EQ(log,
              (std::vector<std::string>{"value 1.000000", "update", "value 2.000000", "update", "complete"}));
}

TEST_F(TweenTest, CancelByHandleStopsWhereItIs) {
    int completions = 0;
    auto h = vt::Tween::MoveLocal(go, {10, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    engine.Step(0.25f);
    EXPECT_TRUE(h.isTweening());
    h.Cancel();
    EXPECT_FALSE(h.isTweening());
    engine.StepFrames(8, 0.25f);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    EXPECT_EQ(completions, 0);
    h.Cancel(true);  // already gone: nothing happens
    // Setters on a handle whose tween is gone do nothing, and can still be chained.
    h.SetEase(vt::Ease::InQuad).OnComplete([&] { ++completions; });
    EXPECT_EQ(completions, 0);

    auto h2 = vt::Tween::ScaleLocal(go, {2, 2, 2}, 1.0f).OnComplete([&] { ++completions; });
    // Cancelling with true runs the completion inside the call itself, with no frame stepped in
    // between.
    h2.Cancel(true);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, CancelByObjectTakesItsTweensAndItsComponentsButNoOthers) {
    auto* other = engine.scene().CreateGameObject("Other");
    auto* label = go->AddComponent<Label>();
    int completions = 0;
    auto count = [&] { ++completions; };
    vt::Tween::MoveLocal(go, {10, 0, 0}, 1.0f).OnComplete(count);
    vt::Tween::RotateZ(go, 90, 1.0f).OnComplete(count);
    // Owned by the component rather than the object. Cancel(go) must still find it, because the
    // component sits on go.
    vt::Tween::Value(label, 0.0f, 1.0f, 1.0f, [label](float a) { label->alpha = a; }).OnComplete(count);
    vt::Tween::MoveLocal(other, {10, 0, 0}, 1.0f);
    engine.Step(0.25f);

    EXPECT_TRUE(vt::Tween::IsTweening(go));
    EXPECT_TRUE(vt::Tween::IsTweening(label));
    vt::Tween::Cancel(go);
    EXPECT_FALSE(vt::Tween::IsTweening(go));
    EXPECT_FALSE(vt::Tween::IsTweening(label));
    EXPECT_TRUE(vt::Tween::IsTweening(other));
    engine.Advance(2.0f, 0.25f);
    EXPECT_EQ(completions, 0);
    // The value keeps what the single frame before the cancel wrote, a quarter of the way from 0
    // to 1.
    EXPECT_FLOAT_EQ(label->alpha, 0.25f);
    EXPECT_FLOAT_EQ(other->transform().localPosition().x, 10.0f);

    // With callComplete each cancelled tween reports once.
    vt::Tween::MoveLocal(go, {0, 0, 0}, 1.0f).OnComplete(count);
    // A value tween may have no setter; it still runs and reports its completion.
    vt::Tween::Value(label, 0.0f, 1.0f, 1.0f, nullptr).OnComplete(count);
    vt::Tween::Cancel(go, true);
    // completions was still 0 after the first cancel, so the two counted here are the new move and
    // the new value tween.
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, ADestroyedOwnerStopsItsTweensSilently) {
    auto* label = go->AddComponent<Label>();
    int values = 0, updates = 0, completions = 0;
    vt::Tween::Value(label, 0.0f, 1.0f, 1.0f, [&](float) {
        ++values;
    }).OnUpdate([&] {
          ++updates;
      }).OnComplete([&] { ++completions; });
    auto move = vt::Tween::MoveLocal(go, {10, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    engine.Step(0.25f);
    // Destruction takes effect at the end of the frame; until then the object and its tweens live on.
    engine.scene().Destroy(go);
    engine.Step(0.25f);
    // The owner was still alive during the second step, so that frame's value and update callbacks
    // ran before it was destroyed.
    EXPECT_EQ(values, 2);
    EXPECT_EQ(updates, 2);
    engine.StepFrames(10, 0.25f);
    EXPECT_EQ(values, 2);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(move.isTweening());
    // The tweens are removed from the module, not left behind with their callbacks switched off.
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, TimeScaleZeroFreezesAndResumingContinues) {
    vt::Tween::MoveLocal(go, {10, 0, 0}, 1.0f).SetDelay(0.25f);
    engine.StepFrames(2, 0.25f);
    // Of the 0.5 s stepped, 0.25 s goes on the delay and 0.25 s on the move.
    EXPECT_FLOAT_EQ(X(), 2.5f);
    vt::Time::SetTimeScale(0.0f);
    engine.StepFrames(20, 0.25f);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    vt::Time::SetTimeScale(2.0f);
    engine.Step(0.25f);
    // At double speed one 0.25 s frame counts as 0.5 s, taking the move from a quarter to three
    // quarters.
    EXPECT_FLOAT_EQ(X(), 7.5f);
}

TEST_F(TweenTest, TweensOnTheSameObjectRunTogetherAndTheLaterWritesLast) {
    vt::Tween::ScaleLocal(go, {3, 3, 3}, 1.0f);
    vt::Tween::MoveLocal(go, {10, 0, 0}, 1.0f);
    vt::Tween::MoveLocal(go, {-10, 0, 0}, 2.0f);
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1.5f);
    // Both moves write x in this frame. The first puts 2.5, then the second, an eighth of the way
    // to -10, replaces it with -1.25.
    EXPECT_FLOAT_EQ(X(), -1.25f);
    // Losing the last write does not end a tween: the overridden move stays active beside the
    // other two.
    EXPECT_EQ(tweens.ActiveCount(), 3);
}

TEST_F(TweenTest, CallbacksMayStartAndCancelTweensIncludingTheirOwn) {
    // Chain: the completion starts the next leg, which moves from the next frame on.
    vt::Tween::MoveLocal(go, {10, 0, 0}, 0.5f).OnComplete([this] {
        vt::Tween::MoveLocal(go, {0, 0, 0}, 0.5f);
    });
    engine.StepFrames(2, 0.25f);
    // The new leg was started during this frame, so the object still stands at the first leg's
    // target.
    EXPECT_EQ(X(), 10.0f);
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(X(), 5.0f);
    engine.Step(0.25f);
    EXPECT_EQ(X(), 0.0f);

    // An update callback cancels its own tween; a completion cancels every tween of its object, itself
    // included, and starts a fresh one that survives.
    vt::TweenHandle self;
    int updates = 0;
    self = vt::Tween::Value(go, 0.0f, 1.0f, 1.0f, nullptr).OnUpdate([&] {
        ++updates;
        self.Cancel();
    });
    // Lasts a single frame, so its completion runs in the first step, before the move created
    // after it gets its turn.
    vt::Tween::Value(go, 0.0f, 1.0f, 0.25f, nullptr).OnComplete([this] {
        vt::Tween::Cancel(go);
        vt::Tween::ScaleLocal(go, {2, 2, 2}, 1.0f);
    });
    vt::Tween::MoveLocal(go, {4, 0, 0}, 1.0f);
    engine.StepFrames(3, 0.25f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(X(), 0.0f) << "the move was cancelled before it was advanced";
    EXPECT_EQ(tweens.ActiveCount(), 1);
    // The scale tween starts during the first of the three frames and moves in the other two: 1 +
    // 0.5 = 1.5.
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1.5f);
}

TEST_F(TweenTest, ObjectAndValueTweensWriteTheirKindOfValue) {
    auto* parent = engine.scene().CreateGameObject("Parent");
    parent->transform().SetPosition({100, 0, 0});
    auto* child = parent->CreateChild("Child");
    // Move works in world space: the child begins at its parent's x of 100, so halfway to 110 is
    // 105.
    vt::Tween::Move(child, {110, 20, 0}, 1.0f);
    vt::Tween::RotateZ(go, 720, 1.0f);
    vt::Vector2 anchored;
    vt::Color tint;
    vt::Tween::Value(go, vt::Vector2{0, 0}, vt::Vector2{4, -8}, 1.0f, [&](vt::Vector2 v) { anchored = v; });
    vt::Tween::Value(go, vt::Color::black(), vt::Color::white().WithAlpha(0), 1.0f,
                     [&](vt::Color c) { tint = c; });

    engine.StepFrames(2, 0.25f);
    EXPECT_NEAR(child->transform().position().x, 105.0f, 1e-4f);
    EXPECT_NEAR(child->transform().position().y, 10.0f, 1e-4f);
    // Half of 720 degrees is 360. DeltaAngle compares the directions, so the test accepts the
    // angle whether it is stored as 0 or as 360.
    EXPECT_NEAR(vt::Mathf::DeltaAngle(0, go->transform().localEulerAngles().z), 0.0f,
                1e-3f);  // one full turn
    EXPECT_EQ(anchored, (vt::Vector2{2, -4}));
    // Alpha is blended like the colour channels, from 1 down to 0, so it is also 0.5 at the
    // middle.
    EXPECT_EQ(tint, (vt::Color{0.5f, 0.5f, 0.5f, 0.5f}));
    engine.Step(0.125f);
    // 0.625 of 720 degrees is 450, which is read back as 90 after a full turn.
    EXPECT_NEAR(go->transform().localEulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(TweenTest, SceneLoadCancelsEveryTweenIncludingUnownedOnes) {
    int calls = 0;
    // With a null owner there is no object whose destruction could end this tween, so the scene
    // load has to do it.
    vt::Tween::Value(nullptr, 0.0f, 1.0f, 1.0f, [&](float) { ++calls; });
    engine.Step(0.25f);
    EXPECT_EQ(calls, 1);
    vt::SceneManager::Register("TweenTestEmpty", [](vt::Scene&) {});
    // The checks after this mean nothing if the load fails, hence the ASSERT.
    ASSERT_TRUE(engine.LoadSceneNow("TweenTestEmpty"));
    engine.StepFrames(4, 0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

// Uses plain TEST with its own engine, because the TweenTest fixture would add the module.
TEST(TweenWithoutModule, StartingLogsAnErrorAndGivesAnInertHandle) {
    vt::Engine engine;
    auto* go = engine.scene().CreateGameObject("Box");
    // Has to be in place before the tween is started, since the error is logged during that call.
    vt::LogCapture log;
    bool called = false;
    auto h = vt::Tween::MoveLocal(go, {1, 0, 0}, 1.0f).SetDelay(1).OnComplete([&] { called = true; });
    EXPECT_TRUE(log.Contains(vt::LogLevel::Error, "Tween::MoveLocal: the engine has no TweenModule"));
    EXPECT_FALSE(h.isTweening());
    // Even a cancel that asks for the completion must not run the callback, because no tween was
    // ever created.
    h.Cancel(true);
    engine.StepFrames(4, 0.25f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(vt::Tween::IsTweening(go));
}

TEST(TweenWithoutModule, AHandleFromAnEarlierEngineNeverReachesALaterOnesTweens) {
    // Declared outside the block so that it outlives the first engine, which is destroyed at the
    // closing brace before the second is built.
    vt::TweenHandle old;
    {
        vt::Engine first;
        first.AddModule<vt::TweenModule>();
        old = vt::Tween::MoveLocal(first.scene().CreateGameObject("A"), {1, 0, 0}, 1.0f);
    }
    vt::Engine second;
    second.AddModule<vt::TweenModule>();
    auto* go = second.scene().CreateGameObject("B");
    auto live = vt::Tween::MoveLocal(go, {1, 0, 0}, 1.0f);  // same slot as the old one
    // Both tweens took the same slot, so a slot number alone could not tell them apart: the old
    // handle must read as dead while the new one is live.
    EXPECT_FALSE(old.isTweening());
    // Must not touch the tween now in that slot, which the checks below show still running and
    // moving.
    old.Cancel();
    EXPECT_TRUE(live.isTweening());
    second.Step(0.25f);
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 0.25f);
}

// ---- Easing curves ----

struct EaseCase {
    int number;
    const char* name;
    float atHalf;
};

// Test names and failure messages show the case by name.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }

class EaseCurves : public ::testing::TestWithParam<EaseCase> {};

// The numbers are a stored format and each must name the right curve: endpoints plus one value between.
TEST_P(EaseCurves, NumberNamesTheCurveAndItRunsFromZeroToOne) {
    const EaseCase& c = GetParam();
    auto ease = vt::EaseFromNumber(c.number);
    // The optional is dereferenced below, so an unknown number has to stop the test here.
    ASSERT_TRUE(ease.has_value());
    EXPECT_STREQ(vt::ToString(*ease), c.name);
    // Compared with a tolerance because some curves are computed with functions whose rounding can
    // miss 0 or 1 slightly.
    EXPECT_NEAR(vt::Evaluate(*ease, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(vt::Evaluate(*ease, 1.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(vt::Evaluate(*ease, 0.5f), c.atHalf, 1e-5f);
    // Outside 0..1 the progress is clamped.
    EXPECT_EQ(vt::Evaluate(*ease, -3.0f), vt::Evaluate(*ease, 0.0f));
    EXPECT_EQ(vt::Evaluate(*ease, 4.0f), vt::Evaluate(*ease, 1.0f));
}

// The middle values follow from the formulas: InQuart is 0.5 to the fourth, 0.0625, and OutQuart
// is 1 - 0.0625 = 0.9375. Back and Elastic go below 0 or above 1 on purpose, so only the progress
// may be clamped, not the result. The last argument names each test after its curve, which gtest
// accepts only while names are unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    All, EaseCurves,
    ::testing::Values(EaseCase{0, "Unset", 0.5f}, EaseCase{1, "Linear", 0.5f}, EaseCase{2, "InQuad", 0.25f},
                      EaseCase{3, "OutQuad", 0.75f}, EaseCase{4, "InOutQuad", 0.5f},
                      EaseCase{5, "InCubic", 0.125f}, EaseCase{6, "OutCubic", 0.875f},
                      EaseCase{7, "InOutCubic", 0.5f}, EaseCase{8, "InQuart", 0.0625f},
                      EaseCase{9, "OutQuart", 0.9375f}, EaseCase{10, "InOutQuart", 0.5f},
                      EaseCase{11, "InQuint", 0.03125f}, EaseCase{12, "OutQuint", 0.96875f},
                      EaseCase{13, "InOutQuint", 0.5f}, EaseCase{14, "InSine", 0.29289322f},
                      EaseCase{15, "OutSine", 0.70710678f}, EaseCase{16, "InOutSine", 0.5f},
                      EaseCase{17, "InExpo", 0.03125f}, EaseCase{18, "OutExpo", 0.96875f},
                      EaseCase{19, "InOutExpo", 0.5f}, EaseCase{20, "InCirc", 0.13397460f},
                      EaseCase{21, "OutCirc", 0.86602540f}, EaseCase{22, "InOutCirc", 0.5f},
                      EaseCase{23, "InBounce", 0.234375f}, EaseCase{24, "OutBounce", 0.765625f},
                      EaseCase{25, "InOutBounce", 0.5f}, EaseCase{26, "InBack", -0.0876975f},
                      EaseCase{27, "OutBack", 1.0876975f}, EaseCase{28, "InOutBack", 0.5f},
                      EaseCase{29, "InElastic", -0.015625f}, EaseCase{30, "OutElastic", 1.015625f},
                      EaseCase{31, "InOutElastic", 0.5f}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

TEST(EaseNumbers, OnlyTheNumbersInUseNameAnEase) {
    EXPECT_FALSE(vt::EaseFromNumber(-1).has_value());
    // The count is one past the highest number in use, so it is the first one that must be
    // refused.
    EXPECT_FALSE(vt::EaseFromNumber(vt::kEaseCount).has_value());
    // A number forced into the enum must still print something usable, since ToString also feeds
    // failure messages.
    EXPECT_STREQ(vt::ToString(static_cast<vt::Ease>(99)), "Unknown");
}

}  // namespace
