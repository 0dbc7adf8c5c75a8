/*
 * Paints the pick-ups, the breakable block and the particle glint from vector shapes, and
 * registers each painter under a name with its canvas size. Painters work from back to front,
 * usually shadow, fill, then outline, so the order of calls decides what covers what. The round
 * pick-ups start with the shared bubble and end with the shared sheen, with their symbol between.
 * Positions are in pixels with y growing downwards.
 */
#include "powerups/pickup_art.h"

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

// As y grows downwards, angles turn clockwise on the canvas: 0 is right and 90 is down. From (64,
// 64), 90 degrees and a length of 38 give (64, 102).
Vector2 Along(Vector2 c, float degrees, float length) {
    const float a = degrees * vt::Mathf::Deg2Rad;
    return c + Vector2{std::cos(a) * length, std::sin(a) * length};
}

// The bubble every pick-up floats in: a tinted glass ball with a rim and a sheen, so pick-ups read as one
// family and apart from targets.
void PaintBubble(Bitmap& b, const palette::Tone& t) {
    const Vector2 c = art::Centre(b);
    // A radius of 56 leaves 8 pixels to each side of a 128 canvas for the rim and the shadow.
    b.Shadow(Shape::Circle(c + Vector2{0, 3}, 56), {}, 5, palette::kShadow);
    // The gradient starts up and left of the centre, so the ball looks lit from there. The far rim
    // is about 56 + 15.6 = 71.6 pixels away, so the base tone is reached just about at that edge.
    b.Fill(Shape::Circle(c, 56), Paint::Radial(c - Vector2{10, 12}, 70, t.light, t.base));
    b.Stroke(Shape::Circle(c, 56), 3.0f, Paint::Solid(t.dark));
    b.Stroke(Shape::Circle(c, 50), 1.5f, Paint::Solid(Color::white().WithAlpha(0.35f)));
}

// Kept apart from the bubble because it has to go over the symbol, which then appears to sit
// inside the glass.
void PaintSheen(Bitmap& b) {
    const Vector2 c = art::Centre(b);
    b.Fill(Shape::Arc(c, 44, 7, 200, 50), Paint::Solid(Color::white().WithAlpha(0.55f)));
}

// A six-armed snowflake with twin barbs on every arm.
void PaintFreeze(Bitmap& b) {
    using namespace palette;
    PaintBubble(b, kFrost);
    const Vector2 c = art::Centre(b);
    // All the parts are joined into one shape, so the shadow and outline follow the outer edge
    // only, with no seams where arms and barbs cross.
    Shape flake = Shape::Circle(c, 7);
    for (int i = 0; i < 6; ++i) {
        const float a = 90.0f + 60.0f * static_cast<float>(i);
        flake = flake.Union(Shape::Capsule(c, Along(c, a, 38), 4.5f));
        for (float at : {18.0f, 29.0f}) {
            const Vector2 root = Along(c, a, at);
            // The inner barbs are the longer ones. At 45 degrees they reach 18 + 7.8 = 25.8 along
            // the arm, short of the next pair at 29; the outer ones reach 34.7, short of the arm's
            // end at 38.
            const float barb = at < 20.0f ? 11.0f : 8.0f;
            flake = flake.Union(Shape::Capsule(root, Along(root, a + 45.0f, barb), 3.0f))
                        .Union(Shape::Capsule(root, Along(root, a - 45.0f, barb), 3.0f));
        }
    }
    b.Shadow(flake, {0, 2}, 2, kFrost.dark.WithAlpha(0.6f));
    b.Fill(flake, Paint::Solid(kPaper));
    b.Stroke(flake, 1.5f, Paint::Solid(kFrost.dark.WithAlpha(0.7f)));
    PaintSheen(b);
}

// Four arrowheads pointing in at a small dot from the corners: it makes things smaller.
void PaintShrink(Bitmap& b) {
    using namespace palette;
    PaintBubble(b, kLime);
    const Vector2 c = art::Centre(b);
    Shape arrows = Shape::Circle(c, 6);
    for (int i = 0; i < 4; ++i) {
        const float a = 45.0f + 90.0f * static_cast<float>(i);
        // The tip stops 14 pixels out, clear of the dot of radius 6. The head's back corners lie
        // about 14 + 13.1 = 27.1 out, past the shaft's start at 22, so head and shaft overlap
        // without a gap.
        const Vector2 tip = Along(c, a, 14);
        arrows =
            arrows.Union(Shape::Capsule(Along(c, a, 22), Along(c, a, 40), 4.0f))
                .Union(Shape::Polygon({tip, Along(tip, a + 35.0f, 16), Along(tip, a - 35.0f, 16)}).Grow(1));
    }
    b.Shadow(arrows, {0, 2}, 2, kLime.dark.WithAlpha(0.6f));
    b.Fill(arrows, Paint::Solid(kPaper));
    b.Stroke(arrows, 1.5f, Paint::Solid(kLime.dark.WithAlpha(0.8f)));
    PaintSheen(b);
}

