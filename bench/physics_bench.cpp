// 2D physics in an archery-like world: 40 static boxes, N trigger targets and 20 fast arrows that are
// launched again whenever they leave a 30 x 16 area or come to rest, stepped at 0.02 s. Each figure is
// measured through the engine (scene objects with components, the physics module's transform sync and
// contact delivery) and on a bare Box2D world holding the same bodies; the ratios are printed at the end.
// The same step again with interpolated arrows shown at 150 frames a second (three frames a step).
// Also: a trajectory preview, a chain of 30 ray casts along a flight curve, both ways, with its heap
// allocations (expected: none through the engine either).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/scene.h"

namespace {

// Both sides advance by this same step: RawWorld hands it to b2World::Step, EngineWorld to the
// engine or straight to the physics module.
constexpr float kStep = 0.02f;
constexpr int kObstacles = 40;
constexpr int kArrows = 20;
// Half extents around the origin. Launch points (x = -14, y from -7 to 2) lie inside them, so a
// freshly launched arrow does not qualify for relaunch at once.
constexpr float kHalfW = 15.0f, kHalfH = 8.0f;
constexpr float kGravity = -9.81f;

// The same world for both sides, from one seed.
struct Scenario {
    struct Box {
        // w and h are full sizes and angle is in radians; each world converts them to what its own
        // API takes.
        float x, y, w, h, angle;
    };
    struct Launch {
        float x, y, vx, vy;
    };
    std::vector<Box> boxes;
    std::vector<b2Vec2> targets;
    std::vector<Launch> launches;

    // The draws run in a fixed order: boxes, targets, launches. The boxes are therefore the same
    // for each target count, while the launches change with it, because the targets use up numbers
    // in between. Adding or reordering a draw alters everything after it.
    explicit Scenario(int targetCount) {
        std::mt19937 rng(1234);
        auto uni = [&rng](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
        for (int i = 0; i < kObstacles; ++i)
            boxes.push_back({uni(-12, 13), uni(-7, 7), uni(0.4f, 2.0f), uni(0.2f, 1.0f), uni(0, 3.14f)});
        for (int i = 0; i < targetCount; ++i) targets.push_back({uni(-13, 14), uni(-7.5f, 7.5f)});
        // Both worlds walk this table in order and wrap around: the 20 arrows take entries 0 to 19
        // at construction, and the 65th launch uses entry 0 again.
        for (int i = 0; i < 64; ++i) launches.push_back({-14.0f, uni(-7, 2), uni(14, 24), uni(2, 11)});
    }
};

// The speed test compares squares, so it means slower than 1 unit per second. The top of a free
// flight does not trigger it, since the horizontal speed starts at 14 or more.
bool NeedsRelaunch(b2Vec2 p, b2Vec2 v) {
    return std::fabs(p.x) > kHalfW || std::fabs(p.y) > kHalfH || v.LengthSquared() < 1.0f;
}

// ---- bare Box2D ----

class CountingListener : public b2ContactListener {
public:
    // Counts the start of an overlap, not each step it lasts. Only targets are sensors and static
    // bodies do not collide with each other, so a hit is one arrow entering one target.
    void BeginContact(b2Contact* c) override {
        if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) ++hits;
    }
    long long hits = 0;
};

struct RawWorld {
    b2World world{b2Vec2(0.0f, kGravity)};
    CountingListener listener;
    std::vector<b2Body*> arrows;
    // Held by reference and read again on each relaunch, so the scenario must outlive the world.
    const Scenario& scenario;
    size_t nextLaunch = 0;

