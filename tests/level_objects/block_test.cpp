/*
 * Plays through the level data and compares each solid, sprite-bearing box collider, arrows aside,
 * with the visible paint of the sprite on the same object. DrawnBounds scans the sprite's pixels,
 * carries the solid rectangle through the object's transform and returns its upright world bounds,
 * which the test holds against the collider's bounds edge by edge. A level must be playing before
 * the scene is searched for its colliders. A final count keeps the test from passing because
 * nothing matched.
 */
#include <algorithm>
#include <cmath>

#include "bow/arrow.h"
#include "bow/arrow_particle_destroy.h"
#include "bow/bow_manager.h"
#include "bow/bow_position_updater.h"
#include "bow/multiple_arrow.h"
#include "bow/trajectory_preview.h"
#include "level_objects/non_shooting_item.h"
#include "level_objects/object_follow_path.h"
#include "level_objects/target.h"
#include "platform/content/content.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "support/gameplay_fixture.h"
#include "ui/screens/ui_game_play.h"
#include "ui/ui_manager.h"

using namespace vantrel;

using Gameplay = test::GameplayFixture;

// Where a sprite's paint is solid (alpha at least a half), in world space: its art as the player sees it,
// without the clear margin and the soft shadow around it.
static vt::Rect DrawnBounds(const vt::SpriteRenderer& r) {
    // The caller must have checked that the renderer has a sprite; the sprite's texture is taken
    // for granted too.
    const vt::Sprite& s = *r.sprite;
    const vt::Texture& tex = *s.texture;
    // The pixels are read directly below, so the painting has to be finished first.
    tex.EnsurePainted();
    // The limits start inside out so that the first solid pixel sets all four. The result has
    // meaning only if the sprite has at least one such pixel.
    int minX = tex.width, minY = tex.height, maxX = -1, maxY = -1;
    // Scans the sprite's own region, not the whole texture. Alpha sits in the top byte of a pixel,
    // and 128 of 255 is the half mark.
    for (int y = static_cast<int>(s.region.y); y < static_cast<int>(s.region.y + s.region.height); ++y)
        for (int x = static_cast<int>(s.region.x); x < static_cast<int>(s.region.x + s.region.width); ++x)
            if ((tex.pixels[static_cast<size_t>(y * tex.width + x)] >> 24) >= 128) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    // Texture pixels (y down) to the sprite's local units around its pivot.
    const vt::Vector2 size = s.worldSize();
    // Flips y and moves the origin to the pivot. With a height of 2 units and a pivot at 0.5, the
    // region's top row gives 2 - 0 - 1 = 1 and its bottom edge 2 - 2 - 1 = -1.
    auto local = [&](float px, float py) {
        return vt::Vector3{(px - s.region.x) / s.pixelsPerUnit - s.pivot.x * size.x,
                           size.y - (py - s.region.y) / s.pixelsPerUnit - s.pivot.y * size.y, 0};
    };
    const vt::Matrix4x4& m = r.transform().localToWorldMatrix();
    // The added one turns the last pixel's index into its far edge: solid pixels 3 to 5 cover 3 to
    // 6, three pixels wide.
    const float x0 = static_cast<float>(minX), x1 = static_cast<float>(maxX + 1);
    const float y0 = static_cast<float>(minY), y1 = static_cast<float>(maxY + 1);
    float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
    // All four corners are needed because a rotated block can have its extremes at any of them.
    for (vt::Vector3 c : {local(x0, y0), local(x1, y0), local(x1, y1), local(x0, y1)}) {
        const vt::Vector3 w = m.MultiplyPoint(c);
        lo[0] = std::min(lo[0], w.x), hi[0] = std::max(hi[0], w.x);
        lo[1] = std::min(lo[1], w.y), hi[1] = std::max(hi[1], w.y);
    }
    return {lo[0], lo[1], hi[0] - lo[0], hi[1] - lo[1]};
}

TEST_F(Gameplay, EveryBlocksColliderCoversExactlyItsDrawnArt) {
    int blocks = 0;
    for (int level = 0; level < static_cast<int>(levels().m_LevelData.size()); ++level) {
        PlayLevel(level);
        for (vt::BoxCollider2D* box : vt::FindObjectsOfType<vt::BoxCollider2D>()) {
            auto* art = box->GetComponent<vt::SpriteRenderer>();
            // Arrows hit with their heads only, on purpose.
            if (!art || !art->sprite || box->isTrigger() || box->GetComponent<Arrow>()) continue;
            SCOPED_TRACE("level " + std::to_string(level + 1) + " " + box->gameObject()->name);
            ++blocks;
            const vt::Rect want = DrawnBounds(*art), got = box->bounds();
            // Within a pixel and a half of the 14-unit-high view at 720 pixels.
            const float tolerance = 0.03f;
            // A pixel is 14 / 720 = 0.0194 units, so one and a half come to about 0.029. Both
            // opposite edges are compared, which catches a shifted box as well as one of the wrong
            // size.
            EXPECT_NEAR(got.x, want.x, tolerance);
            EXPECT_NEAR(got.y, want.y, tolerance);
            EXPECT_NEAR(got.x + got.width, want.x + want.width, tolerance);
            EXPECT_NEAR(got.y + got.height, want.y + want.height, tolerance);
        }
    }
    EXPECT_GE(blocks, 19) << "every level's blocks were looked at";
}
