// Particle effects and the animator, run headless in game time.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/animator.h"
#include "platform/render/gradient.h"
#include "platform/render/particle_effect.h"
#include "platform/time.h"

namespace {
// At 0.02 s a frame, a rate of 50 gives one particle per frame, which is what makes the counts
// below exact.
constexpr float kFrame = 0.02f;

// Equal minimum and maximum lifetimes take the chance out of when a particle dies. Callers use
// this before the first step, so the settings are in place when the effect starts.
vt::ParticleEffect* MakeEffect(vt::GameObject* go, float rate, float lifetime) {
    auto* fx = go->AddComponent<vt::ParticleEffect>();
    fx->emissionRate = rate;
    fx->startLifetimeMin = fx->startLifetimeMax = lifetime;
    return fx;
}
}  // namespace

TEST(ParticleEffect, EmitsAtItsRateAndParticlesDieAfterTheirLifetime) {
    vt::Engine engine;
    auto* fx = MakeEffect(engine.scene().CreateGameObject("Fx"), 50, 0.5f);
    engine.Step(0);  // Start: plays on awake
    EXPECT_TRUE(fx->isPlaying());
    engine.StepFrames(10, kFrame);  // 0.2 s
    EXPECT_EQ(fx->particleCount(), 10);
    engine.StepFrames(40, kFrame);  // 1.0 s: steady state holds rate * lifetime
    EXPECT_NEAR(fx->particleCount(), 25, 1);

    // Stop ends emission only. Ten frames later 0.2 s have passed, less than the 0.5 s lifetime,
    // so some particles remain; after 30 frames, 0.6 s, the last one must be gone.
    fx->Stop();
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_TRUE(fx->isAlive());  // what was emitted lives on
    engine.StepFrames(10, kFrame);
    EXPECT_GT(fx->particleCount(), 0);
    engine.StepFrames(20, kFrame);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isAlive());
}

TEST(ParticleEffect, BurstsFireOncePerCycleAndANonLoopingEffectEnds) {
    vt::Engine engine;
    auto* fx = MakeEffect(engine.scene().CreateGameObject("Fx"), 0, 5.0f);
    // Each burst is a time and a count. With a rate of 0 only bursts add particles, and a 5 s
    // lifetime outlasts the first 1.12 s, so the count can only grow.
    fx->bursts = {{0.0f, 7}, {0.5f, 3}};
    fx->duration = 1.0f;
    engine.Step(0);
    engine.Step(kFrame);
    EXPECT_EQ(fx->particleCount(), 7);
    engine.Advance(0.5f, kFrame);
    EXPECT_EQ(fx->particleCount(), 10);
    // The clock now stands at 1.12 s, past the 1 s duration: the burst at 0 has fired again, the
    // one at 0.5 has not, so 10 + 7 = 17.
    engine.Advance(0.6f, kFrame);  // next cycle
    EXPECT_EQ(fx->particleCount(), 17);

    // Stop alone would leave the 17 old particles in the count. After Clear, one cycle without
    // looping gives 7 + 3 = 10, and the effect stops itself once its duration is over.
    fx->Clear();
    fx->Stop();
    fx->loop = false;
    fx->Play();
    engine.Advance(1.2f, kFrame);
    EXPECT_EQ(fx->particleCount(), 10);
    EXPECT_FALSE(fx->isPlaying());
}

TEST(ParticleEffect, ChildEffectsPlayStopAndClearWithTheParent) {
    vt::Engine engine;
    auto* parentGo = engine.scene().CreateGameObject("Fx");
    auto* parent = MakeEffect(parentGo, 20, 1.0f);
    auto* child = MakeEffect(parentGo->CreateChild("Sparks"), 20, 1.0f);
    // Both flags are cleared before the first step, so only the parent's Play can be what starts
    // the child later.
    parent->playOnAwake = child->playOnAwake = false;
    engine.StepFrames(5, kFrame);
    EXPECT_FALSE(child->isPlaying());

    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    engine.StepFrames(10, kFrame);
    EXPECT_GT(child->particleCount(), 0);
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
    parent->Clear();
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_EQ(parent->particleCount(), 0);
    // A child still playing keeps the parent alive.
    child->Play(false);
    // The parent itself was stopped and cleared, so the default call can only be true because of
    // the child; passing false leaves children out.
    EXPECT_TRUE(parent->isAlive());
    EXPECT_FALSE(parent->isAlive(false));
}

