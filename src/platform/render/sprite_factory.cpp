/*
 * Turns recipes into sprites in two stages. Prepare fixes the size, region, pivot and borders at
 * once and leaves a closure on the texture; when the pixels are first needed, that closure calls
 * Paint, which draws the recipe on a Bitmap and copies it over. Both stages must arrive at the
 * same scale, or the announced size would not match the painted one. The starter recipes are laid
 * out in design units, so they hold at any scale.
 */
#include "platform/render/sprite_factory.h"

#include <cmath>

namespace vt {
namespace {
// The engine's primitives are white, to be tinted; the dot and the particle carry a faint shading.
constexpr Color kShadow = Color(0.05f, 0.08f, 0.16f, 0.30f);
constexpr Color kWhite = Color(1, 1, 1, 1);
Color WithA(Color c, float a) { return c.WithAlpha(a); }

// Half the real canvas, converted back to design units. Because pixel counts round up, this can
// exceed half the recipe's size: length 3 at scale 1.25 gives 4 pixels and a centre at 1.6, not
// 1.5.
Vector2 Centre(const Bitmap& b) {
    return {static_cast<float>(b.width()) / b.scale() * 0.5f,
            static_cast<float>(b.height()) / b.scale() * 0.5f};
}

SpriteRecipe R(std::string name, Vector2 size, std::function<void(Bitmap&)> paint) {
    SpriteRecipe r;
    r.name = std::move(name);
    r.size = size;
    r.paint = std::move(paint);
    return r;
}
// Borders go in as left, bottom, right, top in design units; Prepare multiplies them by the scale.
SpriteRecipe Sliced(SpriteRecipe r, float l, float b, float rt, float t) {
    r.border[0] = l, r.border[1] = b, r.border[2] = rt, r.border[3] = t;
    return r;
}
}  // namespace

float SpriteFactory::ScaleForScreen(int pixelHeight) {
    // Rounds up to the next quarter: 1080 pixels give 1.5, and 800 give 1.11, raised to 1.25. The
    // clamp also gives a height of zero a usable scale of 0.5.
    float s = std::ceil(static_cast<float>(pixelHeight) / 720.0f * 4.0f) / 4.0f;
    return Mathf::Clamp(s, 0.5f, 4.0f);
}

void SpriteFactory::Paint(Texture& texture, const SpriteRecipe& recipe, float scale) {
    if (recipe.fixedScale) scale = 1.0f;
    Bitmap bitmap(recipe.size.x, recipe.size.y, scale);
    if (recipe.paint) recipe.paint(bitmap);
    bitmap.CopyTo(texture);
}

void SpriteFactory::Prepare(Sprite& sprite, const SpriteRecipe& recipe, float scale) {
    if (recipe.fixedScale) scale = 1.0f;
    if (!sprite.texture) sprite.texture = std::make_shared<Texture>();
    Texture& texture = *sprite.texture;
    texture.name = recipe.name;
    texture.width = Bitmap::PixelsFor(recipe.size.x, scale);
    texture.height = Bitmap::PixelsFor(recipe.size.y, scale);
    texture.pixels = {};
    // The texture keeps its id when repainted, so the version is what tells a cache that its copy
    // is stale.
    ++texture.version;
    // The recipe is captured by value because the closure may run long after the caller's recipe
    // is gone.
    texture.pendingPaint = [recipe, scale](Texture& t) { Paint(t, recipe, scale); };
    sprite.name = recipe.name;
    sprite.region = {0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)};
    sprite.pivot = recipe.pivot;
    // Pixels per unit follow the paint scale (and any rounding up of the size), so world size is fixed.
    sprite.pixelsPerUnit = recipe.designPixelsPerUnit * static_cast<float>(texture.width) / recipe.size.x;
    for (int i = 0; i < 4; ++i) sprite.border[i] = recipe.border[i] * scale;
}

std::shared_ptr<Sprite> SpriteFactory::Make(const SpriteRecipe& recipe, float scale) {
    auto s = std::make_shared<Sprite>();
    Prepare(*s, recipe, scale);
    return s;
}

std::vector<SpriteRecipe> SpriteFactory::StarterRecipes() {
    std::vector<SpriteRecipe> out;

    // Plain white primitives, meant to be tinted.
    out.push_back(R("Circle", {128, 128},
                    [](Bitmap& b) { b.Fill(Shape::Circle(Centre(b), 62), Paint::Solid(kWhite)); }));
    out.push_back(R("Ring", {128, 128},
                    [](Bitmap& b) { b.Fill(Shape::Ring(Centre(b), 55, 12), Paint::Solid(kWhite)); }));
    out.push_back(R("Arc", {128, 128}, [](Bitmap& b) {
        b.Fill(Shape::Arc(Centre(b), 52, 14, 90, -270), Paint::Solid(kWhite));
    }));
    out.push_back(Sliced(R("RoundedRect", {96, 96},
                           [](Bitmap& b) {
                               // The corners end at 2 + 20 = 22, inside the border of 24, so
                               // stretching the middle never distorts a curve.
                               b.Fill(Shape::RoundedRect({2, 2, 92, 92}, 20), Paint::Solid(kWhite));
                           }),
                         24, 24, 24, 24));
    {
        SpriteRecipe px = R("Pixel", {1, 1}, [](Bitmap& b) {
            // The rectangle overshoots the canvas by one unit on every side, which keeps its soft
            // edge off the single pixel.
            b.Fill(Shape::RoundedRect({-1, -1, 3, 3}, 0), Paint::Solid(kWhite));
        });
        px.fixedScale = true;
        px.designPixelsPerUnit = 1.0f;
        out.push_back(px);
    }
    out.push_back(R("Dot", {32, 32}, [](Bitmap& b) {
        Vector2 c = Centre(b);
        b.Shadow(Shape::Circle(c + Vector2{0, 1.5f}, 10), {}, 2.5f, WithA(kShadow, 0.25f));
        b.Fill(Shape::Circle(c, 10.5f), Paint::Radial(c - Vector2{3, 3}, 13, kWhite, Color::Hex(0xE3EAF5)));
    }));
    out.push_back(R("Particle", {64, 64}, [](Bitmap& b) {
        Vector2 c = Centre(b);
        // The glow fades out at 12 + 18 = 30 units from the centre, just inside the canvas's
        // half-size of 32.
        b.Shadow(Shape::Circle(c, 12), {}, 18, WithA(kWhite, 0.85f));
        b.Fill(Shape::Circle(c, 9), Paint::Solid(kWhite));
    }));
    {
        // A strip whose cross-section runs down the texture: opaque in the middle, soft at both edges.
        SpriteRecipe line = R("Line", {4, 16}, [](Bitmap& b) {
            // The ends lie 4 units outside the canvas, beyond the reach of the 1.5 blur, so only
            // the long edges fade: from 1 to 4 at the top and 12 to 15 at the bottom.
            b.Shadow(Shape::RoundedRect({-4, 2.5f, 12, 11}, 0), {}, 1.5f, kWhite);
        });
        out.push_back(line);
    }
    out.push_back(R("Shadow", {128, 64}, [](Bitmap& b) {
        b.Shadow(Shape::Ellipse(Centre(b), {44, 14}), {}, 12, Color(0, 0, 0, 0.45f));
    }));
    return out;
}

}  // namespace vt
