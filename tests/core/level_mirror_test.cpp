// The level mirror on a small hand-built level: shapes that the real levels only have symmetric (offset
// colliders, a lopsided outline, a line) come out as their mirror images.
#include "core/level_mirror.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/render/line_renderer.h"

namespace {

// The mirror line is x = 0, so the new left edge is the old right edge negated: a rect with x 1
// and width 2 reaches to 3 and must come out with x -3. Height, width and y stay as they were, and
// the last argument names the shape when a check fails.
void ExpectMirrored(const vt::Rect& before, const vt::Rect& after, const char* what) {
    EXPECT_NEAR(after.x, -(before.x + before.width), 1e-4f) << what;
    EXPECT_NEAR(after.y, before.y, 1e-4f) << what;
    EXPECT_NEAR(after.width, before.width, 1e-4f) << what;
    EXPECT_NEAR(after.height, before.height, 1e-4f) << what;
}

// Level and part are both turned, by 20 and -35 degrees, and the level stands away from x = 0, so
// flipping the local offsets alone, without the positions and turns, would not pass.
TEST(LevelMirror, CollidersAndLinesOfATurnedPartBecomeTheirMirrorImages) {
    vt::Engine engine;
    vt::GameObject* level = engine.scene().CreateGameObject("Level");
    level->transform().SetPosition({2, 1, 0});
    level->transform().SetLocalEulerAngles({0, 0, 20});
    vt::GameObject* part = level->CreateChild("Part");
    part->transform().SetLocalPosition({1, 0.5f, 0});
    part->transform().SetLocalEulerAngles({0, 0, -35});
    auto* box = part->AddComponent<vt::BoxCollider2D>();
    box->SetSize({1.0f, 0.4f});
    box->SetOffset({0.6f, 0.2f});
    auto* circle = part->AddComponent<vt::CircleCollider2D>();
    circle->SetRadius(0.3f);
    circle->SetOffset({-0.8f, 0.1f});
    auto* wedge = part->AddComponent<vt::PolygonCollider2D>();
    wedge->SetPoints({{0, 0}, {2, 0}, {0, 0.5f}});
    auto* line = part->AddComponent<vt::LineRenderer>();
    // The points are in the part's own space, so the tip goes through localToWorldMatrix on both
    // sides of the comparison.
    line->useWorldSpace = false;
    line->SetPositions({{0, 0, 0}, {1.5f, 0.7f, 0}});

    // Copied before the call, because MirrorLevel changes these same components in place.
    const vt::Rect boxBefore = box->bounds(), circleBefore = circle->bounds(), wedgeBefore = wedge->bounds();
    const vt::Vector3 tipBefore = part->transform().localToWorldMatrix().MultiplyPoint(line->GetPosition(1));

    vantrel::MirrorLevel(*level);

    ExpectMirrored(boxBefore, box->bounds(), "box");
    ExpectMirrored(circleBefore, circle->bounds(), "circle");
    ExpectMirrored(wedgeBefore, wedge->bounds(), "outline");
    const vt::Vector3 tip = part->transform().localToWorldMatrix().MultiplyPoint(line->GetPosition(1));
    EXPECT_NEAR(tip.x, -tipBefore.x, 1e-4f);
    EXPECT_NEAR(tip.y, tipBefore.y, 1e-4f);
}

}  // namespace