TEST(ParticleEffect, GravityPullsAndASeededRunRepeats) {
    // The random state is shared by the whole process, so each run seeds it before the effect
    // exists. The bounds of all particles serve as the fingerprint of a run.
    auto run = [](uint32_t seed) {
        vt::Engine engine;
        vt::Random::InitState(seed);
        auto* fx = MakeEffect(engine.scene().CreateGameObject("Fx"), 0, 10.0f);
        fx->startSpeedMin = 0, fx->startSpeedMax = 3;
        fx->gravity = {0, -10};
        engine.Step(0);
        fx->Emit(20);
        engine.Advance(1.0f, kFrame);
        vt::RenderSlot slot;
        fx->Prepare(vt::RenderView{}, slot);
        return slot.worldBounds;
    };
    vt::Rect a = run(7), b = run(7), c = run(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // The sum is the upper edge of the bounds. A particle shot straight up at 3 ends near 3 - 5 =
    // -2, so the limit of -1 leaves room for particle size and the frame step.
    EXPECT_LT(a.y + a.height, -1.0f);  // all of them fell at least 5 - 3 units in a second
}

TEST(Gradient, InterpolatesColourAndAlphaKeysSeparately) {
    // The alpha keys have a stop at 0.5 that the colour keys lack. Alpha therefore holds 1 up to
    // the middle and then falls, reaching 0.5 at 0.75, while the colour is already half way at
    // 0.5.
    vt::Gradient g({{vt::Color::red(), 0}, {vt::Color::blue(), 1}}, {{1, 0}, {1, 0.5f}, {0, 1}});
    vt::Color mid = g.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.b, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.a, 1.0f, 1e-5f);
    EXPECT_NEAR(g.Evaluate(0.75f).a, 0.5f, 1e-5f);
    // A time before the first key takes that key's value, and a gradient without keys is white.
    EXPECT_EQ(g.Evaluate(-1), vt::Color::red());
    EXPECT_EQ(vt::Gradient().Evaluate(0.3f), vt::Color::white());
}

TEST(Animator, TriggerRunsItsActionsOnceInTheNextUpdate) {
    vt::Engine engine;
    auto* anim = engine.scene().CreateGameObject("A")->AddComponent<vt::Animator>();
    int hits = 0;
    std::vector<std::string> fired;
    anim->OnTrigger("Hit", [&] { ++hits; });
    anim->triggered().Add([&](const std::string& n) { fired.push_back(n); });

    // Setting a trigger only marks it; the actions wait for the next step. Three frames with a
    // single hit show that firing uses the trigger up.
    anim->SetTrigger("Hit");
    EXPECT_EQ(hits, 0);
    engine.StepFrames(3, kFrame);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(fired, std::vector<std::string>{"Hit"});

    // A reset trigger never fires; a disabled animator keeps it for later.
    anim->SetTrigger("Hit");
    anim->ResetTrigger("Hit");
    engine.Step(kFrame);
    anim->SetEnabled(false);
    anim->SetTrigger("Hit");
    engine.StepFrames(2, kFrame);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(anim->IsTriggerSet("Hit"));
    anim->SetEnabled(true);
    engine.Step(kFrame);
    EXPECT_EQ(hits, 2);
}

TEST(Animator, IdleMotionLayersOnOtherMovementAndRestsWhenDisabled) {
    vt::Engine engine;
    auto* go = engine.scene().CreateGameObject("A");
    go->transform().SetLocalPosition({1, 2, 0});
    auto* anim = go->AddComponent<vt::Animator>();
    anim->idleMotion = vt::IdleMotion::Bob;
    anim->amplitude = 0.5f;
    anim->period = 1.0f;
    engine.Step(0);
    engine.Advance(0.25f, 0.05f);  // a quarter cycle: the top of the bob
    EXPECT_NEAR(go->transform().localPosition().y, 2.5f, 1e-3f);
    // At this moment the object is 0.5 above its rest, so the move lifts the rest from y = 2 to 3.
    // The bottom of the bob is then 3 - 0.5 = 2.5.
    go->transform().Translate({3, 1, 0});  // game code moves it meanwhile
    engine.Advance(0.5f, 0.05f);           // the bottom
    EXPECT_NEAR(go->transform().localPosition().y, 2.5f, 1e-3f);
    EXPECT_NEAR(go->transform().localPosition().x, 4.0f, 1e-5f);
    // Disabling takes the current offset out at once, with no step needed, and leaves only the
    // game's own movement: 2 + 1 = 3.
    anim->SetEnabled(false);
    EXPECT_NEAR(go->transform().localPosition().y, 3.0f, 1e-4f);

    // Pulse and sway return to rest too.
    anim->idleMotion = vt::IdleMotion::Pulse;
    anim->SetEnabled(true);
    engine.Advance(0.3f, 0.05f);
    EXPECT_GT(std::fabs(go->transform().localScale().x - 1.0f), 0.05f);
    anim->SetEnabled(false);
    EXPECT_NEAR(go->transform().localScale().x, 1.0f, 1e-5f);
}
