#include "items/skin_art.h"

#include <cmath>
#include <string>

#include "platform/render/raster.h"
#include "platform/render/sprites.h"

namespace vantrel {
namespace {

using vt::Bitmap;
using vt::Color;
using vt::Paint;
using vt::Shape;
using vt::Vector2;

Color Hex(uint32_t v) { return Color::Hex(v); }
const Color kShadow = Color(0.05f, 0.08f, 0.16f, 0.30f);
const Color kWhite = Color::white();

// The colours of one skin; gilded skins add a gold inlay, gold tips and a gem on the grip.
struct BowLook {
    const char* name;
    uint32_t limbLight, limbDark, highlight, gripLight, gripDark, stitch, tipLight, tipDark;
    bool gilded = false;
    uint32_t gemLight = 0, gemDark = 0;
};

const BowLook kLooks[] = {
    {"Oak", 0xD29A5C, 0x8A5427, 0xFFE2B8, 0x5B6B8C, 0x39445E, 0xC9D3E6, 0x6B4A33, 0x3B2618},
    {"Forest", 0x8BD274, 0x2F7A3A, 0xDDF7CC, 0x8A6440, 0x4E3822, 0xE9D8B8, 0x3E5A2A, 0x1F3316},
    {"Crimson", 0xF26B61, 0x9E2320, 0xFFC9C2, 0x34343F, 0x15151C, 0xE8E8F0, 0x3A1A1A, 0x1A0A0A},
    {"Frost", 0xCDEBFF, 0x4A9BD6, 0xFFFFFF, 0xF2F6FA, 0xAFBFD2, 0x4A9BD6, 0x6FB6E8, 0x2D6FA3},
    {"Twilight", 0x9A7BE0, 0x43297F, 0xDCCEFF, 0x2E2746, 0x15111F, 0xB9A6F0, 0x2A1F45, 0x120C22},
    {"Royal", 0xFFE27A, 0xC98510, 0xFFF6D0, 0xC02A34, 0x6E1218, 0xFFD75E, 0xFFF0A0, 0xB8860B, true, 0x7FE3FF,
     0x1C6FB8},
    {"Ember", 0xFFB347, 0xC62E1A, 0xFFE8A0, 0x2B1B14, 0x120A06, 0xFF8A3D, 0xFFD36B, 0xC2410C, true, 0xFF6A5A,
     0x9E1020},
};

const Color kGold = Hex(0xFFD24D);

// The bow upright and facing right, its pivot at the grip: the same shape as the starting bow, so every
// skin's string meets its tips.
void PaintBow(Bitmap& b, const BowLook& k) {
    const Vector2 c{-150, 128};
    const float r = 236;
    Shape limb = Shape::Arc(c, r, 9, -29, 58).Union(Shape::Arc(c, r - 1.5f, 14, -12, 24));
    b.Shadow(limb, {2, 3}, 4, kShadow);
    b.Fill(limb, Paint::Linear({70, 0}, Hex(k.limbLight), {96, 0}, Hex(k.limbDark)));
    b.Fill(Shape::Arc(c, r + 2.5f, 1.6f, -26, 52), Paint::Solid(Hex(k.highlight).WithAlpha(0.55f)));
    if (k.gilded) b.Fill(Shape::Arc(c, r - 3.0f, 1.3f, -25, 50), Paint::Solid(kGold));
    for (float a : {-29.0f, 29.0f}) {
        const float rad = a * vt::Mathf::Deg2Rad;
        Vector2 tip{c.x + std::cos(rad) * r, c.y - std::sin(rad) * r};
        const float size = k.gilded ? 7.0f : 5.5f;
        b.Fill(Shape::Circle(tip, size),
               Paint::Radial(tip - Vector2{1.5f, 1.5f}, size + 0.5f, Hex(k.tipLight), Hex(k.tipDark)));
    }
    vt::Rect grip{77, 104, 20, 48};
    b.Fill(Shape::RoundedRect(grip, 7),
           Paint::Linear({grip.x, 0}, Hex(k.gripLight), {grip.x + grip.width, 0}, Hex(k.gripDark)));
    for (float y : {114.0f, 124.0f, 134.0f, 144.0f})
        b.Fill(Shape::Capsule({81, y}, {93, y - 3}, 1.1f), Paint::Solid(Hex(k.stitch).WithAlpha(0.75f)));
    if (k.gilded) {
        const Vector2 gem{87, 128};
        b.Fill(Shape::Circle(gem, 7.5f), Paint::Solid(kGold));
        b.Fill(Shape::Circle(gem, 5.5f),
               Paint::Radial(gem - Vector2{1.5f, 1.5f}, 6, Hex(k.gemLight), Hex(k.gemDark)));
        b.Fill(Shape::Circle(gem - Vector2{1.8f, 1.8f}, 1.4f), Paint::Solid(kWhite.WithAlpha(0.8f)));
    }
}

// The menu icon: the bow turned to point up and right, strung, with an arrow nocked.
void PaintIcon(Bitmap& b, const BowLook& k) {
    const float s = std::sqrt(0.5f);
    const Vector2 d{s, -s};  // forward: up and right (y runs down)
    const Vector2 n{s, s};   // across the bow
    const float R = 140;
    const float half = 29;
    const Vector2 chord = Vector2{80, 80} + d * 4.0f;                         // the string's middle
    const Vector2 c = chord - d * (R * std::cos(half * vt::Mathf::Deg2Rad));  // the limb's circle
    const Vector2 grip = c + d * R;
    const Vector2 tipA = chord + n * (R * std::sin(half * vt::Mathf::Deg2Rad));
    const Vector2 tipB = chord - n * (R * std::sin(half * vt::Mathf::Deg2Rad));
    auto at = [&](float along, float across) { return chord + d * along + n * across; };

    Shape limb = Shape::Arc(c, R, 10, 45 - half, 2 * half).Union(Shape::Arc(c, R - 2, 15, 45 - 12, 24));
    Shape string = Shape::Capsule(tipA, tipB, 1.4f);
    b.Shadow(limb.Union(string), {2, 4}, 5, kShadow);
    b.Fill(string, Paint::Solid(Hex(0x6B5646)));
    b.Fill(limb, Paint::Linear(grip - d * 14.0f, Hex(k.limbLight), grip + d * 9.0f, Hex(k.limbDark)));
    b.Fill(Shape::Arc(c, R + 3.5f, 1.8f, 45 - half + 3, 2 * half - 6),
           Paint::Solid(Hex(k.highlight).WithAlpha(0.6f)));
    if (k.gilded) b.Fill(Shape::Arc(c, R - 3.5f, 1.5f, 45 - half + 4, 2 * half - 8), Paint::Solid(kGold));
    for (Vector2 tip : {tipA, tipB}) {
        const float size = k.gilded ? 8.0f : 6.5f;
        b.Fill(Shape::Circle(tip, size),
               Paint::Radial(tip - Vector2{1.5f, 1.5f}, size + 0.5f, Hex(k.tipLight), Hex(k.tipDark)));
    }
    b.Fill(Shape::Capsule(grip - n * 17.0f, grip + n * 17.0f, 8),
           Paint::Linear(grip - d * 8.0f, Hex(k.gripLight), grip + d * 8.0f, Hex(k.gripDark)));
    for (float t : {-10.0f, -3.5f, 3.5f, 10.0f})
        b.Fill(Shape::Capsule(grip + n * t - d * 5.0f, grip + n * (t - 1.5f) + d * 5.0f, 1.1f),
               Paint::Solid(Hex(k.stitch).WithAlpha(0.75f)));

    // The arrow: fletching at the string, the shaft across the grip, the head past it.
    b.Fill(Shape::Capsule(at(-44, 0), at(34, 0), 2.6f),
           Paint::Linear(at(0, -2.6f), Hex(0xD7A36A), at(0, 2.6f), Hex(0x95612F)));
    Shape head = Shape::Polygon({at(30, -8), at(50, 0), at(30, 8), at(34, 0)});
    b.Fill(head, Paint::Linear(at(0, -8), Hex(0xEEF2F7), at(0, 8), Hex(0x7D8899)));
    b.Stroke(head, 1.0f, Paint::Solid(Hex(0x5E6878)));
    b.Fill(Shape::Polygon({at(-50, -9), at(-36, -9), at(-26, -1), at(-40, -1)}), Paint::Solid(Hex(0xF0524A)));
    b.Fill(Shape::Polygon({at(-50, 9), at(-36, 9), at(-26, 1), at(-40, 1)}), Paint::Solid(Hex(0xC0352F)));

    if (k.gilded) {
        b.Fill(Shape::Circle(grip, 7.5f), Paint::Solid(kGold));
        b.Fill(Shape::Circle(grip, 5.5f),
               Paint::Radial(grip - Vector2{1.5f, 1.5f}, 6, Hex(k.gemLight), Hex(k.gemDark)));
        b.Fill(Shape::Circle(grip - Vector2{1.8f, 1.8f}, 1.4f), Paint::Solid(kWhite.WithAlpha(0.8f)));
    }
}

void PaintLock(Bitmap& b) {
    Shape shackle = Shape::Ring({48, 40}, 16, 7).Subtract(Shape::RoundedRect({20, 40, 56, 40}, 0));
    shackle = shackle.Union(Shape::Capsule({32, 40}, {32, 52}, 3.5f))
                  .Union(Shape::Capsule({64, 40}, {64, 52}, 3.5f));
    Shape body = Shape::RoundedRect({20, 46, 56, 40}, 10);
    b.Shadow(body.Union(shackle), {0, 3}, 4, kShadow);
    b.Fill(shackle, Paint::Linear({0, 20}, Hex(0xE9EEF3), {0, 52}, Hex(0x8A96A6)));
    b.Fill(body, Paint::Linear({0, 46}, Hex(0xFFDC5C), {0, 86}, Hex(0xE39A12)));
    b.Fill(Shape::RoundedRect({26, 50, 44, 10}, 5), Paint::Solid(kWhite.WithAlpha(0.25f)));
    b.Stroke(body, 2.0f, Paint::Solid(Hex(0xB97A0C)));
    b.Fill(Shape::Circle({48, 64}, 5.5f).Union(Shape::Capsule({48, 64}, {48, 76}, 2.6f)),
           Paint::Solid(Hex(0x7A5208)));
}

void PaintCheck(Bitmap& b) {
    Shape disc = Shape::Circle({32, 32}, 26);
    b.Shadow(disc, {0, 2}, 3, kShadow);
    b.Fill(disc, Paint::Linear({0, 6}, Hex(0x5EDB85), {0, 58}, Hex(0x22914A)));
    b.Stroke(disc, 3.0f, Paint::Solid(kWhite));
    b.Fill(
        Shape::Capsule({20, 33}, {28.5f, 41.5f}, 3.6f).Union(Shape::Capsule({28.5f, 41.5f}, {44, 24}, 3.6f)),
        Paint::Solid(kWhite));
}

void PaintVideoMark(Bitmap& b) {
    Shape body = Shape::RoundedRect({4, 10, 38, 28}, 7);
    Shape lens = Shape::Polygon({{40, 24}, {58, 12}, {58, 36}}).Grow(1.5f);
    b.Fill(body.Union(lens), Paint::Solid(kWhite));
    b.Fill(Shape::Polygon({{17, 16}, {31, 24}, {17, 32}}).Grow(1.0f), Paint::Solid(Hex(0x22914A)));
}

// Light rays behind an offered skin, tinted by the image that shows them.
void PaintRays(Bitmap& b) {
    const Vector2 c{128, 128};
    const int rays = 12;
    for (int i = 0; i < rays; ++i) {
        const float a = 2.0f * vt::Mathf::PI * static_cast<float>(i) / rays;
        const float w = 0.13f;
        Vector2 p0 = c + Vector2{std::cos(a - w), std::sin(a - w)} * 124.0f;
        Vector2 p1 = c + Vector2{std::cos(a + w), std::sin(a + w)} * 124.0f;
        b.Fill(Shape::Polygon({c, p0, p1}),
               Paint::Radial(c, 120, kWhite.WithAlpha(0.85f), kWhite.WithAlpha(0.0f)));
    }
    b.Fill(Shape::Circle(c, 70), Paint::Radial(c, 70, kWhite.WithAlpha(0.7f), kWhite.WithAlpha(0.0f)));
}

// A rounded outline that nine-slices to any box: the selected mark and the premium outline.
void PaintFrame(Bitmap& b) { b.Stroke(Shape::RoundedRect({5, 5, 86, 86}, 20), 5.0f, Paint::Solid(kWhite)); }

vt::SpriteRecipe Recipe(std::string name, Vector2 size, std::function<void(Bitmap&)> paint) {
    vt::SpriteRecipe r;
    r.name = std::move(name);
    r.size = size;
    r.paint = std::move(paint);
    return r;
}

}  // namespace

void RegisterSkinArt() {
    if (vt::Sprites::Has("BowIcon_Oak")) return;
    for (const BowLook& look : kLooks) {
        // The starting bow is the starter set's "Bow"; the others are painted here in its shape.
        if (std::string(look.name) != "Oak") {
            vt::SpriteRecipe bow =
                Recipe(std::string("Bow_") + look.name, {112, 256}, [look](Bitmap& b) { PaintBow(b, look); });
            bow.pivot = {87.0f / 112.0f, 0.5f};
            vt::Sprites::Add(bow);
        }
        vt::Sprites::Add(Recipe(std::string("BowIcon_") + look.name, {160, 160},
                                [look](Bitmap& b) { PaintIcon(b, look); }));
    }
    vt::Sprites::Add(Recipe("Lock", {96, 96}, PaintLock));
    vt::Sprites::Add(Recipe("Check", {64, 64}, PaintCheck));
    vt::Sprites::Add(Recipe("VideoMark", {64, 48}, PaintVideoMark));
    vt::Sprites::Add(Recipe("SkinRays", {256, 256}, PaintRays));
    vt::SpriteRecipe frame = Recipe("SelectFrame", {96, 96}, PaintFrame);
    for (float& edge : frame.border) edge = 30;
    vt::Sprites::Add(frame);
}

}  // namespace vantrel
