// A sprite renderer's flips mirror the picture about its pivot, so a sprite hung from an edge comes out
// on the other side of it.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/sprite_renderer.h"

TEST(SpriteFlip, MirrorsTheQuadAboutThePivot) {
    vt::Engine engine;
    auto sprite = std::make_shared<vt::Sprite>();
    sprite->region = {0, 0, 200, 100};  // 2 x 1 world units at 100 pixels per unit
    sprite->pivot = {0.0f, 0.25f};      // hung from its left edge, a quarter up
    vt::GameObject* o = engine.scene().CreateGameObject("Half");
    o->transform().SetPosition({3, 1, 0});
    auto* r = o->AddComponent<vt::SpriteRenderer>();
    r->sprite = sprite;

    struct Case {
        bool x, y;
        vt::Rect bounds;
    };
    for (const Case& c : {Case{false, false, {3, 0.75f, 2, 1}}, Case{true, false, {1, 0.75f, 2, 1}},
                          Case{false, true, {3, 0.25f, 2, 1}}, Case{true, true, {1, 0.25f, 2, 1}}}) {
        r->flipX = c.x;
        r->flipY = c.y;
        const vt::Rect b = r->WorldBounds();
        EXPECT_NEAR(b.x, c.bounds.x, 1e-4f) << c.x << c.y;
        EXPECT_NEAR(b.y, c.bounds.y, 1e-4f) << c.x << c.y;
        EXPECT_NEAR(b.width, c.bounds.width, 1e-4f) << c.x << c.y;
        EXPECT_NEAR(b.height, c.bounds.height, 1e-4f) << c.x << c.y;
    }
}
