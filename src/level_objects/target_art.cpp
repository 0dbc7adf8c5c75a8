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

// Each colour also carries its own mark in the middle of the target, so targets are told apart by shape
// as well as by colour (colour-blind players, greyscale screens).
enum class Mark { Triangle, Square, Cross, Star };

struct TargetColour {
    const char* name;
    palette::Tone tone;
    Color rim;  // the halves' outer edge
    Mark mark;
};
constexpr TargetColour kColours[] = {{"Red", palette::kRed, palette::kDeepRed, Mark::Triangle},
                                     {"Blue", palette::kBlue, palette::kDeepBlue, Mark::Square},
                                     {"Green", palette::kGreen, palette::kDeepGreen, Mark::Cross},
                                     {"Yellow", palette::kYellow, palette::kDeepYellow, Mark::Star}};

// Ring edges from the outside in: colour, paper, colour, and a paper centre that holds the mark.
constexpr float kRings[] = {56, 47, 38, 28};

Shape MarkShape(Mark mark, Vector2 c) {
    switch (mark) {
        case Mark::Triangle:  // point up, rounded a little by growing it
            return Shape::Polygon({c + Vector2{0, -22}, c + Vector2{19, 11}, c + Vector2{-19, 11}})
                .Offset({0, 1})
                .Grow(2);
        case Mark::Square:
            return Shape::RoundedRect({c.x - 16, c.y - 16, 32, 32}, 3);
        case Mark::Cross:
            return Shape::RoundedRect({c.x - 19, c.y - 5.5f, 38, 11}, 2)
                .Union(Shape::RoundedRect({c.x - 5.5f, c.y - 19, 11, 38}, 2));
        case Mark::Star:
            return Shape::Star(c, 25, 11, 5);
    }
    return Shape::Circle(c, 0);
}

// The rings in the colour and paper white with a sheen from the top left, then the dark mark on the paper
// centre (after the sheen, so it stays crisp). Ink on paper and ink on every colour contrast at least 3:1.
void PaintFace(Bitmap& b, Vector2 c, const TargetColour& t) {
    for (int i = 0; i < 4; ++i)
        b.Fill(Shape::Circle(c, kRings[i]), Paint::Solid(i % 2 == 0 ? t.tone.base : palette::kPaper));
    b.Fill(Shape::Circle(c, 56), Paint::Radial(c - Vector2{22, 24}, 70, Color::white().WithAlpha(0.22f),
                                               Color::white().WithAlpha(0.0f)));
    const Shape mark = MarkShape(t.mark, c);
    b.Fill(mark, Paint::Linear(c - Vector2{0, 24}, palette::kInkMuted, c + Vector2{0, 24}, palette::kNight));
}

// A whole bullseye with its mark, a soft shadow and faint lines between the rings.
void PaintTarget(Bitmap& b, const TargetColour& t) {
    const Vector2 c = art::Centre(b);
    b.Shadow(Shape::Circle(c + Vector2{0, 3}, 56), {}, 5, palette::kShadow);
    PaintFace(b, c, t);
    for (float r : {kRings[1], kRings[2], kRings[3]})
        b.Stroke(Shape::Circle(c, r), 1.0f, Paint::Solid(t.tone.dark.WithAlpha(0.25f)));
    b.Stroke(Shape::Circle(c, 56), 2.5f, Paint::Solid(t.tone.dark));
}

// A half reaches this far past the centre line, so the two halves of a whole target overlap there and no
// light seam shows between them (the levels set them a hair apart), least of all across the dark mark.
constexpr float kHalfOverlap = 2;

// One half of a bullseye: the full target centred near the half's inner edge, so the bitmap keeps one side
// (and half of the mark, which splits with it when the target bursts).
void PaintHalf(Bitmap& b, const TargetColour& t, bool left) {
    const Vector2 c{left ? 64.0f : kHalfOverlap, 64.0f};
    b.Shadow(Shape::Circle(c + Vector2{0, 3}, 56), {}, 5, palette::kInk.WithAlpha(0.25f));
    PaintFace(b, c, t);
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
        recipes.push_back(
            art::Recipe(std::string("Target_") + t.name, {128, 128}, [t](Bitmap& b) { PaintTarget(b, t); }));
        for (bool left : {true, false}) {
            vt::SpriteRecipe r =
                art::Recipe(std::string("TargetHalf_") + t.name + (left ? "_L" : "_R"),
                            {64 + kHalfOverlap, 128}, [t, left](Bitmap& b) { PaintHalf(b, t, left); });
            // The pivot is the target's centre.
            r.pivot = {left ? 64 / (64 + kHalfOverlap) : kHalfOverlap / (64 + kHalfOverlap), 0.5f};
            recipes.push_back(std::move(r));
        }
    }
    recipes.push_back(art::Sliced(art::Recipe("Block", {128, 128}, PaintBlock), 30));
    art::Register(recipes);
}

}  // namespace vantrel
