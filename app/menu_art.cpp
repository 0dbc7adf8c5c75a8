#include "menu_art.h"

#include <cmath>
#include <vector>

#include "art/art.h"
#include "art/palette.h"
#include "platform/render/raster.h"
#include "platform/render/sprite_factory.h"

namespace vantrel {
namespace {

using vt::Bitmap;
using vt::Color;
using vt::Paint;
using vt::Shape;
using vt::Vector2;

const Color kGlyphShadow = palette::kNight.WithAlpha(0.25f);

void Glyph(Bitmap& b, const Shape& s) {
    b.Shadow(s, {0, 2}, 2, kGlyphShadow);
    b.Fill(s, Paint::Solid(Color::white()));
}

Shape Speaker() {
    return Shape::Polygon({{6, 24}, {18, 24}, {32, 10}, {32, 54}, {18, 40}, {6, 40}}).Grow(1.5f);
}

// The menu's backdrop: a deeper sky than the level's, with soft hills along the bottom. Stretched over
// the whole window, so it fits every window shape.
void PaintMenuSky(Bitmap& b) {
    b.Fill(Shape::RoundedRect({-2, -2, 260, 148}, 0),
           Paint::Linear({0, 0}, palette::kBlue.base, {0, 144}, palette::kSkyBottom));
    b.Fill(Shape::Ellipse({60, 150}, {110, 34}), Paint::Solid(palette::kGreen.light.WithAlpha(0.85f)));
    b.Fill(Shape::Ellipse({200, 154}, {120, 38}), Paint::Solid(palette::kGreen.base.WithAlpha(0.9f)));
}

}  // namespace

void RegisterMenuArt() {
    std::vector<vt::SpriteRecipe> recipes;
    recipes.push_back(art::Recipe("MenuSky", {256, 144}, PaintMenuSky));
    recipes.push_back(art::Recipe("IconSoundOff", {64, 64}, [](Bitmap& b) {
        // The speaker with a cross where its waves were.
        const Shape cross =
            Shape::Capsule({40, 22}, {58, 42}, 3.5f).Union(Shape::Capsule({40, 42}, {58, 22}, 3.5f));
        Glyph(b, Speaker().Union(cross));
    }));
    recipes.push_back(art::Recipe("IconSoundOn", {64, 64}, [](Bitmap& b) {
        Glyph(b, Speaker()
                     .Union(Shape::Arc({32, 32}, 11, 4.5f, -45, 90))
                     .Union(Shape::Arc({32, 32}, 22, 4.5f, -50, 100)));
    }));
    recipes.push_back(art::Recipe("IconExit", {64, 64}, [](Bitmap& b) {
        // A door frame open on its right, with an arrow leaving through it.
        const Shape frame =
            Shape::RoundedRect({8, 8, 28, 48}, 4).Subtract(Shape::RoundedRect({15, 15, 14, 34}, 2));
        const Shape arrow = Shape::Capsule({24, 32}, {52, 32}, 4)
                                .Union(Shape::Capsule({52, 32}, {42, 22}, 4))
                                .Union(Shape::Capsule({52, 32}, {42, 42}, 4));
        Glyph(b, frame.Subtract(Shape::RoundedRect({30, 24, 8, 16}, 0)).Union(arrow));
    }));
    recipes.push_back(art::Recipe("LoadingRing", {96, 96}, [](Bitmap& b) {
        // Three quarters of a ring, fading along its length, so its turning shows.
        for (int i = 0; i < 12; ++i) {
            const float a = static_cast<float>(i) * 22.5f;
            b.Fill(Shape::Arc({48, 48}, 36, 10, a, 23.5f),
                   Paint::Solid(Color::white().WithAlpha(0.25f + 0.75f * static_cast<float>(i) / 11.0f)));
        }
    }));
    art::Register(recipes);
}

}  // namespace vantrel