    explicit RawWorld(const Scenario& s) : scenario(s) {
        world.SetContactListener(&listener);
        for (const auto& b : s.boxes) {
            b2BodyDef def;
            def.position = {b.x, b.y};
            def.angle = b.angle;
            b2PolygonShape shape;
            // SetAsBox takes half extents: a box 2.0 wide is passed as 1.0. The body stays static
            // because that is the default type of b2BodyDef.
            shape.SetAsBox(b.w * 0.5f, b.h * 0.5f);
            world.CreateBody(&def)->CreateFixture(&shape, 1.0f);
        }
        for (const auto& t : s.targets) {
            b2BodyDef def;
            def.position = t;
            b2CircleShape shape;
            shape.m_radius = 0.3f;
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.isSensor = true;
            world.CreateBody(&def)->CreateFixture(&fd);
        }
        for (int i = 0; i < kArrows; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            // Box2D already sweeps dynamic bodies against static ones; the bullet flag extends
            // this to other dynamic bodies, here arrow against arrow.
            def.bullet = true;
            // EngineWorld sets no damping, density or friction on its arrows and takes the
            // component defaults. The two sides simulate equal arrows only while the numbers given
            // here match those defaults.
            def.angularDamping = 0.05f;
            b2Body* body = world.CreateBody(&def);
            b2PolygonShape shape;
            shape.SetAsBox(0.3f, 0.025f);
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.density = 1.0f;
            fd.friction = 0.4f;
            body->CreateFixture(&fd);
            arrows.push_back(body);
            Launch(body);
        }
    }
    void Launch(b2Body* body) {
        const auto& l = scenario.launches[nextLaunch++ % scenario.launches.size()];
        // Turns the arrow along its velocity; vx = 20 and vy = 5 give about 0.245 rad, or 14
        // degrees.
        body->SetTransform({l.x, l.y}, std::atan2(l.vy, l.vx));
        body->SetLinearVelocity({l.vx, l.vy});
        body->SetAngularVelocity(0.0f);
        body->SetAwake(true);
    }
    void Step() {
        world.Step(kStep, 8, 3);
        // Relaunching waits until Step has returned, because Box2D does not allow SetTransform
        // while the world is locked inside a step, for instance from a contact callback.
        for (b2Body* a : arrows)
            if (NeedsRelaunch(a->GetPosition(), a->GetLinearVelocity())) Launch(a);
    }
};

// ---- through the engine ----

class TargetCounter : public vt::Behaviour<TargetCounter> {
public:
    // Must be set before the first trigger event, since the handler dereferences it unchecked. All
    // targets of a world point at the same counter.
    long long* hits = nullptr;
    void OnTriggerEnter2D(vt::Collider2D*) override { ++*hits; }
};

struct EngineWorld {
    vt::Engine engine;
    // Initialised from engine, so it has to stay declared below it.
    vt::PhysicsModule& physics = engine.AddModule<vt::PhysicsModule>();
    std::vector<vt::Rigidbody2D*> arrows;
    const Scenario& scenario;
    size_t nextLaunch = 0;
    long long hits = 0;

