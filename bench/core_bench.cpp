// Frame loop and spawning costs of the engine core.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

struct Counter : vt::Behaviour<Counter> {
    int ticks = 0;
    void Update() override { ++ticks; }
};

// Has no callbacks: it gives the spawning benchmark a plain field and an object reference to carry
// over.
struct Setting : vt::Behaviour<Setting> {
    float speed = 1.0f;
    vt::Ref<vt::GameObject> target;
};

struct Mover : vt::Behaviour<Mover> {
    vt::Vector3 velocity{1, 0, 0};
    void FixedUpdate() override {}
};

// Runs before the timed loop, so creating and starting the objects stays out of the measured
// frames.
void BuildCounters(vt::Engine& engine, int n) {
    for (int i = 0; i < n; ++i) engine.scene().CreateGameObject("Obj")->AddComponent<Counter>();
    engine.Step(0.02f);  // everything starts
}

// Per-frame cost of the loop with 10,000 objects holding one component with trivial work.
void BM_FrameWith10kComponents(benchmark::State& state) {
    vt::Log::SetEchoToStderr(false);
    vt::Engine engine;
    const int n = 10000;
    BuildCounters(engine, n);
    // A frame of 50 microseconds over the 10,000 components would read as 5 ns each.
    for (auto _ : state) engine.Step(1.0f / 60.0f);
    // Seconds per (frame x component), shown in ns.
    state.counters["per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWith10kComponents)->Unit(benchmark::kMicrosecond);

// Heap allocations during a frame in which nothing is spawned or destroyed.
void BM_SteadyFrameAllocations(benchmark::State& state) {
    vt::Log::SetEchoToStderr(false);
    vt::Engine engine;
    BuildCounters(engine, 1000);
    // Ten uncounted frames let one-off allocations happen before the counting starts.
    engine.StepFrames(10);
    long long allocs = 0;
    for (auto _ : state) {
        // Reading the counter right around Step keeps allocations made elsewhere in the loop out
        // of the sum.
        long long before = bench::Allocations();
        engine.Step(1.0f / 60.0f);
        allocs += bench::Allocations() - before;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SteadyFrameAllocations)->Unit(benchmark::kMicrosecond);

// Spawning a 20-object template with 3 components each.
void BM_Spawn20ObjectTemplate(benchmark::State& state) {
    vt::Log::SetEchoToStderr(false);
    vt::Engine engine;
    vt::ObjectTemplate tmpl("Level");
    std::vector<vt::GameObject*> objects{&tmpl.root()};
    // Parent i / 4 always exists already and gives a tree four levels deep: objects 1 to 3 hang
    // from the root, 4 to 7 from object 1, 16 to 19 from object 4.
    for (int i = 1; i < 20; ++i) objects.push_back(objects[static_cast<size_t>(i / 4)]->CreateChild("Part"));
    for (auto* o : objects) {
        o->AddComponent<Counter>();
        o->AddComponent<Setting>()->target = objects[0];
        o->AddComponent<Mover>();
    }
    std::vector<vt::GameObject*> spawned;
    // Room for a whole batch, so push_back never reallocates while the clock runs.
    spawned.reserve(256);
    for (auto _ : state) {
        spawned.push_back(engine.scene().Instantiate(tmpl.root()));
        // Copies are cleared in batches with the clock paused, so the time covers spawning alone
        // and the scene holds at most 256 copies, 5,120 objects. The step lets the destruction
        // finish before the next batch.
        if (spawned.size() == 256) {
            state.PauseTiming();
            for (auto* s : spawned) vt::Destroy(s);
            engine.Step(0.02f);
            spawned.clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Spawn20ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
