#include "hud_icons.h"

#include <cmath>
#include <functional>
#include <string>

#include "platform/render/raster.h"
#include "platform/render/sprites.h"

namespace vantrel {
namespace {

const vt::Paint kWhite = vt::Paint::Solid(vt::Color::white());
const vt::Color kShade = vt::Color::Hex(0x0B1A2C).WithAlpha(0.25f);

// Glyphs are drawn in a 64 x 64 box (y down) with a faint shadow so they read on any button colour.
void Glyph(vt::Bitmap& b, const vt::Shape& s) {
    b.Shadow(s, {0, 2}, 2, kShade);
    b.Fill(s, kWhite);
}

vt::Shape Gear() {
    const vt::Vector2 c{32, 32};
    vt::Shape gear = vt::Shape::Circle(c, 17);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 4.0f;
        const vt::Vector2 d{std::cos(a), std::sin(a)};
        gear = gear.Union(vt::Shape::Capsule(c + d * 16.0f, c + d * 23.0f, 5));
    }
    return gear.Subtract(vt::Shape::Circle(c, 7));
}

vt::Shape Home() {
    vt::Shape roof = vt::Shape::Polygon({{32, 8}, {58, 32}, {6, 32}}).Grow(1.5f);
    vt::Shape body = vt::Shape::RoundedRect({14, 28, 36, 28}, 3);
    return roof.Union(body).Subtract(vt::Shape::RoundedRect({27, 40, 10, 16}, 2));
}

vt::Shape Restart() {
    // Most of a circle, opening at the top right, with an arrow head at its end.
    vt::Shape arc = vt::Shape::Arc({32, 34}, 18, 7, 70, 290);
    vt::Shape head = vt::Shape::Polygon({{36, 4}, {52, 16}, {34, 26}});
    return arc.Union(head);
}

// An arrow from tail to tip, as a shaft, a head and two fletchings.
vt::Shape ArrowGlyph(vt::Vector2 tail, vt::Vector2 tip, float width) {
    vt::Vector2 d = tip - tail;
    const float len = d.Magnitude();
    d = d / len;
    const vt::Vector2 n{-d.y, d.x};
    const vt::Vector2 base = tip - d * 11.0f;
    vt::Shape shaft = vt::Shape::Capsule(tail, base, width * 0.5f);
    vt::Shape head = vt::Shape::Polygon({tip, base + n * 7.0f, base - n * 7.0f});
    vt::Shape fletch = vt::Shape::Polygon({tail + d * 9.0f, tail - n * 6.0f, tail + n * 6.0f});
    return shaft.Union(head).Union(fletch);
}

vt::Shape SplitShot() {
    vt::Shape s = ArrowGlyph({8, 44}, {56, 20}, 4);
    s = s.Union(ArrowGlyph({8, 50}, {58, 42}, 4));
    return s.Union(ArrowGlyph({10, 56}, {50, 60}, 4));
}

void Add(const char* name, const std::function<vt::Shape()>& shape) {
    vt::SpriteRecipe r;
    r.name = name;
    r.size = {64, 64};
    r.paint = [shape](vt::Bitmap& b) { Glyph(b, shape()); };
    vt::Sprites::Add(r);
}

}  // namespace

void RegisterHudIcons() {
    if (vt::Sprites::Has("IconGear")) return;
    Add("IconGear", Gear);
    Add("IconHome", Home);
    Add("IconRestart", Restart);
    Add("IconSplitShot", SplitShot);
    // The ghost arrow: one arrow drawn as an outline, something that passes through.
    vt::SpriteRecipe ghost;
    ghost.name = "IconGhost";
    ghost.size = {64, 64};
    ghost.paint = [](vt::Bitmap& b) {
        const vt::Shape arrow = ArrowGlyph({8, 52}, {56, 14}, 6);
        b.Shadow(arrow, {0, 2}, 2, kShade);
        b.Fill(arrow, vt::Paint::Solid(vt::Color::white().WithAlpha(0.35f)));
        b.Stroke(arrow, 2.5f, kWhite);
    };
    vt::Sprites::Add(ghost);
}

}  // namespace vantrel
