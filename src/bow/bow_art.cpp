/*
 * Paints the bow, arrow and bow spot sprites in code and registers them as recipes. Each painter
 * works from back to front, so later fills and strokes land on top of earlier ones. PaintBow takes
 * its colours and gilding from a BowLook, so the same shapes serve different looks; RegisterBowArt
 * uses it with kWoodenBow. Most coordinates are fixed for the sizes given to the recipes, so
 * changing a size means moving the shapes too.
 */
#include "bow/bow_art.h"

#include <cmath>

#include "art/art.h"
#include "art/palette.h"

namespace vantrel {

using vt::Paint;
using vt::Shape;
using vt::Vector2;

void PaintBow(vt::Bitmap& b, const BowLook& k) {
    const Vector2 c{-150, 128};
    const float r = 236;
    // The arc's centre lies far left of the bitmap, which leaves a shallow curve whose middle is
    // at x 86. The second, thicker arc covers only the middle 24 degrees and swells the limb
    // behind the grip.
    Shape limb = Shape::Arc(c, r, 9, -29, 58).Union(Shape::Arc(c, r - 1.5f, 14, -12, 24));
    b.Shadow(limb, {2, 3}, 4, palette::kShadow);
    b.Fill(limb, Paint::Linear({70, 0}, k.limbLight, {96, 0}, k.limbDark));
    b.Fill(Shape::Arc(c, r + 2.5f, 1.6f, -26, 52), Paint::Solid(k.highlight.WithAlpha(0.55f)));
    if (k.gilded) b.Fill(Shape::Arc(c, r - 3.0f, 1.3f, -25, 50), Paint::Solid(palette::kGold));
    // Tips where the string is tied.
    for (float a : {-29.0f, 29.0f}) {
        const float rad = a * vt::Mathf::Deg2Rad;
        // Follows the ends of the limb arc: at 29 degrees either way the tips fall near (56, 14)
        // and (56, 242).
        Vector2 tip{c.x + std::cos(rad) * r, c.y - std::sin(rad) * r};
        const float size = k.gilded ? 7.0f : 5.5f;
        b.Fill(Shape::Circle(tip, size),
               Paint::Radial(tip - Vector2{1.5f, 1.5f}, size + 0.5f, k.tipLight, k.tipDark));
    }
    // Leather grip with stitches.
    vt::Rect grip{77, 104, 20, 48};
    b.Fill(Shape::RoundedRect(grip, 7),
           Paint::Linear({grip.x, 0}, k.gripLight, {grip.x + grip.width, 0}, k.gripDark));
    for (float y : {114.0f, 124.0f, 134.0f, 144.0f})
        b.Fill(Shape::Capsule({81, y}, {93, y - 3}, 1.1f), Paint::Solid(k.stitch.WithAlpha(k.stitchAlpha)));
    if (k.gilded) {
        const Vector2 gem{87, 128};
        b.Fill(Shape::Circle(gem, 7.5f), Paint::Solid(palette::kGold));
        b.Fill(Shape::Circle(gem, 5.5f), Paint::Radial(gem - Vector2{1.5f, 1.5f}, 6, k.gemLight, k.gemDark));
        b.Fill(Shape::Circle(gem - Vector2{1.8f, 1.8f}, 1.4f),
               Paint::Solid(vt::Color::white().WithAlpha(0.8f)));
    }
}

namespace {
// Shaft, head and fletching are laid out around y 20, half the bitmap's height, and the tip points
// along +x, the direction a bow rotation of 0 shoots in.
void PaintArrow(vt::Bitmap& b) {
    using namespace palette;
    b.Shadow(Shape::Capsule({30, 22}, {236, 22}, 3), {0, 2}, 3, kShadow.WithAlpha(0.22f));
    b.Fill(Shape::Capsule({26, 20}, {214, 20}, 3.2f),
           Paint::Linear({0, 17}, kShaftLight, {0, 23}, kShaftDark));
    Shape head = Shape::Polygon({{206, 8}, {252, 20}, {206, 32}, {215, 20}});
    b.Fill(head, Paint::Linear({0, 8}, kSteelLight, {0, 32}, kSteelDark));
    b.Stroke(head, 1.2f, Paint::Solid(kSteelEdge));
    Shape top = Shape::Polygon({{6, 4}, {40, 4}, {60, 18}, {24, 18}});
    Shape bottom = Shape::Polygon({{6, 36}, {40, 36}, {60, 22}, {24, 22}});
    b.Fill(top, Paint::Linear({0, 4}, kRed.light, {0, 18}, kCrimson));
    b.Fill(bottom, Paint::Linear({0, 22}, kFletchLow, {0, 36}, kDeepRed));
    b.Fill(Shape::RoundedRect({2, 16, 12, 8}, 3), Paint::Solid(kNock));
}
// A bow spot: a dashed ring of light on a soft disc, with a chevron pointing up, that reads as "stand here".
void PaintBowSpot(vt::Bitmap& b) {
    using namespace palette;
    const vt::Vector2 c = art::Centre(b);
    b.Fill(vt::Shape::Circle(c, 58), vt::Paint::Radial(c, 58, kGlow.WithAlpha(0.75f), kGlow.WithAlpha(0.2f)));
    // Twelve dashes start 30 degrees apart and span 18 each, leaving gaps of 12.
    for (int i = 0; i < 12; ++i)
        b.Fill(vt::Shape::Arc(c, 52, 7, static_cast<float>(i) * 30.0f, 18.0f), vt::Paint::Solid(kPaper));
    b.Stroke(vt::Shape::Circle(c, 57), 3, vt::Paint::Solid(kDeepYellow));
    const vt::Shape chevron =
        vt::Shape::Capsule(c + vt::Vector2{-16, 10}, c + vt::Vector2{0, -8}, 6)
            .Union(vt::Shape::Capsule(c + vt::Vector2{0, -8}, c + vt::Vector2{16, 10}, 6));
    b.Fill(chevron, vt::Paint::Solid(kPaper));
    b.Stroke(chevron, 2, vt::Paint::Solid(kDeepYellow));
}
}  // namespace

void RegisterBowArt() {
    vt::SpriteRecipe bow = art::Recipe("Bow", {112, 256}, [](vt::Bitmap& b) { PaintBow(b, kWoodenBow); });
    // The pivot sits at the middle of the grip, 77 + 20 / 2 = 87 across, so the bow turns around
    // its grip.
    bow.pivot = {87.0f / 112.0f, 0.5f};
    art::Register(
        {bow, art::Recipe("Arrow", {256, 40}, PaintArrow), art::Recipe("BowSpot", {128, 128}, PaintBowSpot)});
}

}  // namespace vantrel
