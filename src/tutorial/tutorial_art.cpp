#include "tutorial/tutorial_art.h"

#include "art/art.h"
#include "art/palette.h"

namespace vantrel {
namespace {

using vt::Bitmap;
using vt::Color;
using vt::Paint;
using vt::Shape;
using vt::Vector2;

// A gloved hand pointing up with its index finger: white with an ink outline, so it reads over sky,
// grass, blocks and the dimmed screen alike.
void PaintHand(Bitmap& b) {
    using namespace palette;
    const Shape finger = Shape::Capsule({52, 16}, {52, 70}, 11);
    const Shape palm = Shape::RoundedRect({38, 58, 60, 56}, 18);
    const Shape thumb = Shape::Capsule({42, 88}, {26, 68}, 10);
    const Shape knuckles[] = {Shape::Capsule({68, 64}, {68, 74}, 10), Shape::Capsule({84, 68}, {84, 78}, 9),
                              Shape::Capsule({96, 76}, {96, 84}, 8)};
    const Shape cuff = Shape::RoundedRect({40, 108, 56, 16}, 5);
    for (const Shape* s : {&finger, &palm, &thumb}) b.Shadow(*s, {3, 4}, 4, kShadow);
    // The outline first, as a fatter copy of each part, then the glove over it.
    for (const Shape* s : {&finger, &thumb}) b.Stroke(*s, 6, Paint::Solid(kInk));
    b.Stroke(palm, 6, Paint::Solid(kInk));
    for (const Shape& k : knuckles) b.Stroke(k, 6, Paint::Solid(kInk));
    b.Stroke(cuff, 6, Paint::Solid(kInk));
    const Paint glove = Paint::Linear({0, 10}, kPaper, {0, 120}, kMist);
    b.Fill(palm, glove);
    for (const Shape& k : knuckles) b.Fill(k, glove);
    b.Fill(thumb, glove);
    b.Fill(finger, glove);
    b.Fill(cuff, Paint::Solid(kBlue.base));
    // Creases where the fingers fold.
    for (float x : {76.0f, 90.0f})
        b.Stroke(Shape::Capsule({x, 70}, {x, 80}, 0.5f), 2, Paint::Solid(kInkSoft));
}

// A bright ring with a soft halo: the spot to tap.
void PaintRing(Bitmap& b) {
    using namespace palette;
    const Vector2 c = art::Centre(b);
    b.Fill(Shape::Circle(c, 62), Paint::Radial(c, 62, kGlow.WithAlpha(0.0f), kGlow.WithAlpha(0.0f)));
    b.Fill(Shape::Ring(c, 58, 14), Paint::Radial(c, 64, kGlow.WithAlpha(0.55f), kGlow.WithAlpha(0.0f)));
    b.Fill(Shape::Ring(c, 50, 9), Paint::Solid(kGlow));
    b.Stroke(Shape::Ring(c, 50, 9), 2, Paint::Solid(kDeepYellow));
}

}  // namespace

void RegisterTutorialArt() {
    art::Register({art::Recipe("TutorialHand", {128, 128}, PaintHand),
                   art::Recipe("TutorialRing", {128, 128}, PaintRing)});
}

}  // namespace vantrel
