/*
 * Checks a pool that hands its elements back in the order they were returned and answers null when
 * it has none. There is one shared pool for each element type, and it lives longer than any test's
 * engine, so the fixture empties both pools around each test. The tests put components of small
 * scene objects in and take them out again, also after those objects were destroyed or their scene
 * was replaced.
 */
#include "effects/pool_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine.h"

using vantrel::PoolManager;

namespace {
// Two empty types, needed only because each element type selects a pool of its own.
struct Burst : vt::Behaviour<Burst> {};
struct Spark : vt::Behaviour<Spark> {};

struct Pools : ::testing::Test {
    vt::Engine engine;
    PoolManager<Burst>& bursts = PoolManager<Burst>::pInstance();
    PoolManager<Spark>& sparks = PoolManager<Spark>::pInstance();

    void SetUp() override {
        bursts.Clear();
        sparks.Clear();
    }
    void TearDown() override {
        // Runs before the fixture's engine is destroyed, so no pool keeps elements of this test
        // for the next one.
        bursts.Clear();
        sparks.Clear();
    }
    template <class T>
    T* Make(const char* name) {
        return engine.scene().CreateGameObject(name)->AddComponent<T>();
    }
};
}  // namespace

TEST_F(Pools, GiveBackTheOldestFirstAndNoneWhenEmpty) {
    EXPECT_EQ(bursts.GetObjectFromPool(), nullptr);

    Burst* a = Make<Burst>("a");
    Burst* b = Make<Burst>("b");
    Burst* c = Make<Burst>("c");
    bursts.SetObjectInPool(a);
    bursts.SetObjectInPool(b);
    bursts.SetObjectInPool(c);
    EXPECT_EQ(bursts.Count(), 3u);
    EXPECT_EQ(bursts.GetObjectFromPool(), a);
    bursts.SetObjectInPool(a);  // a goes to the back, behind c
    EXPECT_EQ(bursts.GetObjectFromPool(), b);
    EXPECT_EQ(bursts.GetObjectFromPool(), c);
    EXPECT_EQ(bursts.GetObjectFromPool(), a);
    EXPECT_EQ(bursts.GetObjectFromPool(), nullptr);
    EXPECT_EQ(bursts.Count(), 0u);
}

TEST_F(Pools, KeepTheirOrderWhenTheyGrowPastWhereTheyWrapped) {
    std::vector<Burst*> made;
    for (int i = 0; i < 20; ++i) made.push_back(Make<Burst>("b"));
    size_t next = 0, taken = 0;
    // Returned and taken in turns, so the oldest sits part way along when more are held than ever.
    for (int round = 0; round < 3; ++round) {
        // Each round adds six and takes three, so the pool holds up to 6, 9 and then 12. After
        // three rounds 18 went in and 9 came out; the last two make it 11.
        for (int i = 0; i < 6; ++i) bursts.SetObjectInPool(made[next++]);
        for (int i = 0; i < 3; ++i) ASSERT_EQ(bursts.GetObjectFromPool(), made[taken++]);
    }
    while (next < made.size()) bursts.SetObjectInPool(made[next++]);
    EXPECT_EQ(bursts.Count(), made.size() - taken);
    while (taken < made.size()) ASSERT_EQ(bursts.GetObjectFromPool(), made[taken++]);
    EXPECT_EQ(bursts.GetObjectFromPool(), nullptr);
}

TEST_F(Pools, EachElementTypeHasItsOwnSharedPool) {
    EXPECT_EQ(&PoolManager<Burst>::pInstance(), &bursts);
    sparks.SetObjectInPool(Make<Spark>("spark"));
    EXPECT_EQ(bursts.Count(), 0u);
    EXPECT_EQ(bursts.GetObjectFromPool(), nullptr);
    EXPECT_NE(sparks.GetObjectFromPool(), nullptr);
}

TEST_F(Pools, AnElementDestroyedWhilePooledComesBackAsNone) {
    Burst* gone = Make<Burst>("gone");
    Burst* kept = Make<Burst>("kept");
    bursts.SetObjectInPool(gone);
    bursts.SetObjectInPool(kept);
    vt::Destroy(gone->gameObject());
    // The step lets the destruction take effect before the pool is asked.
    engine.Step(0.02f);

    EXPECT_EQ(bursts.GetObjectFromPool(), nullptr);  // its slot is used up: the caller makes a new one
    EXPECT_EQ(bursts.GetObjectFromPool(), kept);
}

TEST_F(Pools, OutliveASceneLoadWhoseObjectsTheyHeld) {
    vt::SceneManager::Register("PoolsNextScene", [](vt::Scene&) {});
    bursts.SetObjectInPool(Make<Burst>("old scene"));
    ASSERT_TRUE(engine.LoadSceneNow("PoolsNextScene"));

    // The dead element still counts until it is taken, and taking it gives null.
    EXPECT_EQ(bursts.Count(), 1u);
    EXPECT_EQ(bursts.GetObjectFromPool(), nullptr);
    Burst* fresh = Make<Burst>("new scene");
    bursts.SetObjectInPool(fresh);
    EXPECT_EQ(bursts.GetObjectFromPool(), fresh);
}
