#include "level_objects/target_art.h"

#include <string>

#include "art/art.h"
#include "art/palette.h"

namespace vantrel {
namespace {

using vt::Bitmap;
using vt::Color;
using vt::Paint;
using vt::Shape;
using vt::Vector2;

struct TargetColour {
    const char* name;
    palette::Tone tone;
    Color rim;  // the halves' outer edge
};
constexpr TargetColour kColours[] = {{"Red", palette::kRed, palette::kDeepRed},
                                     {"Blue", palette::kBlue, palette::kDeepBlue},
                                     {"Green", palette::kGreen, palette::kDeepGreen},
                                     {"Yellow", palette::kYellow, palette::kDeepYellow}};

// A whole bullseye: rings in the colour and paper white, a shaded centre and a sheen from the top left.
void PaintTarget(Bitmap& b, const palette::Tone& t) {
    const Vector2 c = art::Centre(b);
    b.Shadow(Shape::Circle(c + Vector2{0, 3}, 56), {}, 5, palette::kShadow);
    const float rings[] = {56, 44, 32, 20, 9};
    for (int i = 0; i < 5; ++i)
        b.Fill(Shape::Circle(c, rings[i]), Paint::Solid(i % 2 == 0 ? t.base : palette::kPaper));
    b.Fill(Shape::Circle(c, 9), Paint::Radial(c - Vector2{2, 2}, 10, t.light, t.dark));
    b.Fill(Shape::Circle(c, 56), Paint::Radial(c - Vector2{22, 24}, 70, Color::white().WithAlpha(0.22f),
                                               Color::white().WithAlpha(0.0f)));
    for (float r : {44.0f, 32.0f, 20.0f})
        b.Stroke(Shape::Circle(c, r), 1.0f, Paint::Solid(t.dark.WithAlpha(0.25f)));
    b.Stroke(Shape::Circle(c, 56), 2.5f, Paint::Solid(t.dark));
}

// One half of a bullseye: the full target centred on the half's inner edge, so the bitmap keeps one side.
void PaintHalf(Bitmap& b, const TargetColour& t, bool left) {
    const Vector2 c{left ? 64.0f : 0.0f, 64.0f};
    b.Shadow(Shape::Circle(c + Vector2{0, 3}, 56), {}, 5, palette::kInk.WithAlpha(0.25f));
    const float rings[] = {56, 44, 32, 20, 9};
    for (int i = 0; i < 5; ++i)
        b.Fill(Shape::Circle(c, rings[i]), Paint::Solid(i % 2 == 0 ? t.tone.base : palette::kPaper));
    b.Fill(Shape::Circle(c, 56), Paint::Radial(c - Vector2{22, 24}, 70, Color::white().WithAlpha(0.22f),
                                               Color::white().WithAlpha(0.0f)));
    b.Stroke(Shape::Circle(c, 56), 2.5f, Paint::Solid(t.rim));
}

// A slate block with a lip underneath and a bolt in each corner; nine-sliced to any size.
void PaintBlock(Bitmap& b) {
    using namespace palette;
    vt::Rect base{6, 6, 116, 116};
    vt::Rect face{6, 6, 116, 108};
    b.Shadow(Shape::RoundedRect(base, 14), {0, 4}, 5, kShadow);
    b.Fill(Shape::RoundedRect(base, 14), Paint::Solid(kSlateBase));
    b.Fill(Shape::RoundedRect(face, 14), Paint::Linear({0, 6}, kSlateLight, {0, 114}, kSlateDark));
    b.Stroke(Shape::RoundedRect({9, 9, 110, 102}, 11), 2.0f, Paint::Solid(Color::white().WithAlpha(0.16f)));
    for (Vector2 p : {Vector2{24, 24}, Vector2{104, 24}, Vector2{24, 96}, Vector2{104, 96}})
        b.Fill(Shape::Circle(p, 5), Paint::Radial(p - Vector2{1.5f, 1.5f}, 6, kBoltLight, kBoltDark));
}

}  // namespace

void RegisterLevelObjectArt() {
    std::vector<vt::SpriteRecipe> recipes;
    for (const TargetColour& t : kColours) {
        recipes.push_back(art::Recipe(std::string("Target_") + t.name, {128, 128},
                                      [tone = t.tone](Bitmap& b) { PaintTarget(b, tone); }));
        for (bool left : {true, false}) {
            vt::SpriteRecipe r = art::Recipe(std::string("TargetHalf_") + t.name + (left ? "_L" : "_R"),
                                             {64, 128}, [t, left](Bitmap& b) { PaintHalf(b, t, left); });
            r.pivot = {left ? 1.0f : 0.0f, 0.5f};
            recipes.push_back(std::move(r));
        }
    }
    recipes.push_back(art::Sliced(art::Recipe("Block", {128, 128}, PaintBlock), 30));
    art::Register(recipes);
}

}  // namespace vantrel
