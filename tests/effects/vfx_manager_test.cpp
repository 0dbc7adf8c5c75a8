/*
 * Checks a component that copies its bird-hit template into the scene at a given point and
 * publishes itself through a static Instance. The copy must take only the position asked for, and
 * without a template the scene must stay as it was. Instance follows the manager created last.
 */
#include "effects/vfx_manager.h"

#include <gtest/gtest.h>

#include "platform/engine.h"

using vantrel::VfxManager;

namespace {
struct Vfx : ::testing::Test {
    vt::ObjectTemplate burst{"BirdHit"};
    vt::Engine engine;
    VfxManager* vfx = nullptr;

    void SetUp() override {
        // One child, so that the copy can be checked to bring the template's children along.
        burst.root().CreateChild("Feathers");
        // The template's own placement must not leak into the spawned copy.
        burst.root().transform().SetLocalPosition({5, 5, 5});
        burst.root().transform().SetLocalEulerAngles({0, 0, 45});
        vfx = engine.scene().CreateGameObject("Vfx")->AddComponent<VfxManager>();
    }
};
}  // namespace

TEST_F(Vfx, SpawnsTheBirdHitEffectAtThePointUnrotated) {
    vfx->birdHitVfx = &burst.root();
    VfxManager::Instance->PlayBirdHitVfx({1, 2, 0});

    vt::GameObject* copy = engine.scene().Find("BirdHit(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().position(), (vt::Vector3{1, 2, 0}));
    EXPECT_EQ(copy->transform().rotation(), vt::Quaternion::identity());
    EXPECT_EQ(copy->children().size(), 1u);
    EXPECT_TRUE(burst.root().IsTemplate());
}

TEST_F(Vfx, DoesNothingWithoutATemplate) {
    const size_t before = engine.scene().ObjectCount();
    vfx->PlayBirdHitVfx({1, 2, 0});
    EXPECT_EQ(engine.scene().ObjectCount(), before);
}

TEST_F(Vfx, TheManagerCreatedLastIsTheInstance) {
    EXPECT_EQ(VfxManager::Instance.get(), vfx);
    auto* second = engine.scene().CreateGameObject("Vfx2")->AddComponent<VfxManager>();
    EXPECT_EQ(VfxManager::Instance.get(), second);
    // The first manager is still alive here, yet Instance must end up empty: it does not go back
    // to an older manager.
    vt::Destroy(second->gameObject());
    engine.Step(0.02f);
    EXPECT_FALSE(VfxManager::Instance);
}
