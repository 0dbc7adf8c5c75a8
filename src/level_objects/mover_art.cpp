#include "level_objects/mover_art.h"

#include <cmath>
#include <vector>

#include "art/art.h"
#include "art/palette.h"

namespace vantrel {
namespace {

using vt::Bitmap;
using vt::Color;
using vt::Paint;
using vt::Shape;
using vt::Vector2;

std::vector<Vector2> Hexagon(Vector2 c, float r) {
    std::vector<Vector2> points;
    for (int i = 0; i < 6; ++i) {
        const float a = (30.0f + 60.0f * static_cast<float>(i)) * vt::Mathf::Deg2Rad;
        points.push_back(c + Vector2{std::cos(a) * r, std::sin(a) * r});
    }
    return points;
}

// A violet glass prism: a hexagonal frame round a bright core, so it reads as something arrows pass into.
void PaintDivert(Bitmap& b) {
    using namespace palette;
    const Vector2 c = art::Centre(b);
    const Shape outer = Shape::Polygon(Hexagon(c, 58)).Grow(2);
    const Shape inner = Shape::Polygon(Hexagon(c, 38)).Grow(2);
    b.Shadow(outer, {0, 4}, 5, kShadow);
    b.Fill(outer, Paint::Linear({0, 6}, kPrism.light, {0, 122}, kPrism.dark));
    b.Fill(inner, Paint::Radial(c, 42, kPaper, kPrism.light));
    b.Fill(Shape::Circle(c, 10), Paint::Radial(c - Vector2{2, 2}, 11, kPaper, kPrism.base));
    b.Stroke(inner, 2.0f, Paint::Solid(kPrism.dark.WithAlpha(0.6f)));
    b.Stroke(outer, 2.5f, Paint::Solid(kPrism.dark));
    // A sheen across the top left facets.
    b.Fill(outer.Subtract(inner), Paint::Linear(c - Vector2{40, 40}, Color::white().WithAlpha(0.35f), c,
                                                Color::white().WithAlpha(0.0f)));
}

// An exit mark: a double chevron pointing along +x, where a redirected arrow will fly.
void PaintExit(Bitmap& b) {
    using namespace palette;
    for (float x : {10.0f, 30.0f}) {
        const Shape chevron = Shape::Polygon({{x, 4}, {x + 18, 16}, {x, 28}, {x + 6, 16}}).Grow(1);
        b.Shadow(chevron, {0, 2}, 2, kShadow);
        b.Fill(chevron, Paint::Linear({0, 4}, kPrism.light, {0, 28}, kPrism.base));
        b.Stroke(chevron, 1.5f, Paint::Solid(kPrism.dark));
    }
}

// A faint dashed ring on the ground of a spot a teleporter may land on.
void PaintSpot(Bitmap& b) {
    using namespace palette;
    const Vector2 c = art::Centre(b);
    b.Fill(Shape::Circle(c, 54),
           Paint::Radial(c, 56, kPortal.light.WithAlpha(0.35f), kPortal.base.WithAlpha(0.0f)));
    for (int i = 0; i < 8; ++i)
        b.Fill(Shape::Arc(c, 52, 5, static_cast<float>(i) * 45.0f + 8.0f, 29.0f),
               Paint::Solid(kPortal.dark.WithAlpha(0.8f)));
    b.Fill(Shape::Circle(c, 6), Paint::Solid(kPortal.base.WithAlpha(0.7f)));
}

}  // namespace

void RegisterMoverArt() {
    // The exit mark starts at its placeholder and points outwards along it.
    vt::SpriteRecipe exit = art::Recipe("DivertExit", {56, 32}, PaintExit);
    exit.pivot = {0.0f, 0.5f};
    art::Register({art::Recipe("ArrowDivert", {128, 128}, PaintDivert), exit,
                   art::Recipe("TeleportSpot", {128, 128}, PaintSpot)});
}

}  // namespace vantrel