    explicit EngineWorld(const Scenario& s, bool interpolate = false) : scenario(s) {
        vt::Scene& scene = engine.scene();
        for (const auto& b : s.boxes) {
            vt::GameObject* go = scene.CreateGameObject("Obstacle");
            go->transform().SetPosition({b.x, b.y, 0});
            go->transform().SetEulerAngles({0, 0, b.angle * vt::Mathf::Rad2Deg});
            // Takes the full size, unlike SetAsBox in RawWorld.
            go->AddComponent<vt::BoxCollider2D>()->SetSize({b.w, b.h});
        }
        for (const auto& t : s.targets) {
            vt::GameObject* go = scene.CreateGameObject("Target");
            go->transform().SetPosition({t.x, t.y, 0});
            auto* c = go->AddComponent<vt::CircleCollider2D>();
            c->SetRadius(0.3f);
            c->SetIsTrigger(true);
            go->AddComponent<TargetCounter>()->hits = &hits;
        }
        for (int i = 0; i < kArrows; ++i) {
            vt::GameObject* go = scene.CreateGameObject("Arrow");
            auto* rb = go->AddComponent<vt::Rigidbody2D>();
            rb->SetCollisionDetectionMode(vt::CollisionDetectionMode2D::Continuous);
            if (interpolate) rb->SetInterpolation(vt::RigidbodyInterpolation2D::Interpolate);
            go->AddComponent<vt::BoxCollider2D>()->SetSize({0.6f, 0.05f});
            arrows.push_back(rb);
            Launch(rb);
        }
    }
    void Launch(vt::Rigidbody2D* rb) {
        const auto& l = scenario.launches[nextLaunch++ % scenario.launches.size()];
        rb->SetPosition({l.x, l.y});
        // Same heading as in RawWorld, converted because this call takes degrees.
        rb->SetRotation(std::atan2(l.vy, l.vx) * vt::Mathf::Rad2Deg);
        rb->SetVelocity({l.vx, l.vy});
        rb->SetAngularVelocity(0.0f);
    }
    void Relaunch() {
        for (vt::Rigidbody2D* a : arrows) {
            vt::Vector2 p = a->position(), v = a->velocity();
            if (NeedsRelaunch({p.x, p.y}, {v.x, v.y})) Launch(a);
        }
    }
    void Step() {
        engine.Step(kStep);
        Relaunch();
    }
    // One physics step's worth of frames at 150 a second.
    void StepInFrames() {
        // Three frames of about 0.00667 s add up to one 0.02 s step. The relaunch check runs once
        // after all three, as often per simulated time as in Step.
        for (int i = 0; i < 3; ++i) engine.Step(kStep / 3.0f);
        Relaunch();
    }
    // Goes around engine.Step, so the figure leaves out whatever else the engine does in a frame.
    void StepModuleOnly() {
        physics.FixedStep(kStep);
        Relaunch();
    }
};

// Timing and counters shared by all step benchmarks. hits is a reference because it is read before
// and after the loop while the step function keeps raising it; a copy would report zero.
template <class World, class StepFn>
void RunSteps(benchmark::State& state, World& world, StepFn step, long long& hits) {
    for (int i = 0; i < 100; ++i) step();  // arrows in flight, buffers grown
    // Both snapshots come after the warm-up, so its allocations and hits stay out of the counters.
    long long before = bench::Allocations();
    long long hitsBefore = hits;
    long long steps = 0;
    for (auto _ : state) {
        step();
        ++steps;
    }
    // Avoids dividing by zero if the loop never ran. One call of step counts as one step even when
    // it runs three frames, which keeps the per-step counters comparable.
    double n = static_cast<double>(steps ? steps : 1);
    state.counters["allocs_per_step"] = static_cast<double>(bench::Allocations() - before) / n;
    state.counters["target_hits_per_step"] = static_cast<double>(hits - hitsBefore) / n;
    (void)world;
}

void BM_StepEngine(benchmark::State& state) {
    vt::Log::SetEchoToStderr(false);
    // Declared before the world that refers to it, so it is destroyed after it.
    Scenario s(static_cast<int>(state.range(0)));
    EngineWorld w(s);
    RunSteps(
        state, w, [&] { w.Step(); }, w.hits);
}

void BM_StepEngineInterpolated(benchmark::State& state) {
    vt::Log::SetEchoToStderr(false);
    Scenario s(static_cast<int>(state.range(0)));
    EngineWorld w(s, true);
    RunSteps(
        state, w, [&] { w.StepInFrames(); }, w.hits);
}

void BM_StepModule(benchmark::State& state) {
    vt::Log::SetEchoToStderr(false);
    Scenario s(static_cast<int>(state.range(0)));
    EngineWorld w(s);
    RunSteps(
        state, w, [&] { w.StepModuleOnly(); }, w.hits);
}

void BM_StepRaw(benchmark::State& state) {
    Scenario s(static_cast<int>(state.range(0)));
    RawWorld w(s);
    RunSteps(
        state, w, [&] { w.Step(); }, w.listener.hits);
}

// These arguments become part of the run names, such as BM_StepEngine/10, which RatioReporter
// looks up; the lists have to agree.
BENCHMARK(BM_StepEngine)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_StepEngineInterpolated)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_StepModule)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_StepRaw)->Arg(10)->Arg(100)->Arg(1000);

// ---- trajectory preview: 30 ray casts along the flight curve from the bow ----

template <class Cast>
int Chain(Cast cast) {
    const float dt = 0.04f;
    b2Vec2 p{-14.0f, -6.0f}, v{16.0f, 9.0f};
    int hits = 0;
    for (int i = 0; i < 30; ++i) {
        // Uses the velocity from the start of the segment, so v.y must be updated afterwards. The
        // first segment ends near (-13.36, -5.65), and v.y then drops from 9 to about 8.61.
        b2Vec2 next{p.x + v.x * dt, p.y + v.y * dt + 0.5f * kGravity * dt * dt};
        v.y += kGravity * dt;
        hits += cast(p, next);
        p = next;
    }
    return hits;
}

