#include "ui_art.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "art/art.h"
#include "art/palette.h"
#include "platform/render/raster.h"
#include "platform/render/sprite_factory.h"

namespace vantrel {
namespace {

using palette::kShadow;
using palette::Tone;
using vt::Bitmap;
using vt::Color;
using vt::Paint;
using vt::Shape;
using vt::Vector2;

vt::SpriteRecipe Recipe(const char* name, Vector2 size, std::function<void(Bitmap&)> paint,
                        float border = 0) {
    return art::Sliced(art::Recipe(name, size, std::move(paint)), border);
}

// A glossy pill or card: shadow, darker lip underneath, gradient face, highlight along the top.
void PaintButton(Bitmap& b, const Tone& t, Vector2 size) {
    const float pad = 8, lip = 6, radius = 22;
    vt::Rect face{pad, pad, size.x - 2 * pad, size.y - 2 * pad - lip};
    vt::Rect base{pad, pad + lip, size.x - 2 * pad, size.y - 2 * pad - lip};
    b.Shadow(Shape::RoundedRect(base, radius), {0, 3}, 5, kShadow);
    b.Fill(Shape::RoundedRect(base, radius), Paint::Solid(t.dark));
    b.Fill(Shape::RoundedRect(face, radius),
           Paint::Linear({0, face.y}, t.light, {0, face.y + face.height}, t.base));
    vt::Rect gloss{face.x + 8, face.y + 4, face.width - 16, face.height * 0.42f};
    b.Fill(Shape::RoundedRect(gloss, gloss.height * 0.5f),
           Paint::Linear({0, gloss.y}, Color::white().WithAlpha(0.12f), {0, gloss.y + gloss.height},
                         Color::white().WithAlpha(0.02f)));
    b.Stroke(Shape::RoundedRect(face, radius), 1.5f, Paint::Solid(t.dark.WithAlpha(0.35f)));
}

void PaintPanel(Bitmap& b) {
    const vt::Rect card{12, 10, 136, 136};
    b.Shadow(Shape::RoundedRect(card, 24), {0, 5}, 8, kShadow);
    b.Fill(Shape::RoundedRect(card, 24),
           Paint::Linear({0, card.y}, palette::kPanelTop, {0, card.y + card.height}, palette::kPanelBottom));
    b.Stroke(Shape::RoundedRect(card, 24), 1.5f, Paint::Solid(palette::kPanelEdge));
}

void PaintSky(Bitmap& b) {
    b.Fill(Shape::RoundedRect({-2, -2, 20, 260}, 0),
           Paint::Linear({0, 0}, palette::kSkyTop, {0, 256}, palette::kSkyBottom));
}

void PaintStar(Bitmap& b) {
    using namespace palette;
    const Vector2 c = art::Centre(b) + Vector2{0, 4};
    const Shape star = Shape::Star(c, 54, 25, 5).Grow(4);
    b.Shadow(star, {0, 4}, 5, kShadow);
    b.Fill(star, Paint::Linear({0, 10}, kStarLight, {0, 118}, kStarDark));
    b.Fill(Shape::Star(c - Vector2{0, 3}, 30, 13, 5).Grow(2), Paint::Solid(Color::white().WithAlpha(0.28f)));
    b.Stroke(star, 2.5f, Paint::Solid(kStarEdge));
}

void PaintCoin(Bitmap& b) {
    using namespace palette;
    const Vector2 c = art::Centre(b);
    b.Shadow(Shape::Circle(c + Vector2{0, 3}, 56), {}, 5, kShadow);
    b.Fill(Shape::Circle(c, 56), Paint::Linear({0, 8}, kCoinLight, {0, 120}, kAmber));
    b.Fill(Shape::Circle(c, 45), Paint::Linear({0, 20}, kCoinInner, {0, 108}, kGold));
    b.Stroke(Shape::Circle(c, 45), 2.0f, Paint::Solid(kCoinGroove.WithAlpha(0.55f)));
    const Shape star = Shape::Star(c + Vector2{0, 2}, 27, 12, 5).Grow(2);
    b.Fill(star.Offset({0, 1.5f}), Paint::Solid(kCoinStarShadow.WithAlpha(0.6f)));
    b.Fill(star, Paint::Linear({0, 36}, kCoinStarLight, {0, 92}, kCoinStarDark));
    b.Fill(Shape::Ellipse(c - Vector2{16, 26}, {22, 10}), Paint::Solid(Color::white().WithAlpha(0.22f)));
    b.Stroke(Shape::Circle(c, 56), 2.5f, Paint::Solid(kCoinRim));
}

Shape HeartShape(Vector2 c, float k) {
    std::vector<Vector2> pts;
    for (int i = 0; i < 96; ++i) {
        const float a = 2.0f * vt::Mathf::PI * static_cast<float>(i) / 96.0f;
        const float s = std::sin(a);
        const float x = 16 * s * s * s;
        const float y = 13 * std::cos(a) - 5 * std::cos(2 * a) - 2 * std::cos(3 * a) - std::cos(4 * a);
        pts.push_back({c.x + x * k, c.y - y * k});
    }
    return Shape::Polygon(std::move(pts));
}

void PaintHeart(Bitmap& b) {
    using namespace palette;
    const Vector2 c = art::Centre(b) + Vector2{0, 2};
    const Shape heart = HeartShape(c, 3.4f);
    b.Shadow(heart, {0, 4}, 5, kShadow);
    b.Fill(heart, Paint::Linear({0, 14}, kHeartLight, {0, 116}, kHeartDark));
    b.Fill(Shape::Ellipse(c + Vector2{-22, -22}, {13, 8}), Paint::Solid(Color::white().WithAlpha(0.35f)));
    b.Stroke(heart, 2.5f, Paint::Solid(kHeartEdge));
}

// The cards and pill buttons every screen uses (nine-sliced so they stretch to any size), the stars,
// coin and heart of the end screens and the HUD, and the sky behind the level.
std::vector<vt::SpriteRecipe> ScreenArt() {
    auto button = [](const char* name, const Tone& tone) {
        return art::Sliced(art::Recipe(name, {192, 96},
                                       [tone](Bitmap& b) {
                                           PaintButton(b, tone, {192, 96});
                                       }),
                           40, 40, 40, 36);
    };
    return {art::Sliced(art::Recipe("Panel", {160, 160}, PaintPanel), 44, 46, 44, 44),
            button("ButtonBlue", palette::kButtonBlue), button("ButtonGreen", palette::kButtonGreen),
            button("ButtonRed", palette::kButtonRed),
            // A level that is still locked.
            button("ButtonGrey", palette::kButtonGrey), button("ButtonNavy", palette::kButtonNavy),
            art::Recipe("Star", {128, 128}, PaintStar), art::Recipe("Coin", {128, 128}, PaintCoin),
            art::Recipe("Heart", {128, 128}, PaintHeart), art::Recipe("Sky", {16, 256}, PaintSky)};
}

// A glossy round button face with a darker lip underneath, like the game's pill buttons.
void PaintRoundButton(Bitmap& b, const Tone& t) {
    const Vector2 c{48, 46};
    b.Shadow(Shape::Circle(c + Vector2{0, 5}, 38), {0, 3}, 5, kShadow);
    b.Fill(Shape::Circle(c + Vector2{0, 5}, 38), Paint::Solid(t.dark));
    b.Fill(Shape::Circle(c, 38), Paint::Linear({0, 8}, t.light, {0, 84}, t.base));
    b.Fill(Shape::Ellipse(c - Vector2{0, 18}, {24, 13}),
           Paint::Linear({0, 16}, Color::white().WithAlpha(0.14f), {0, 42}, Color::white().WithAlpha(0.02f)));
    b.Stroke(Shape::Circle(c, 38), 1.5f, Paint::Solid(t.dark.WithAlpha(0.4f)));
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
void AddSettingsArt(std::vector<vt::SpriteRecipe>& out) {
    out.push_back(
        Recipe("RoundButtonGreen", {96, 96}, [](Bitmap& b) { PaintRoundButton(b, palette::kButtonGreen); }));
    out.push_back(
        Recipe("RoundButtonRed", {96, 96}, [](Bitmap& b) { PaintRoundButton(b, palette::kButtonRed); }));
    out.push_back(
        Recipe("RoundButtonBlue", {96, 96}, [](Bitmap& b) { PaintRoundButton(b, palette::kButtonBlue); }));
    out.push_back(Recipe("RoundButtonOrange", {96, 96},
                         [](Bitmap& b) { PaintRoundButton(b, palette::kButtonOrange); }));
    out.push_back(Recipe(
        "SliderTrack", {64, 32},
        [](Bitmap& b) { PaintBar(b, palette::kTrackTop, palette::kTrackBottom, true); }, 15));
    out.push_back(Recipe(
        "SliderFill", {64, 32},
        [](Bitmap& b) { PaintBar(b, palette::kFillTop, palette::kFillBottom, false); }, 15));
    out.push_back(Recipe("SliderKnob", {64, 64}, [](Bitmap& b) {
        const Vector2 c{32, 30};
        b.Shadow(Shape::Circle(c, 24), {0, 3}, 4, kShadow);
        b.Fill(Shape::Circle(c, 24), Paint::Linear({0, 6}, Color::white(), {0, 54}, palette::kKnobBottom));
        b.Stroke(Shape::Circle(c, 24), 2.0f, Paint::Solid(palette::kGreen.dark));
        b.Fill(Shape::Circle(c, 8), Paint::Solid(palette::kGreen.base));
    }));
    out.push_back(Recipe("IconMusic", {64, 64}, [](Bitmap& b) {
        // Two beamed notes.
        Shape notes = Shape::Ellipse({19, 48}, {9, 7})
                          .Union(Shape::Ellipse({45, 42}, {9, 7}))
                          .Union(Shape::RoundedRect({24, 14, 5, 34}, 2))
                          .Union(Shape::RoundedRect({50, 8, 5, 34}, 2))
                          .Union(Shape::Polygon({{24, 14}, {55, 6}, {55, 16}, {24, 24}}));
        b.Fill(notes, Paint::Solid(Color::white()));
    }));
    out.push_back(Recipe("IconSound", {64, 64}, [](Bitmap& b) {
        // A speaker and two sound waves.
        Shape speaker = Shape::Polygon({{6, 24}, {18, 24}, {32, 10}, {32, 54}, {18, 40}, {6, 40}}).Grow(1.5f);
        b.Fill(speaker, Paint::Solid(Color::white()));
        b.Fill(Shape::Arc({32, 32}, 11, 4.5f, -45, 90), Paint::Solid(Color::white()));
        b.Fill(Shape::Arc({32, 32}, 22, 4.5f, -50, 100), Paint::Solid(Color::white()));
    }));
    out.push_back(Recipe("IconHome", {64, 64}, [](Bitmap& b) {
        Shape roof = Shape::Polygon({{32, 6}, {60, 32}, {4, 32}}).Grow(1.5f);
        Shape walls = Shape::RoundedRect({12, 28, 40, 30}, 3);
        Shape door = Shape::RoundedRect({26, 40, 12, 20}, 2);
        b.Fill(roof.Union(walls).Subtract(door), Paint::Solid(Color::white()));
    }));
    out.push_back(Recipe("IconBack", {64, 64}, [](Bitmap& b) {
        // A left-pointing arrow with round ends.
        Shape arrow = Shape::Capsule({14, 32}, {52, 32}, 5)
                          .Union(Shape::Capsule({14, 32}, {30, 16}, 5))
                          .Union(Shape::Capsule({14, 32}, {30, 48}, 5));
        b.Fill(arrow, Paint::Solid(Color::white()));
    }));
}

// A wrapped present for the free power-up, the play badge that marks a button as one that plays a
// video, and a soft round glow to tint.
void AddEndScreenArt(std::vector<vt::SpriteRecipe>& out) {
    using vt::Paint;
    using vt::Shape;
    vt::SpriteRecipe gift;
    gift.name = "Gift";
    gift.paint = [](vt::Bitmap& b) {
        const vt::Rect box{20, 54, 88, 64}, lid{12, 36, 104, 24};
        b.Shadow(Shape::RoundedRect(box, 8), {0, 4}, 5, kShadow);
        b.Fill(Shape::RoundedRect(box, 8),
               Paint::Linear({0, 54}, palette::kRed.base, {0, 118}, palette::kDeepRed));
        b.Fill(Shape::RoundedRect(lid, 7),
               Paint::Linear({0, 36}, palette::kRed.light, {0, 60}, palette::kGiftLid));
        const Paint ribbon = Paint::Linear({0, 30}, palette::kStarLight, {0, 118}, palette::kStarDark);
        b.Fill(Shape::RoundedRect({56, 36, 16, 82}, 2), ribbon);
        // The bow on top: two loops and a knot.
        b.Fill(Shape::Ellipse({48, 26}, {17, 10}).Subtract(Shape::Ellipse({49, 26}, {8, 4})), ribbon);
        b.Fill(Shape::Ellipse({80, 26}, {17, 10}).Subtract(Shape::Ellipse({79, 26}, {8, 4})), ribbon);
        b.Fill(Shape::Circle({64, 30}, 8), Paint::Solid(palette::kAmber));
        b.Fill(Shape::RoundedRect({26, 40, 36, 6}, 3), Paint::Solid(vt::Color::white().WithAlpha(0.25f)));
    };
    out.push_back(gift);
    vt::SpriteRecipe play;
    play.name = "PlayBadge";
    play.size = {64, 64};
    play.paint = [](vt::Bitmap& b) {
        b.Fill(Shape::Circle({32, 32}, 28), Paint::Solid(vt::Color::white()));
        b.Fill(Shape::Polygon({{25, 19}, {46, 32}, {25, 45}}), Paint::Solid(palette::kGreen.dark));
    };
    out.push_back(play);
    vt::SpriteRecipe glow;
    glow.name = "Glow";
    glow.paint = [](vt::Bitmap& b) {
        b.Fill(Shape::Circle({64, 64}, 63),
               Paint::Radial({64, 64}, 63, vt::Color::white(), vt::Color::white().WithAlpha(0.0f)));
    };
    out.push_back(glow);
}

const vt::Paint kWhite = vt::Paint::Solid(vt::Color::white());
const vt::Color kGlyphShadow = palette::kNight.WithAlpha(0.25f);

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

// A stopwatch: the dial as a ring, the crown on top, and the hand at a quarter to.
vt::Shape Stopwatch() {
    const vt::Vector2 c{32, 36};
    vt::Shape dial = vt::Shape::Ring(c, 21, 6);
    vt::Shape crown =
        vt::Shape::RoundedRect({26, 5, 12, 7}, 2).Union(vt::Shape::Capsule({32, 10}, {32, 15}, 3));
    vt::Shape hands = vt::Shape::Capsule(c, {32, 23}, 3).Union(vt::Shape::Capsule(c, {22, 36}, 3));
    return dial.Union(crown).Union(hands);
}

// A map pin with sideways arrows under it: move the bow to another spot.
vt::Shape BowSpotPin() {
    vt::Shape pin = vt::Shape::Circle({32, 22}, 14)
                        .Union(vt::Shape::Polygon({{20, 29}, {44, 29}, {32, 46}}))
                        .Subtract(vt::Shape::Circle({32, 22}, 6));
    vt::Shape arrows = vt::Shape::Capsule({10, 54}, {54, 54}, 3)
                           .Union(vt::Shape::Capsule({10, 54}, {17, 47}, 3))
                           .Union(vt::Shape::Capsule({10, 54}, {17, 61}, 3))
                           .Union(vt::Shape::Capsule({54, 54}, {47, 47}, 3))
                           .Union(vt::Shape::Capsule({54, 54}, {47, 61}, 3));
    return pin.Union(arrows);
}

vt::SpriteRecipe GlyphRecipe(const char* name, const std::function<vt::Shape()>& shape) {
    vt::SpriteRecipe r;
    r.name = name;
    r.size = {64, 64};
    r.paint = [shape](vt::Bitmap& b) { Glyph(b, shape()); };
    return r;
}

// The HUD glyphs, white with a faint shadow so they read on any button colour.
void AddHudArt(std::vector<vt::SpriteRecipe>& out) {
    out.push_back(GlyphRecipe("IconGear", Gear));
    out.push_back(GlyphRecipe("IconRestart", Restart));
    out.push_back(GlyphRecipe("IconSplitShot", SplitShot));
    out.push_back(GlyphRecipe("IconSkins", DrawnBow));
    out.push_back(GlyphRecipe("IconClock", Stopwatch));
    out.push_back(GlyphRecipe("IconBowSpot", BowSpotPin));
    // The timer's bar: a light grey pill (tinted where it is used) with a white gloss along its top and a
    // faint shade along its bottom.
    vt::SpriteRecipe bar;
    bar.name = "TimerBar";
    bar.size = kTimerBarSize;
    bar.paint = [](vt::Bitmap& b) {
        const vt::Vector2 s = kTimerBarSize;
        b.Fill(vt::Shape::RoundedRect({0, 0, s.x, s.y}, s.y / 2), vt::Paint::Solid({0.86f, 0.86f, 0.86f, 1}));
        b.Fill(vt::Shape::RoundedRect({s.y / 3, 2, s.x - s.y * 2 / 3, s.y * 0.3f}, s.y * 0.15f),
               vt::Paint::Solid(vt::Color::white().WithAlpha(0.8f)));
        b.Fill(vt::Shape::RoundedRect({2, s.y * 0.62f, s.x - 4, s.y * 0.3f}, s.y * 0.15f),
               vt::Paint::Solid(palette::kNight.WithAlpha(0.10f)));
    };
    out.push_back(bar);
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
    out.push_back(ghost);
}

}  // namespace

void RegisterUiArt() {
    std::vector<vt::SpriteRecipe> recipes = ScreenArt();
    AddHudArt(recipes);
    AddSettingsArt(recipes);
    AddEndScreenArt(recipes);
    art::Register(recipes);
}

}  // namespace vantrel