// A die with a lightning bolt across it: chance strikes a target.
void PaintRandomDestroy(Bitmap& b) {
    using namespace palette;
    PaintBubble(b, kPrism);
    const Vector2 c = art::Centre(b);
    const Shape die = Shape::RoundedRect({c.x - 28, c.y - 28, 56, 56}, 10);
    b.Shadow(die, {0, 3}, 3, kShadow);
    b.Fill(die, Paint::Linear({0, c.y - 28}, kPaper, {0, c.y + 28}, kMist));
    b.Stroke(die, 2.0f, Paint::Solid(kInk));
    for (Vector2 p : {Vector2{-15, -15}, Vector2{15, -15}, Vector2{0, 0}, Vector2{-15, 15}, Vector2{15, 15}})
        b.Fill(Shape::Circle(c + p, 5), Paint::Solid(kInk));
    // The bolt runs 46 pixels above and below the centre, 18 beyond the die at each end, so it
    // reads as crossing it. Painted after the pips, it covers part of the die's face.
    const Shape bolt = Shape::Polygon({c + Vector2{10, -46}, c + Vector2{-14, 4}, c + Vector2{2, 4},
                                       c + Vector2{-10, 46}, c + Vector2{18, -8}, c + Vector2{2, -8}});
    b.Shadow(bolt, {0, 2}, 2, kShadow);
    b.Fill(bolt, Paint::Linear({0, c.y - 46}, kStarLight, {0, c.y + 46}, kStarDark));
    b.Stroke(bolt, 2.0f, Paint::Solid(kStarEdge));
    PaintSheen(b);
}

// A mallet standing upright: a wooden handle and a steel head with bright faces. It flies off head first.
void PaintHammer(Bitmap& b) {
    using namespace palette;
    // The handle starts at y = 40 and the head ends at y = 46; the overlap of 6 leaves no gap, and
    // the head, painted later, hides the handle's top.
    const Shape handle = Shape::RoundedRect({56, 40, 16, 82}, 7);
    const Shape head = Shape::RoundedRect({22, 8, 84, 38}, 9);
    // One shadow for both parts, so the head casts none onto the handle.
    b.Shadow(handle.Union(head), {0, 3}, 4, kShadow);
    b.Fill(handle, Paint::Linear({56, 0}, kWoodLight, {72, 0}, kWoodDark));
    b.Stroke(handle, 2.0f, Paint::Solid(kBowTipDark));
    b.Fill(Shape::RoundedRect({54, 96, 20, 24}, 6), Paint::Linear({54, 0}, kGripLight, {74, 0}, kGripDark));
    b.Fill(head, Paint::Linear({0, 8}, kSteelLight, {0, 46}, kSteelDark));
    b.Fill(Shape::RoundedRect({22, 8, 12, 38}, 6), Paint::Solid(kSteelDark));
    b.Fill(Shape::RoundedRect({94, 8, 12, 38}, 6), Paint::Solid(kSteelDark));
    // Drawn after the two end bands, which would otherwise paint over the inner half of the
    // outline.
    b.Stroke(head, 2.5f, Paint::Solid(kSteelEdge));
    b.Fill(Shape::RoundedRect({36, 13, 56, 6}, 3), Paint::Solid(Color::white().WithAlpha(0.6f)));
}

// A slate block with a crack across it: it will break.
void PaintBreakable(Bitmap& b) {
    using namespace palette;
    const vt::Rect face{6, 6, 116, 116};
    b.Shadow(Shape::RoundedRect(face, 14), {0, 4}, 5, kShadow);
    b.Fill(Shape::RoundedRect(face, 14), Paint::Linear({0, 6}, kSlateLight, {0, 122}, kSlateDark));
    b.Stroke(Shape::RoundedRect(face, 14), 2.5f, Paint::Solid(kSlateBase));
    // The points go down the crack's left side and back up its right, 8 to 10 pixels apart, and
    // start and end on the block's edges at y = 6 and y = 122.
    const Shape crack = Shape::Polygon(
        {{40, 6}, {58, 44}, {46, 64}, {74, 92}, {70, 122}, {78, 122}, {82, 90}, {56, 64}, {66, 44}, {50, 6}});
    b.Fill(crack, Paint::Solid(kSlateBase));
}

// The same block fallen into two chunks with grit between them.
void PaintBroken(Bitmap& b) {
    using namespace palette;
    // Both chunks rest on y = 122, the whole block's bottom edge, so the rubble stays on the same
    // ground line when it takes the block's place.
    const Shape left = Shape::Polygon({{8, 70}, {52, 62}, {60, 90}, {48, 122}, {8, 122}});
    const Shape right = Shape::Polygon({{70, 82}, {120, 74}, {120, 122}, {62, 122}, {74, 100}});
    for (const Shape& chunk : {left, right}) {
        b.Shadow(chunk, {0, 3}, 3, kShadow);
        b.Fill(chunk, Paint::Linear({0, 62}, kSlateLight, {0, 122}, kSlateDark));
        b.Stroke(chunk, 2.0f, Paint::Solid(kSlateBase));
    }
    // Two grains lie in the gap between the chunks and two just above their upper edges.
    for (Vector2 p : {Vector2{58, 116}, Vector2{64, 108}, Vector2{30, 60}, Vector2{96, 68}})
        b.Fill(Shape::Circle(p, 3.5f), Paint::Solid(kSlateDark));
}

// A soft sparkle for the pick-ups' particles.
void PaintGlint(Bitmap& b) {
    const Vector2 c = art::Centre(b);
    b.Fill(Shape::Star(c, 15, 5, 4), Paint::Radial(c, 15, palette::kPaper, palette::kSpark.WithAlpha(0.6f)));
}

}  // namespace

void RegisterPickupArt() {
    // The sizes belong to the painters: their radii and offsets are fixed pixels, so a larger
    // canvas would not enlarge the drawing, and the hammer and blocks would also sit off centre.
    art::Register({art::Recipe("Pickup_Freeze", {128, 128}, PaintFreeze),
                   art::Recipe("Pickup_Shrink", {128, 128}, PaintShrink),
                   art::Recipe("Pickup_RandomDestroy", {128, 128}, PaintRandomDestroy),
                   art::Recipe("Pickup_Hammer", {128, 128}, PaintHammer),
                   art::Recipe("Block_Breakable", {128, 128}, PaintBreakable),
                   art::Recipe("Block_Broken", {128, 128}, PaintBroken),
                   art::Recipe("PickupGlint", {32, 32}, PaintGlint)});
}

}  // namespace vantrel