class ClosestHit : public b2RayCastCallback {
public:
    // Box2D reports fixtures in no particular order. Returning the fraction shortens the ray to
    // this hit, so later reports can only be nearer and the last one stored is the closest. After
    // a hit at 0.7, one at 0.9 is no longer reported, but one at 0.4 replaces it.
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        fixture = f;
        this->point = point;
        this->normal = normal;
        this->fraction = fraction;
        return fraction;
    }
    // Stays null when the ray meets nothing, which is how the caller recognises a miss.
    b2Fixture* fixture = nullptr;
    b2Vec2 point, normal;
    float fraction = 1.0f;
};

void BM_RayChainEngine(benchmark::State& state) {
    vt::Log::SetEchoToStderr(false);
    Scenario s(static_cast<int>(state.range(0)));
    EngineWorld w(s);
    vt::Physics2D::SyncTransforms();  // the same shapes in the same places as the bare world, unstepped
    // Taken after the sync, so only allocations made by the casts are counted.
    long long before = bench::Allocations();
    long long chains = 0;
    int hits = 0;
    for (auto _ : state) {
        hits += Chain([](b2Vec2 a, b2Vec2 b) {
            // The engine call takes a direction and a distance where Box2D takes two end points,
            // so the segment is converted here as part of the measured cost.
            vt::Vector2 d{b.x - a.x, b.y - a.y};
            return vt::Physics2D::Raycast({a.x, a.y}, d, d.Magnitude()) ? 1 : 0;
        });
        ++chains;
    }
    benchmark::DoNotOptimize(hits);
    state.counters["allocs_per_chain"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(chains ? chains : 1);
    // Reported by both ray benchmarks; a difference at the same N means that the two sides did not
    // hit the same shapes.
    state.counters["hits_per_chain"] = static_cast<double>(hits) / static_cast<double>(chains ? chains : 1);
}

void BM_RayChainRaw(benchmark::State& state) {
    Scenario s(static_cast<int>(state.range(0)));
    // Needs no step before casting, since CreateFixture and SetTransform update the broad phase
    // immediately.
    RawWorld w(s);
    long long chains = 0;
    int hits = 0;
    for (auto _ : state) {
        hits += Chain([&w](b2Vec2 a, b2Vec2 b) {
            // A new callback for each cast, because a fixture left over from an earlier hit would
            // make a miss count as a hit.
            ClosestHit cb;
            w.world.RayCast(&cb, a, b);
            return cb.fixture ? 1 : 0;
        });
        ++chains;
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hits_per_chain"] = static_cast<double>(hits) / static_cast<double>(chains ? chains : 1);
}

BENCHMARK(BM_RayChainEngine)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_RayChainRaw)->Arg(10)->Arg(100)->Arg(1000);

// Prints the usual table, then the engine-to-Box2D ratios of the pairs that ran.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Failed runs and aggregates such as means are skipped. If a name occurs again through
        // repetitions, the last run replaces the earlier one.
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration)
                times[r.benchmark_name()] = r.GetAdjustedCPUTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const char* pairs[][3] = {
            {"BM_StepEngine", "BM_StepRaw", "step through the engine"},
            {"BM_StepEngineInterpolated", "BM_StepRaw", "step, interpolated at 150 fps"},
            {"BM_StepModule", "BM_StepRaw", "step of the physics module alone"},
            {"BM_RayChainEngine", "BM_RayChainRaw", "30-cast trajectory preview"}};
        for (const auto& pair : pairs) {
            for (const char* n : {"10", "100", "1000"}) {
                auto a = times.find(std::string(pair[0]) + "/" + n);
                auto b = times.find(std::string(pair[1]) + "/" + n);
                // A pair is left out when a filter or an error kept either side from running.
                // Otherwise 30 against 20 in CPU time per iteration prints 1.50, so values above 1
                // mean the engine is slower.
                if (a == times.end() || b == times.end() || b->second <= 0.0) continue;
                std::printf("ratio %-34s N=%-5s engine / Box2D = %.2f\n", pair[2], n, a->second / b->second);
            }
        }
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows from argv; anything left over ends the program with
    // code 1 before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
