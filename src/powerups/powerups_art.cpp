#include "powerups/powerups_art.h"

#include <cmath>

#include "art/art.h"
#include "art/palette.h"

namespace vantrel {
namespace {

using vt::Bitmap;
using vt::Paint;
using vt::Shape;
using vt::Vector2;

// A hammer in a w x h box (y down): a wooden handle from the bottom up to a steel head across the top.
void PaintHammerIn(Bitmap& b, Vector2 origin, float scale) {
    using namespace palette;
    auto at = [&](float x, float y) { return origin + Vector2{x, y} * scale; };
    const Shape handle = Shape::Capsule(at(32, 30), at(32, 120), 6 * scale);
    b.Shadow(handle, {1.5f, 2}, 3, kShadow);
    b.Fill(handle, Paint::Linear(at(26, 0), kWoodLight, at(38, 0), kWoodDark));
    b.Fill(Shape::Capsule(at(29, 40), at(29, 112), 1.4f * scale),
           Paint::Solid(kWoodHighlight.WithAlpha(0.5f)));
    // The grip's leather wrap.
    const vt::Rect grip{at(25, 92).x, at(25, 92).y, 14 * scale, 26 * scale};
    b.Fill(Shape::RoundedRect(grip, 5 * scale), Paint::Linear(at(25, 0), kGripLight, at(39, 0), kGripDark));
    // The head: a steel block, a striking face on its left and a tapered peen on its right.
    const vt::Rect head{at(6, 8).x, at(6, 8).y, 52 * scale, 24 * scale};
    const Shape block = Shape::RoundedRect(head, 5 * scale);
    b.Shadow(block, {1.5f, 3}, 4, kShadow);
    b.Fill(block, Paint::Linear(at(0, 8), kSteelLight, at(0, 32), kSteelDark));
    b.Fill(Shape::RoundedRect({head.x + 3 * scale, head.y + 3 * scale, head.width - 6 * scale, 6 * scale},
                              3 * scale),
           Paint::Solid(vt::Color::white().WithAlpha(0.45f)));
    b.Stroke(block, 1.5f * scale, Paint::Solid(kSteelEdge));
    b.Fill(Shape::RoundedRect({at(2, 6).x, at(2, 6).y, 8 * scale, 28 * scale}, 3 * scale),
           Paint::Linear(at(0, 6), kSteelLight, at(0, 34), kSteelEdge));
}

void PaintHammer(Bitmap& b) { PaintHammerIn(b, {0, 0}, 1.0f); }

// An icon card: a round coloured badge under the picture, so it reads on any panel.
void PaintBadge(Bitmap& b, const palette::Tone& tone) {
    const Vector2 c = art::Centre(b);
    b.Shadow(Shape::Circle(c, 58), {0, 3}, 5, palette::kShadow);
    b.Fill(Shape::Circle(c, 58), Paint::Linear({0, 6}, tone.light, {0, 122}, tone.dark));
    b.Stroke(Shape::Circle(c, 58), 2.5f, Paint::Solid(tone.dark));
}

void PaintHammerIcon(Bitmap& b) {
    PaintBadge(b, palette::kOrange);
    PaintHammerIn(b, {34, 8}, 0.9f);
}

// The long-trajectory icon: an arrow at the end of a long dotted flight curve.
void PaintLongTrajectoryIcon(Bitmap& b) {
    using namespace palette;
    PaintBadge(b, kGreen);
    const vt::Color dot = vt::Color::white();
    for (int i = 0; i < 9; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        const Vector2 p{18 + 84 * t, 98 - 120 * t + 100 * t * t};
        b.Fill(Shape::Circle(p, 5.5f - 2.5f * t), Paint::Solid(dot.WithAlpha(1.0f - 0.5f * t)));
    }
    // The arrow leaves from the curve's start, along it.
    const Vector2 tail{14, 112}, tip{44, 74};
    Vector2 d = tip - tail;
    d = d / d.Magnitude();
    const Vector2 n{-d.y, d.x};
    const Vector2 base = tip - d * 14.0f;
    const Shape arrow = Shape::Capsule(tail, base, 3.5f)
                            .Union(Shape::Polygon({tip, base + n * 9.0f, base - n * 9.0f}))
                            .Union(Shape::Polygon({tail + d * 12.0f, tail - n * 7.0f, tail + n * 7.0f}));
    b.Shadow(arrow, {0, 2}, 2, kShadow);
    b.Fill(arrow, Paint::Solid(kShaftLight));
    b.Stroke(arrow, 1.5f, Paint::Solid(kShaftDark));
}

}  // namespace

void RegisterPowerUpArt() {
    vt::SpriteRecipe hammer = art::Recipe("Hammer", {64, 128}, PaintHammer);
    hammer.pivot = {0.5f, 8.0f / 128.0f};  // the grip, near the handle's end
    art::Register({hammer, art::Recipe("IconHammer", {128, 128}, PaintHammerIcon),
                   art::Recipe("IconLongTrajectory", {128, 128}, PaintLongTrajectoryIcon)});
}

}  // namespace vantrel
