/*
 * Paints the bow skins and the marks of the skin screens in code and hands them on as sprite
 * recipes. RegisterSkinArt walks the colour table, giving each skin a menu icon and all but the
 * first a bow of its own, then adds the shared marks. The painters draw back to front, so later
 * fills cover earlier ones, and their coordinates are pixels that suit only the size named in
 * their recipe. Another skin takes one more row in the table and no new painter.
 */
#include "items/skin_art.h"

#include <cmath>
#include <string>

#include "art/art.h"
#include "art/palette.h"
#include "bow/bow_art.h"
#include "platform/render/sprites.h"

namespace vantrel {
namespace {

using palette::kGold;
using palette::kShadow;
using vt::Bitmap;
using vt::Color;
using vt::Paint;
using vt::Shape;
using vt::Vector2;

constexpr Color Hex(uint32_t v) { return Color::Hex(v); }
constexpr Color kWhite = Color::white();

struct Skin {
    // Becomes the end of the sprite names, so "Frost" gives "Bow_Frost" and "BowIcon_Frost";
    // content refers to these, so a rename here must be made there too.
    const char* name;
    BowLook look;
};

// The braces fill BowLook by position, so the arguments must keep its order: two swapped colours
// would still compile and show up only in the picture.
constexpr BowLook Look(Color limbLight, Color limbDark, Color highlight, Color gripLight, Color gripDark,
                       Color stitch, Color tipLight, Color tipDark) {
    return {limbLight, limbDark, highlight, gripLight, gripDark, stitch, tipLight, tipDark};
}
// Changes its own copy of the look, so the one passed in stays plain. In PaintIcon the flag turns
// on the gold line, the larger tips and the gem, and the gem colours are read only when it is set.
constexpr BowLook Gilded(BowLook look, Color gemLight, Color gemDark) {
    look.gilded = true;
    look.gemLight = gemLight;
    look.gemDark = gemDark;
    return look;
}

// Each skin's colours; the first is the wooden bow every player starts with.
const Skin kSkins[] = {
    {"Oak", kWoodenBow},
    {"Forest", Look(Hex(0x8BD274), Hex(0x2F7A3A), Hex(0xDDF7CC), Hex(0x8A6440), Hex(0x4E3822), Hex(0xE9D8B8),
                    Hex(0x3E5A2A), Hex(0x1F3316))},
    {"Crimson", Look(Hex(0xF26B61), Hex(0x9E2320), Hex(0xFFC9C2), Hex(0x34343F), Hex(0x15151C), Hex(0xE8E8F0),
                     Hex(0x3A1A1A), Hex(0x1A0A0A))},
    {"Frost", Look(Hex(0xCDEBFF), Hex(0x4A9BD6), kWhite, Hex(0xF2F6FA), Hex(0xAFBFD2), Hex(0x4A9BD6),
                   Hex(0x6FB6E8), Hex(0x2D6FA3))},
    {"Twilight", Look(Hex(0x9A7BE0), Hex(0x43297F), Hex(0xDCCEFF), Hex(0x2E2746), Hex(0x15111F),
                      Hex(0xB9A6F0), Hex(0x2A1F45), Hex(0x120C22))},
    {"Royal", Gilded(Look(palette::kStarLight, Hex(0xC98510), Hex(0xFFF6D0), Hex(0xC02A34), Hex(0x6E1218),
                          palette::kYellow.light, Hex(0xFFF0A0), Hex(0xB8860B)),
                     Hex(0x7FE3FF), Hex(0x1C6FB8))},
    {"Ember", Gilded(Look(Hex(0xFFB347), Hex(0xC62E1A), Hex(0xFFE8A0), Hex(0x2B1B14), Hex(0x120A06),
                          palette::kFlame, Hex(0xFFD36B), Hex(0xC2410C)),
                     Hex(0xFF6A5A), Hex(0x9E1020))},
};

// The menu icon: the bow turned to point up and right, strung, with an arrow nocked.
void PaintIcon(Bitmap& b, const BowLook& k) {
    using namespace palette;
    const float s = std::sqrt(0.5f);
    const Vector2 d{s, -s};  // forward: up and right (y runs down)
    const Vector2 n{s, s};   // across the bow
    const float R = 140;
    const float half = 29;
    const Vector2 chord = Vector2{80, 80} + d * 4.0f;                         // the string's middle
    // The centre lies behind the string by 140 * cos(29) = 122.4, off the canvas at about (-3.8,
    // 163.8). The grip then stands 17.6 in front of the string, and the tips lie 140 * sin(29) =
    // 67.9 to either side of its middle.
    const Vector2 c = chord - d * (R * std::cos(half * vt::Mathf::Deg2Rad));  // the limb's circle
    const Vector2 grip = c + d * R;
    const Vector2 tipA = chord + n * (R * std::sin(half * vt::Mathf::Deg2Rad));
    const Vector2 tipB = chord - n * (R * std::sin(half * vt::Mathf::Deg2Rad));
    auto at = [&](float along, float across) { return chord + d * along + n * across; };

    // 45 degrees is the direction of d, so the limb runs from 16 to 74; the second, thicker arc,
    // from 33 to 57, strengthens the middle around the grip.
    Shape limb = Shape::Arc(c, R, 10, 45 - half, 2 * half).Union(Shape::Arc(c, R - 2, 15, 45 - 12, 24));
    Shape string = Shape::Capsule(tipA, tipB, 1.4f);
    b.Shadow(limb.Union(string), {2, 4}, 5, kShadow);
    b.Fill(string, Paint::Solid(kString));
    b.Fill(limb, Paint::Linear(grip - d * 14.0f, k.limbLight, grip + d * 9.0f, k.limbDark));
    // Follows the front edge and stops 3 degrees short of each limb end, from 19 to 71; the gold
    // line of a gilded bow mirrors it on the string side.
    b.Fill(Shape::Arc(c, R + 3.5f, 1.8f, 45 - half + 3, 2 * half - 6),
           Paint::Solid(k.highlight.WithAlpha(0.6f)));
    if (k.gilded) b.Fill(Shape::Arc(c, R - 3.5f, 1.5f, 45 - half + 4, 2 * half - 8), Paint::Solid(kGold));
    for (Vector2 tip : {tipA, tipB}) {
        const float size = k.gilded ? 8.0f : 6.5f;
        b.Fill(Shape::Circle(tip, size),
               Paint::Radial(tip - Vector2{1.5f, 1.5f}, size + 0.5f, k.tipLight, k.tipDark));
    }
    b.Fill(Shape::Capsule(grip - n * 17.0f, grip + n * 17.0f, 8),
           Paint::Linear(grip - d * 8.0f, k.gripLight, grip + d * 8.0f, k.gripDark));
    for (float t : {-10.0f, -3.5f, 3.5f, 10.0f})
        b.Fill(Shape::Capsule(grip + n * t - d * 5.0f, grip + n * (t - 1.5f) + d * 5.0f, 1.1f),
               Paint::Solid(k.stitch.WithAlpha(0.75f)));

    // The arrow: fletching at the string, the shaft across the grip, the head past it.
    b.Fill(Shape::Capsule(at(-44, 0), at(34, 0), 2.6f),
           Paint::Linear(at(0, -2.6f), kShaftLight, at(0, 2.6f), kShaftDark));
    Shape head = Shape::Polygon({at(30, -8), at(50, 0), at(30, 8), at(34, 0)});
    b.Fill(head, Paint::Linear(at(0, -8), kSteelLight, at(0, 8), kSteelDark));
    b.Stroke(head, 1.0f, Paint::Solid(kSteelEdge));
    b.Fill(Shape::Polygon({at(-50, -9), at(-36, -9), at(-26, -1), at(-40, -1)}), Paint::Solid(kRed.base));
    b.Fill(Shape::Polygon({at(-50, 9), at(-36, 9), at(-26, 1), at(-40, 1)}), Paint::Solid(kRed.dark));

    // Comes last because the arrow's shaft crosses the grip: painted earlier, the gem would lie
    // under it.
    if (k.gilded) {
        b.Fill(Shape::Circle(grip, 7.5f), Paint::Solid(kGold));
        b.Fill(Shape::Circle(grip, 5.5f),
               Paint::Radial(grip - Vector2{1.5f, 1.5f}, 6, k.gemLight, k.gemDark));
        b.Fill(Shape::Circle(grip - Vector2{1.8f, 1.8f}, 1.4f), Paint::Solid(kWhite.WithAlpha(0.8f)));
    }
}

void PaintLock(Bitmap& b) {
    using namespace palette;
    // Cutting away what is below y 40 leaves the top half of the ring. The legs carry on from its
    // ends, at x 48 - 16 = 32 and 48 + 16 = 64, and the body, painted later from y 46, hides their
    // feet.
    Shape shackle = Shape::Ring({48, 40}, 16, 7).Subtract(Shape::RoundedRect({20, 40, 56, 40}, 0));
    shackle = shackle.Union(Shape::Capsule({32, 40}, {32, 52}, 3.5f))
                  .Union(Shape::Capsule({64, 40}, {64, 52}, 3.5f));
    Shape body = Shape::RoundedRect({20, 46, 56, 40}, 10);
    b.Shadow(body.Union(shackle), {0, 3}, 4, kShadow);
    b.Fill(shackle, Paint::Linear({0, 20}, kShackleLight, {0, 52}, kShackleDark));
    b.Fill(body, Paint::Linear({0, 46}, kCoinLight, {0, 86}, kAmber));
    b.Fill(Shape::RoundedRect({26, 50, 44, 10}, 5), Paint::Solid(kWhite.WithAlpha(0.25f)));
    b.Stroke(body, 2.0f, Paint::Solid(kCoinGroove));
    b.Fill(Shape::Circle({48, 64}, 5.5f).Union(Shape::Capsule({48, 64}, {48, 76}, 2.6f)),
           Paint::Solid(kKeyhole));
}

void PaintCheck(Bitmap& b) {
    Shape disc = Shape::Circle({32, 32}, 26);
    b.Shadow(disc, {0, 2}, 3, kShadow);
    b.Fill(disc, Paint::Linear({0, 6}, palette::kGreen.light, {0, 58}, palette::kGreen.dark));
    b.Stroke(disc, 3.0f, Paint::Solid(kWhite));
    // Both strokes share the point (28.5, 41.5), so their round ends form one smooth corner.
    b.Fill(
        Shape::Capsule({20, 33}, {28.5f, 41.5f}, 3.6f).Union(Shape::Capsule({28.5f, 41.5f}, {44, 24}, 3.6f)),
        Paint::Solid(kWhite));
}

void PaintVideoMark(Bitmap& b) {
    Shape body = Shape::RoundedRect({4, 10, 38, 28}, 7);
    Shape lens = Shape::Polygon({{40, 24}, {58, 12}, {58, 36}}).Grow(1.5f);
    b.Fill(body.Union(lens), Paint::Solid(kWhite));
    b.Fill(Shape::Polygon({{17, 16}, {31, 24}, {17, 32}}).Grow(1.0f), Paint::Solid(palette::kGreen.dark));
}

// A magnifying glass: the mark of the preview button.
void PaintPreviewMark(Bitmap& b) {
    Shape glass = Shape::Ring({26, 26}, 15, 6).Union(Shape::Capsule({37, 37}, {52, 52}, 5));
    b.Shadow(glass, {0, 2}, 3, kShadow);
    // Radius 12 is the ring's inner edge (15 less half its width of 6), so the faint pane fills
    // the hole exactly.
    b.Fill(Shape::Circle({26, 26}, 12), Paint::Solid(kWhite.WithAlpha(0.35f)));
    b.Fill(glass, Paint::Solid(kWhite));
}

// Light rays behind an offered skin, tinted by the image that shows them.
void PaintRays(Bitmap& b) {
    const Vector2 c{128, 128};
    const int rays = 12;
    for (int i = 0; i < rays; ++i) {
        const float a = 2.0f * vt::Mathf::PI * static_cast<float>(i) / rays;
        // Half a ray's width in radians: a ray covers 0.26, about 15 degrees, of the 30 between
        // neighbours, so rays and gaps are about equal.
        const float w = 0.13f;
        Vector2 p0 = c + Vector2{std::cos(a - w), std::sin(a - w)} * 124.0f;
        Vector2 p1 = c + Vector2{std::cos(a + w), std::sin(a + w)} * 124.0f;
        // The fade is complete at 120, before the ray's straight outer edge at about 123, so no
        // hard end shows.
        b.Fill(Shape::Polygon({c, p0, p1}),
               Paint::Radial(c, 120, kWhite.WithAlpha(0.85f), kWhite.WithAlpha(0.0f)));
    }
    b.Fill(Shape::Circle(c, 70), Paint::Radial(c, 70, kWhite.WithAlpha(0.7f), kWhite.WithAlpha(0.0f)));
}

// A rounded outline that nine-slices to any box: the selected mark and the premium outline.
void PaintFrame(Bitmap& b) { b.Stroke(Shape::RoundedRect({5, 5, 86, 86}, 20), 5.0f, Paint::Solid(kWhite)); }

}  // namespace

void RegisterSkinArt() {
    std::vector<vt::SpriteRecipe> recipes;
    for (const Skin& skin : kSkins) {
        // The starting bow is the bow folder's "Bow"; the others are painted in its shape.
        if (std::string(skin.name) != "Oak") {
            // The look is captured by value, so the painter does not depend on the loop variable
            // when it runs.
            vt::SpriteRecipe bow = art::Recipe(std::string("Bow_") + skin.name, {112, 256},
                                               [look = skin.look](Bitmap& b) { PaintBow(b, look); });
            // The pivot is a fraction of the sprite's size, here pixel 87 of 112 across; a new
            // width needs a new divisor.
            bow.pivot = {87.0f / 112.0f, 0.5f};
            recipes.push_back(std::move(bow));
        }
        recipes.push_back(art::Recipe(std::string("BowIcon_") + skin.name, {160, 160},
                                      [look = skin.look](Bitmap& b) { PaintIcon(b, look); }));
    }
    recipes.push_back(art::Recipe("Lock", {96, 96}, PaintLock));
    recipes.push_back(art::Recipe("Check", {64, 64}, PaintCheck));
    recipes.push_back(art::Recipe("VideoMark", {64, 48}, PaintVideoMark));
    recipes.push_back(art::Recipe("PreviewMark", {60, 60}, PaintPreviewMark));
    recipes.push_back(art::Recipe("SkinRays", {256, 256}, PaintRays));
    // The outline's corners end 5 + 20 = 25 pixels in, so a border of 30 keeps them whole and only
    // the straight sides stretch.
    recipes.push_back(art::Sliced(art::Recipe("SelectFrame", {96, 96}, PaintFrame), 30));
    art::Register(recipes);
}

}  // namespace vantrel
