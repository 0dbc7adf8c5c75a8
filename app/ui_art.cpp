#include "ui_art.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/render/raster.h"
#include "platform/render/sprite_factory.h"
#include "platform/render/sprites.h"

namespace vantrel {
namespace {

using vt::Bitmap;
using vt::Color;
using vt::Paint;
using vt::Shape;
using vt::Vector2;

constexpr Color kKnobShadow = Color(0.05f, 0.08f, 0.16f, 0.30f);

struct Tone {
    uint32_t light, base, dark;
};
constexpr Tone kGreen{0x5EDB85, 0x34C164, 0x22914A};
constexpr Tone kRed{0xFF7A73, 0xF0524A, 0xC0352F};
constexpr Tone kBlue{0x5AA2FF, 0x3A83F1, 0x2160C4};
constexpr Tone kOrange{0xFFC15E, 0xF59E2E, 0xC8740F};

vt::SpriteRecipe Recipe(const char* name, Vector2 size, std::function<void(Bitmap&)> paint,
                        float border = 0) {
    vt::SpriteRecipe r;
    r.name = name;
    r.size = size;
    r.paint = std::move(paint);
    for (float& b : r.border) b = border;
    return r;
}

// A glossy round button face with a darker lip underneath, like the game's pill buttons.
void PaintRoundButton(Bitmap& b, const Tone& t) {
    const Vector2 c{48, 46};
    b.Shadow(Shape::Circle(c + Vector2{0, 5}, 38), {0, 3}, 5, kKnobShadow);
    b.Fill(Shape::Circle(c + Vector2{0, 5}, 38), Paint::Solid(Color::Hex(t.dark)));
    b.Fill(Shape::Circle(c, 38), Paint::Linear({0, 8}, Color::Hex(t.light), {0, 84}, Color::Hex(t.base)));
    b.Fill(Shape::Ellipse(c - Vector2{0, 18}, {24, 13}),
           Paint::Linear({0, 16}, Color::white().WithAlpha(0.38f), {0, 42}, Color::white().WithAlpha(0.04f)));
    b.Stroke(Shape::Circle(c, 38), 1.5f, Paint::Solid(Color::Hex(t.dark).WithAlpha(0.4f)));
}

// A rounded bar with a little depth: used for the slider's track (white, tinted) and its fill.
void PaintBar(Bitmap& b, Color top, Color bottom, bool inset) {
    const vt::Rect bar{2, 2, 60, 28};
    b.Fill(Shape::RoundedRect(bar, 14), Paint::Linear({0, 2}, top, {0, 30}, bottom));
    if (inset)
        b.Fill(Shape::RoundedRect({4, 3, 56, 8}, 4), Paint::Solid(Color::black().WithAlpha(0.10f)));
    else
        b.Fill(Shape::RoundedRect({8, 5, 48, 8}, 4), Paint::Solid(Color::white().WithAlpha(0.35f)));
}

// Round buttons, the slider parts and the settings glyphs (white, tinted where they are used).
void AddSettingsArt() {
    vt::Sprites::Add(Recipe("RoundButtonGreen", {96, 96}, [](Bitmap& b) { PaintRoundButton(b, kGreen); }));
    vt::Sprites::Add(Recipe("RoundButtonRed", {96, 96}, [](Bitmap& b) { PaintRoundButton(b, kRed); }));
    vt::Sprites::Add(Recipe("RoundButtonBlue", {96, 96}, [](Bitmap& b) { PaintRoundButton(b, kBlue); }));
    vt::Sprites::Add(Recipe("RoundButtonOrange", {96, 96}, [](Bitmap& b) { PaintRoundButton(b, kOrange); }));
    vt::Sprites::Add(Recipe(
        "SliderTrack", {64, 32},
        [](Bitmap& b) { PaintBar(b, Color::Hex(0xC9D3E3), Color::Hex(0xDDE4EF), true); }, 15));
    vt::Sprites::Add(Recipe(
        "SliderFill", {64, 32},
        [](Bitmap& b) { PaintBar(b, Color::Hex(0x6FE08F), Color::Hex(0x2FAE5A), false); }, 15));
    vt::Sprites::Add(Recipe("SliderKnob", {64, 64}, [](Bitmap& b) {
        const Vector2 c{32, 30};
        b.Shadow(Shape::Circle(c, 24), {0, 3}, 4, kKnobShadow);
        b.Fill(Shape::Circle(c, 24), Paint::Linear({0, 6}, Color::white(), {0, 54}, Color::Hex(0xDCE3EE)));
        b.Stroke(Shape::Circle(c, 24), 2.0f, Paint::Solid(Color::Hex(0x22914A)));
        b.Fill(Shape::Circle(c, 8), Paint::Solid(Color::Hex(0x34C164)));
    }));
    vt::Sprites::Add(Recipe("IconMusic", {64, 64}, [](Bitmap& b) {
        // Two beamed notes.
        Shape notes = Shape::Ellipse({19, 48}, {9, 7})
                          .Union(Shape::Ellipse({45, 42}, {9, 7}))
                          .Union(Shape::RoundedRect({24, 14, 5, 34}, 2))
                          .Union(Shape::RoundedRect({50, 8, 5, 34}, 2))
                          .Union(Shape::Polygon({{24, 14}, {55, 6}, {55, 16}, {24, 24}}));
        b.Fill(notes, Paint::Solid(Color::white()));
    }));
    vt::Sprites::Add(Recipe("IconSound", {64, 64}, [](Bitmap& b) {
        // A speaker and two sound waves.
        Shape speaker = Shape::Polygon({{6, 24}, {18, 24}, {32, 10}, {32, 54}, {18, 40}, {6, 40}}).Grow(1.5f);
        b.Fill(speaker, Paint::Solid(Color::white()));
        b.Fill(Shape::Arc({32, 32}, 11, 4.5f, -45, 90), Paint::Solid(Color::white()));
        b.Fill(Shape::Arc({32, 32}, 22, 4.5f, -50, 100), Paint::Solid(Color::white()));
    }));
    vt::Sprites::Add(Recipe("IconHome", {64, 64}, [](Bitmap& b) {
        Shape roof = Shape::Polygon({{32, 6}, {60, 32}, {4, 32}}).Grow(1.5f);
        Shape walls = Shape::RoundedRect({12, 28, 40, 30}, 3);
        Shape door = Shape::RoundedRect({26, 40, 12, 20}, 2);
        b.Fill(roof.Union(walls).Subtract(door), Paint::Solid(Color::white()));
    }));
    vt::Sprites::Add(Recipe("IconBack", {64, 64}, [](Bitmap& b) {
        // A left-pointing arrow with round ends.
        Shape arrow = Shape::Capsule({14, 32}, {52, 32}, 5)
                          .Union(Shape::Capsule({14, 32}, {30, 16}, 5))
                          .Union(Shape::Capsule({14, 32}, {30, 48}, 5));
        b.Fill(arrow, Paint::Solid(Color::white()));
    }));
}

// A wrapped present for the free power-up, the play badge that marks a button as one that plays a
// video, and a soft round glow to tint.
void AddEndScreenArt() {
    using vt::Paint;
    using vt::Shape;
    const vt::Color shadow(0.05f, 0.08f, 0.16f, 0.30f);
    vt::SpriteRecipe gift;
    gift.name = "Gift";
    gift.paint = [shadow](vt::Bitmap& b) {
        const vt::Rect box{20, 54, 88, 64}, lid{12, 36, 104, 24};
        b.Shadow(Shape::RoundedRect(box, 8), {0, 4}, 5, shadow);
        b.Fill(Shape::RoundedRect(box, 8),
               Paint::Linear({0, 54}, vt::Color::Hex(0xF0524A), {0, 118}, vt::Color::Hex(0xB8302A)));
        b.Fill(Shape::RoundedRect(lid, 7),
               Paint::Linear({0, 36}, vt::Color::Hex(0xFF7A73), {0, 60}, vt::Color::Hex(0xE0443C)));
        const Paint ribbon =
            Paint::Linear({0, 30}, vt::Color::Hex(0xFFE27A), {0, 118}, vt::Color::Hex(0xF5A524));
        b.Fill(Shape::RoundedRect({56, 36, 16, 82}, 2), ribbon);
        // The bow on top: two loops and a knot.
        b.Fill(Shape::Ellipse({48, 26}, {17, 10}).Subtract(Shape::Ellipse({49, 26}, {8, 4})), ribbon);
        b.Fill(Shape::Ellipse({80, 26}, {17, 10}).Subtract(Shape::Ellipse({79, 26}, {8, 4})), ribbon);
        b.Fill(Shape::Circle({64, 30}, 8), Paint::Solid(vt::Color::Hex(0xE39A12)));
        b.Fill(Shape::RoundedRect({26, 40, 36, 6}, 3), Paint::Solid(vt::Color::white().WithAlpha(0.25f)));
    };
    vt::Sprites::Add(gift);
    vt::SpriteRecipe play;
    play.name = "PlayBadge";
    play.size = {64, 64};
    play.paint = [](vt::Bitmap& b) {
        b.Fill(Shape::Circle({32, 32}, 28), Paint::Solid(vt::Color::white()));
        b.Fill(Shape::Polygon({{25, 19}, {46, 32}, {25, 45}}), Paint::Solid(vt::Color::Hex(0x22914A)));
    };
    vt::Sprites::Add(play);
    vt::SpriteRecipe glow;
    glow.name = "Glow";
    glow.paint = [](vt::Bitmap& b) {
        b.Fill(Shape::Circle({64, 64}, 63),
               Paint::Radial({64, 64}, 63, vt::Color::white(), vt::Color::white().WithAlpha(0.0f)));
    };
    vt::Sprites::Add(glow);
}

const vt::Paint kWhite = vt::Paint::Solid(vt::Color::white());
const vt::Color kGlyphShadow = vt::Color::Hex(0x0B1A2C).WithAlpha(0.25f);

// Glyphs are drawn in a 64 x 64 box (y down) with a faint shadow so they read on any button colour.
void Glyph(vt::Bitmap& b, const vt::Shape& s) {
    b.Shadow(s, {0, 2}, 2, kGlyphShadow);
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

// A drawn bow for the skin store: the limbs as a thick arc, the string pulled back to the nock and an
// arrow across, the whole glyph filling its box so it reads at button size.
vt::Shape DrawnBow() {
    vt::Shape limbs = vt::Shape::Arc({14, 32}, 28, 8, -58, 116);
    const vt::Vector2 top{14 + 28 * 0.53f, 32 - 28 * 0.85f}, bottom{14 + 28 * 0.53f, 32 + 28 * 0.85f};
    const vt::Vector2 nock{12, 32};
    vt::Shape string = vt::Shape::Capsule(top, nock, 2.0f).Union(vt::Shape::Capsule(nock, bottom, 2.0f));
    return limbs.Union(string).Union(ArrowGlyph(nock, {60, 32}, 5));
}

void Add(const char* name, const std::function<vt::Shape()>& shape) {
    vt::SpriteRecipe r;
    r.name = name;
    r.size = {64, 64};
    r.paint = [shape](vt::Bitmap& b) { Glyph(b, shape()); };
    vt::Sprites::Add(r);
}

// The HUD glyphs, white with a faint shadow so they read on any button colour.
void AddHudArt() {
    Add("IconGear", Gear);
    Add("IconRestart", Restart);
    Add("IconSplitShot", SplitShot);
    Add("IconSkins", DrawnBow);
    // The ghost arrow: one arrow drawn as an outline, something that passes through.
    vt::SpriteRecipe ghost;
    ghost.name = "IconGhost";
    ghost.size = {64, 64};
    ghost.paint = [](vt::Bitmap& b) {
        const vt::Shape arrow = ArrowGlyph({8, 52}, {56, 14}, 6);
        b.Shadow(arrow, {0, 2}, 2, kGlyphShadow);
        b.Fill(arrow, vt::Paint::Solid(vt::Color::white().WithAlpha(0.35f)));
        b.Stroke(arrow, 2.5f, kWhite);
    };
    vt::Sprites::Add(ghost);
}

}  // namespace

void RegisterUiArt() {
    if (vt::Sprites::Has("IconGear")) return;
    AddHudArt();
    AddSettingsArt();
    AddEndScreenArt();
}

}  // namespace vantrel
