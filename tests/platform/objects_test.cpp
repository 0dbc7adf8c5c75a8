/*
 * Exercises the life of game objects: deferred destruction, copying from templates, lookups and
 * transform hierarchies. Each test builds its own engine, fills its scene and, where time matters,
 * drives it with Step or Advance. Recorder components write the callbacks they receive into a
 * Journal, which is compared entry by entry, so both a missing and an extra callback fail.
 * Activation, re-parenting and instantiation are checked straight after the call, while
 * destruction is checked only after a step. Free functions such as vt::Destroy take no engine
 * argument, and each test keeps a single engine alive.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "support/recorder.h"

using test::Journal;
using test::Only;
using test::Recorder;

namespace {
// One Step of this length gives a running component one FixedUpdate, one Update and one
// LateUpdate; the exact journals below depend on that ratio.
constexpr float kFrame = 0.02f;

// A component whose settings point at other objects of its template.
struct Wiring : vt::Behaviour<Wiring> {
    vt::Ref<vt::GameObject> target;  // an object inside the template
    vt::Ref<Recorder> recorder;      // a component inside the template
    std::vector<vt::Ref<vt::GameObject>> list;
    vt::Ref<vt::GameObject> outside;  // an object outside the template: stays as it is
    int setting = 0;
    vt::Event<> changed;
};
}  // namespace

TEST(Destruction, TakesEffectAtTheEndOfTheFrameAndHandlesReadAsNone) {
    Journal j;  // outlives the engine, which records teardown into it
    vt::Engine engine;
    auto* go = engine.scene().CreateGameObject("Doomed");
    auto* child = go->CreateChild("Child");
    child->AddComponent<Recorder>(&j, "child");
    vt::Ref<vt::GameObject> ref(go);
    vt::Ref<Recorder> recRef(child->GetComponent<Recorder>());
    engine.Step(kFrame);
    // Drops the start-up entries, so the final comparison covers only the frame of the
    // destruction.
    j.clear();

    struct Killer : vt::Behaviour<Killer> {
        vt::Ref<vt::GameObject> victim;
        bool sawAliveAfterDestroy = false;
        void Update() override {
            // Once the victim is gone the handle tests false, and returning here keeps a later
            // Update from overwriting the flag set in the destroying frame.
            if (!victim) return;
            vt::Destroy(victim.get());
            sawAliveAfterDestroy = static_cast<bool>(victim);  // still there until the frame ends
        }
    };
    auto* killer = engine.scene().CreateGameObject("Killer")->AddComponent<Killer>();
    killer->victim = go;
    engine.Step(kFrame);  // the killer starts
    engine.Step(kFrame);  // and destroys
    EXPECT_TRUE(killer->sawAliveAfterDestroy);
    // From here on the test asks only the handles and the scene; the raw pointers go and child no
    // longer have a live object behind them.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(recRef);
    EXPECT_EQ(recRef.get(), nullptr);
    EXPECT_EQ(engine.scene().Find("Doomed"), nullptr);
    // The child still ran its frame, then was disabled and destroyed with its parent.
    EXPECT_EQ(Only(j, "child"), (Journal{"FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"}));
}

TEST(Destruction, DestroyingAComponentKeepsItsObjectAndOthers) {
    Journal j;  // outlives the engine, which records teardown into it
    vt::Engine engine;
    auto* go = engine.scene().CreateGameObject("A");
    auto* a = go->AddComponent<Recorder>(&j, "a");
    go->AddComponent<Recorder>(&j, "b");
    engine.Step(kFrame);
    vt::Destroy(a);
    // This step lets the removal take effect. Clearing the journal after it discards the last
    // entries of "a", so the next frame shows only who is still running.
    engine.Step(kFrame);
    j.clear();
    engine.Step(kFrame);
    EXPECT_EQ(go->GetComponents<Recorder>().size(), 1u);
    EXPECT_EQ(j, (Journal{"b.FixedUpdate", "b.Update", "b.LateUpdate"}));
}

TEST(Destruction, DelayedDestroyWaitsScaledTime) {
    vt::Engine engine;
    auto* go = engine.scene().CreateGameObject("Later");
    vt::Ref<vt::GameObject> ref(go);
    vt::Destroy(go, 1.0f);
    // 0.9 s is short of the 1.0 s delay and the further 0.2 s makes 1.1 s, so neither check sits
    // on the boundary where rounding or frame length could decide it.
    engine.Advance(0.9f);
    EXPECT_TRUE(ref);
    engine.Advance(0.2f);
    EXPECT_FALSE(ref);
}

TEST(Destruction, OnDestroyMayDestroyAndSpawnOthers) {
    vt::Engine engine;
    struct Chain : vt::Behaviour<Chain> {
        vt::Ref<vt::GameObject> next;
        void OnDestroy() override {
            // Requests a second destruction while the first is being carried out. The single Step
            // below must finish both, not leave B for the next frame.
            if (next) vt::Destroy(next.get());
            gameObject()->scene()->CreateGameObject("Spawned by OnDestroy");
        }
    };
    auto* a = engine.scene().CreateGameObject("A");
    auto* b = engine.scene().CreateGameObject("B");
    a->AddComponent<Chain>()->next = b;
    vt::Ref<vt::GameObject> rb(b);
    vt::Destroy(a);
    engine.Step(kFrame);
    EXPECT_FALSE(rb);
    EXPECT_NE(engine.scene().Find("Spawned by OnDestroy"), nullptr);
}

TEST(Templates, SpawnDeepCopiesAndRepointsInternalReferences) {
    Journal j;  // outlives the engine, which records teardown into it
    vt::Engine engine;
    auto* outside = engine.scene().CreateGameObject("Outside");

    vt::ObjectTemplate tmpl("Arrow");
    auto& root = tmpl.root();
    auto* tip = root.CreateChild("Tip");
    tip->transform().SetLocalPosition({1, 0, 0});
    auto* rec = tip->AddComponent<Recorder>(&j, "tip");
    auto* w = root.AddComponent<Wiring>();
    w->target = tip;
    w->recorder = rec;
    // Includes the root itself, so re-pointing has to cover references inside containers and
    // references to the object being copied, not just to its children.
    w->list = {tip, &root};
    w->outside = outside;
    w->setting = 7;
    w->changed.Add([] {});

    engine.Step(kFrame);
    EXPECT_TRUE(j.empty()) << "nothing runs inside a template";

    auto* copy = engine.scene().Instantiate(root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Arrow(Clone)");
    EXPECT_NE(copy->name.find("Arrow"), std::string::npos);
    auto* cw = copy->GetComponent<Wiring>();
    ASSERT_NE(cw, nullptr);
    vt::Transform* ctip = copy->transform().Find("Tip");
    ASSERT_NE(ctip, nullptr);
    EXPECT_EQ(cw->target.get(), ctip->gameObject());
    EXPECT_EQ(cw->recorder.get(), ctip->gameObject()->GetComponent<Recorder>());
    ASSERT_EQ(cw->list.size(), 2u);
    EXPECT_EQ(cw->list[0].get(), ctip->gameObject());
    EXPECT_EQ(cw->list[1].get(), copy);
    EXPECT_EQ(cw->outside.get(), outside);
    EXPECT_EQ(cw->setting, 7);
    EXPECT_EQ(cw->changed.Count(), 0) << "subscriptions belong to the original";
    EXPECT_EQ(ctip->localPosition(), (vt::Vector3{1, 0, 0}));
    // Awake and OnEnable run within Instantiate, before any further step. The copied Recorder
    // writes to the same journal under the same label as the one in the template.
    EXPECT_EQ(Only(j, "tip"), (Journal{"Awake", "OnEnable"}));

    // The copy is independent of the template and of other copies.
    auto* second = engine.scene().Instantiate(root);
    // The second copy already exists when the first is edited, so state shared between copies, or
    // with the template, would show up in the checks below.
    cw->setting = 99;
    ctip->SetLocalPosition({5, 5, 0});
    EXPECT_EQ(w->setting, 7);
    EXPECT_EQ(second->GetComponent<Wiring>()->setting, 7);
    EXPECT_EQ(tip->transform().localPosition(), (vt::Vector3{1, 0, 0}));
    // Handles in the template and in the second copy point at their own tips, so destroying the
    // first copy must leave them set.
    vt::Destroy(copy);
    engine.Step(kFrame);
    EXPECT_EQ(w->target.get(), tip);
    EXPECT_NE(second->GetComponent<Wiring>()->target.get(), nullptr);
}

TEST(Templates, InactivePartsStayAsleepAndPlacementIsAppliedBeforeAwake) {
    Journal j;  // outlives the engine, which records teardown into it
    vt::Engine engine;
    vt::ObjectTemplate tmpl("Bow");
    auto* hidden = tmpl.root().CreateChild("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>(&j, "hidden");

    struct WhereAmI : vt::Behaviour<WhereAmI> {
        vt::Vector3 seen;
        // Captures the position during Awake itself; a placement applied afterwards would leave a
        // different value in seen.
        void Awake() override { seen = transform().position(); }
    };
    tmpl.root().AddComponent<WhereAmI>();
    auto* parent = engine.scene().CreateGameObject("Parent");
    parent->transform().SetPosition({10, 0, 0});

    // Position and rotation are given in world space even with a parent: with the parent at x =
    // 10, a world x of -9 becomes a local x of -9 - 10 = -19.
    auto* copy = engine.scene().Instantiate(tmpl.root(), {-9, -1, -2}, vt::Quaternion::Euler(0, 0, 30),
                                            &parent->transform());
    EXPECT_EQ(copy->GetComponent<WhereAmI>()->seen, (vt::Vector3{-9, -1, -2}));
    EXPECT_NEAR(copy->transform().localPosition().x, -19.0f, 1e-4f);
    EXPECT_NEAR(copy->transform().eulerAngles().z, 30.0f, 1e-3f);
    engine.Step(kFrame);
    EXPECT_TRUE(j.empty());
    copy->transform().Find("Hidden")->gameObject()->SetActive(true);
    // Awake was held back by the inactive state and comes with the first activation, not with
    // Instantiate.
    EXPECT_EQ(Only(j, "hidden"), (Journal{"Awake", "OnEnable"}));
}

TEST(Queries, ByTypeNamePathAndHierarchy) {
    vt::Engine engine;
    auto& scene = engine.scene();
    auto* canvas = scene.CreateGameObject("Canvas");
    auto* hud = canvas->CreateChild("HUD");
    auto* btn = hud->CreateChild("BtnStore");
    auto* other = canvas->CreateChild("Other");
    auto* r1 = btn->AddComponent<Recorder>();
    auto* r2 = other->AddComponent<Recorder>();
    // Added last but expected first in the results below, which shows that the order follows the
    // hierarchy and not the order of creation.
    auto* r0 = canvas->AddComponent<Recorder>();

    EXPECT_EQ(scene.Find("BtnStore"), btn);
    EXPECT_EQ(scene.Find("Canvas/HUD/BtnStore"), btn);
    EXPECT_EQ(scene.Find("/Canvas/HUD/BtnStore"), btn);
    EXPECT_EQ(scene.Find("HUD/BtnStore"), nullptr) << "a path starts at a root";
    EXPECT_EQ(scene.Find("Canvas/Nope"), nullptr);

    // Depth-first: the object itself, then its first child's subtree, then the next child.
    EXPECT_EQ(canvas->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{r0, r1, r2}));
    // The upward search begins at the object itself, so btn finds its own component, while hud has
    // none and reaches the one on canvas.
    EXPECT_EQ(btn->GetComponentInParent<Recorder>(), r1);
    EXPECT_EQ(hud->GetComponentInParent<Recorder>(), r0);
    EXPECT_EQ(vt::FindObjectOfType<Recorder>(), r0);

    // Also takes btn out of the active hierarchy, though its own flag is not touched. That leaves
    // r0 and r2 for the default search, and r1 only when inactive objects are asked for.
    hud->SetActive(false);
    EXPECT_EQ(scene.Find("BtnStore"), nullptr);
    EXPECT_EQ(scene.Find("Canvas/HUD/BtnStore"), nullptr);
    EXPECT_EQ(vt::FindObjectsOfType<Recorder>().size(), 2u);
    EXPECT_EQ(vt::FindObjectsOfType<Recorder>(true).size(), 3u);
    EXPECT_EQ(canvas->transform().Find("HUD/BtnStore"), &btn->transform())
        << "transform paths include inactive";
    EXPECT_EQ(hud->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(hud->GetComponentInChildren<Recorder>(true), r1);
}

TEST(Transforms, HierarchyReparentingAndEulerAngles) {
    vt::Engine engine;
    auto* parent = engine.scene().CreateGameObject("Parent");
    parent->transform().SetPosition({2, 3, 0});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 1});
    auto* child = parent->CreateChild("Child");
    child->transform().SetLocalPosition({1, 0, 0});

    // Rotated 90 degrees and scaled by 2: local x becomes world +y, twice as far.
    vt::Vector3 p = child->transform().position();
    EXPECT_NEAR(p.x, 2.0f, 1e-5f);
    // Scale, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then
    // (2, 5, 0).
    EXPECT_NEAR(p.y, 5.0f, 1e-5f);
    EXPECT_NEAR(child->transform().eulerAngles().z, 90.0f, 1e-3f);

    // Moving the parent moves the child.
    parent->transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child->transform().position().y, 2.0f, 1e-5f);

    // Re-parenting that keeps the world placement...
    auto* other = engine.scene().CreateGameObject("Other");
    other->transform().SetPosition({10, 0, 0});
    vt::Vector3 before = child->transform().position();
    // Keeping the world placement means recomputing the local values: the child stays at (0, 2,
    // 0), which under a parent at x = 10 is (-10, 2, 0) locally, and it takes over the scale and
    // rotation it used to inherit.
    child->transform().SetParent(&other->transform(), true);
    EXPECT_NEAR((child->transform().position() - before).Magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(child->transform().lossyScale().x, 2.0f, 1e-5f);
    EXPECT_NEAR(child->transform().eulerAngles().z, 90.0f, 1e-3f);
    // ...and re-parenting that keeps the local values.
    vt::Vector3 local = child->transform().localPosition();
    child->transform().SetParent(&parent->transform(), false);
    // Compared exactly, since the local values are carried over and not recomputed.
    EXPECT_EQ(child->transform().localPosition(), local);
    child->transform().SetParent(nullptr);
    EXPECT_EQ(child->transform().parent(), nullptr);
    // Parent, Other and the detached Child, which becomes a root once it has no parent.
    EXPECT_EQ(engine.scene().roots().size(), 3u);

    // Euler angles round-trip through the quaternion, each in [0, 360).
    for (vt::Vector3 e : {vt::Vector3{10, 20, 30}, vt::Vector3{0, 0, 270}, vt::Vector3{350, 45, 5}}) {
        vt::Vector3 back = vt::Quaternion::Euler(e).EulerAngles();
        EXPECT_NEAR(back.x, e.x, 1e-3f);
        EXPECT_NEAR(back.y, e.y, 1e-3f);
        EXPECT_NEAR(back.z, e.z, 1e-3f);
    }
}

TEST(Transforms, ParentingUnderADescendantIsRefused) {
    vt::Engine engine;
    vt::LogCapture log;
    auto* a = engine.scene().CreateGameObject("A");
    auto* b = a->CreateChild("B");
    // Accepting this would close a loop, A under B under A, with no root above it. The call must
    // leave the hierarchy as it was and report an error.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_TRUE(log.Contains(vt::LogLevel::Error, "descendant"));
}

TEST(Transforms, ReparentingUnderAnInactiveParentDeactivates) {
    Journal j;  // outlives the engine, which records teardown into it
    vt::Engine engine;
    auto* off = engine.scene().CreateGameObject("Off");
    off->SetActive(false);
    auto* go = engine.scene().CreateGameObject("Go");
    go->AddComponent<Recorder>(&j, "go");
    go->transform().SetParent(&off->transform());
    EXPECT_FALSE(go->activeInHierarchy());
    // No step is run: Awake and OnEnable come from adding the component to an active object, and
    // OnDisable from SetParent itself.
    EXPECT_EQ(Only(j, "go"), (Journal{"Awake", "OnEnable", "OnDisable"}));
}
