// A busy level through the game: 200 targets, 20 arrows in flight and 10 bursts a second, against the bare
// Box2D step of the same bodies; and how many burst effects are spawned once the pool is warm.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "bow/arrow.h"
#include "game_content.h"
#include "level_objects/burst_particles.h"
#include "level_objects/target.h"
#include "platform/content/content.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/scene.h"
#include "startup.h"

namespace {

constexpr int kTargets = 200;
constexpr int kArrows = 20;
constexpr float kStep = 0.02f;

double gGameMicros = 0;
double gRawMicros = 0;

vt::Vector3 TargetSpot(int i) {
    return {-6.0f + 0.9f * static_cast<float>(i % 20), -4.0f + 0.8f * static_cast<float>(i / 20), 0};
}

// The game's side: real templates from the content, real modules.
struct BusyLevel {
    vt::Engine engine;
    vt::GameObject* targetTemplate = nullptr;
    vt::GameObject* arrowTemplate = nullptr;
    std::vector<vt::Ref<vantrel::Target>> targets;
    std::vector<vt::Ref<vantrel::Arrow>> arrows;
    int frame = 0;
    int nextBurst = 0;

    BusyLevel() {
        vantrel::AddGameModules(engine, false);
        std::string error;
        if (!vantrel::LoadGameContent(vantrel::ContentDir(), error))
            std::fprintf(stderr, "%s\n", error.c_str());
        targetTemplate = vt::TemplateLibrary::Main().Get("Target_Red");
        arrowTemplate = vt::TemplateLibrary::Main().Get("Arrow");
        for (int i = 0; i < kTargets; ++i) SpawnTarget(i);
        for (int i = 0; i < kArrows; ++i) arrows.emplace_back(nullptr);
        engine.Step(kStep);
    }
    void SpawnTarget(int i) {
        auto* go = vt::Instantiate(*targetTemplate, TargetSpot(i), vt::Quaternion::identity());
        if (static_cast<int>(targets.size()) <= i)
            targets.emplace_back(go->GetComponent<vantrel::Target>());
        else
            targets[static_cast<size_t>(i)] = go->GetComponent<vantrel::Target>();
    }
    void Launch(int i) {
        auto* go = vt::Instantiate(*arrowTemplate, {-11.0f, -4.0f + 0.4f * static_cast<float>(i), 0},
                                   vt::Quaternion::identity());
        auto* a = go->GetComponent<vantrel::Arrow>();
        a->ShootArrow({0.8f, 0.6f, 0}, 12.0f);
        arrows[static_cast<size_t>(i)] = a;
    }
    void Frame() {
        for (int i = 0; i < kArrows; ++i) {
            vantrel::Arrow* a = arrows[static_cast<size_t>(i)].get();
            if (!a || !a->isArrowMoving() || a->transform().position().x > 15.0f) {
                if (a) vt::Destroy(a->gameObject());
                Launch(i);
            }
        }
        // Ten bursts a second at 50 frames a second: one every fifth frame; burst targets come back.
        if (++frame % 5 == 0) {
            const int i = nextBurst++ % kTargets;
            vantrel::Target* t = targets[static_cast<size_t>(i)].get();
            if (t && !t->IsBursted()) {
                t->BurstTarget();
            } else {
                if (t) vt::Destroy(t->gameObject());
                SpawnTarget(i);
            }
        }
        engine.Step(kStep);
    }
};

// The same bodies in bare Box2D: static sensor circles and fast bullet boxes re-launched off screen.
struct RawWorld {
    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<b2Body*> arrows;
    std::vector<b2Body*> pieces;  // two per target
    std::vector<bool> burst;
    int frame = 0;
    int nextBurst = 0;
    RawWorld() {
        for (int i = 0; i < kTargets; ++i) {
            b2BodyDef def;
            vt::Vector3 p = TargetSpot(i);
            def.position.Set(p.x, p.y);
            b2Body* b = world.CreateBody(&def);
            b2CircleShape c;
            c.m_radius = 0.53f;
            b2FixtureDef f;
            f.shape = &c;
            f.isSensor = true;
            b->CreateFixture(&f);
            // Each target's two halves: kinematic bodies without shapes until they burst.
            for (float dx : {-0.04f, 0.04f}) {
                b2BodyDef piece;
                piece.type = b2_kinematicBody;
                piece.position.Set(p.x + dx, p.y);
                pieces.push_back(world.CreateBody(&piece));
            }
        }
        burst.assign(kTargets, false);
        for (int i = 0; i < kArrows; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.bullet = true;
            b2Body* b = world.CreateBody(&def);
            b2PolygonShape box;
            box.SetAsBox(0.15f, 0.05f, b2Vec2(0.33f, 0), 0);
            b->CreateFixture(&box, 1.0f);
            arrows.push_back(b);
            Launch(i);
        }
    }
    void Launch(int i) {
        b2Body* b = arrows[static_cast<size_t>(i)];
        b->SetTransform(b2Vec2(-11.0f, -4.0f + 0.4f * static_cast<float>(i)), 0);
        b->SetLinearVelocity(b2Vec2(9.6f, 7.2f));
    }
    void Frame() {
        for (int i = 0; i < kArrows; ++i) {
            b2Vec2 p = arrows[static_cast<size_t>(i)]->GetPosition();
            if (p.x > 15.0f || p.y < -8.0f) Launch(i);
        }
        // The same bursts as the game: the halves fly apart and fall; a later turn puts the target back.
        if (++frame % 5 == 0) {
            const int i = nextBurst++ % kTargets;
            for (int k = 0; k < 2; ++k) {
                b2Body* piece = pieces[static_cast<size_t>(2 * i + k)];
                if (!burst[static_cast<size_t>(i)]) {
                    piece->SetType(b2_dynamicBody);
                    piece->SetLinearVelocity(b2Vec2(k == 0 ? -5.0f : 5.0f, 0));
                    piece->SetAngularVelocity(15.0f * b2_pi / 180.0f);
                } else {
                    piece->SetType(b2_kinematicBody);
                    vt::Vector3 p = TargetSpot(i);
                    piece->SetTransform(b2Vec2(p.x + (k == 0 ? -0.04f : 0.04f), p.y), 0);
                    piece->SetLinearVelocity(b2Vec2(0, 0));
                    piece->SetAngularVelocity(0);
                }
            }
            burst[static_cast<size_t>(i)] = !burst[static_cast<size_t>(i)];
        }
        world.Step(kStep, 8, 3);
    }
};

void BM_BusyLevelFrame(benchmark::State& state) {
    vt::Log::SetEchoToStderr(false);
    BusyLevel level;
    for (int i = 0; i < 100; ++i) level.Frame();  // warm the pool
    for (auto _ : state) level.Frame();
}

void BM_RawBox2DFrame(benchmark::State& state) {
    RawWorld raw;
    for (int i = 0; i < 100; ++i) raw.Frame();
    for (auto _ : state) raw.Frame();
}

// Once the pool holds two seconds of bursts, bursting spawns no new effect.
void BM_SteadyBurstSpawns(benchmark::State& state) {
    vt::Log::SetEchoToStderr(false);
    BusyLevel level;
    for (int i = 0; i < 400; ++i) level.Frame();  // more than two seconds of bursts
    const size_t before = vt::FindObjectsOfType<vantrel::BurstParticles>(true).size();
    long long bursts = 0;
    for (auto _ : state) {
        level.Frame();
        if (level.frame % 5 == 0) ++bursts;
    }
    const size_t after = vt::FindObjectsOfType<vantrel::BurstParticles>(true).size();
    state.counters["spawns_per_burst"] =
        bursts ? static_cast<double>(after - before) / static_cast<double>(bursts) : 0.0;
}

}  // namespace

BENCHMARK(BM_BusyLevelFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawBox2DFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteadyBurstSpawns)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Runs the game frame and the bare Box2D frame back to back and prints their ratio.
    struct Reporter : benchmark::ConsoleReporter {
        void ReportRuns(const std::vector<Run>& runs) override {
            for (const Run& r : runs) {
                const double us = r.GetAdjustedRealTime();
                if (r.benchmark_name() == "BM_BusyLevelFrame") gGameMicros = us;
                if (r.benchmark_name() == "BM_RawBox2DFrame") gRawMicros = us;
            }
            ConsoleReporter::ReportRuns(runs);
        }
    } reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (gRawMicros > 0)
        std::printf("Busy level frame through the game / bare Box2D step: %.2f x (goal at most 1.5 x)\n",
                    gGameMicros / gRawMicros);
    benchmark::Shutdown();
    return 0;
}
