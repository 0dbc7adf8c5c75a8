// The sprite factory: turns recipes (art drawn by code) into sprites at the screen's pixel scale, and the
// engine's own plain primitives, white and meant to be tinted (see sprites.h). The game registers the
// recipes of its own art.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/raster.h"
#include "platform/render/sprite.h"

namespace vt {

// How to paint one sprite: its size in design units (100 per world unit), pivot, nine-slice borders
// (design units: left, bottom, right, top) and the painting itself.
struct SpriteRecipe {
    std::string name;
    Vector2 size{128, 128};
    Vector2 pivot{0.5f, 0.5f};
    float border[4] = {0, 0, 0, 0};
    float designPixelsPerUnit = 100.0f;
    bool fixedScale = false;  // painted once at scale 1 whatever the screen (the 1x1 "Pixel")
    std::function<void(Bitmap&)> paint;
};

class SpriteFactory {
public:
    // A sprite for a recipe at scale pixels per design unit; its world size does not depend on the scale.
    // Its size, pivot and borders are set at once, its pixels are painted when the texture is first
    // uploaded (or Texture::EnsurePainted is called).
    static std::shared_ptr<Sprite> Make(const SpriteRecipe& recipe, float scale);
    // Sets an existing sprite up for another scale the same way: its texture keeps its identity, its
    // version goes up and its pixels are painted again on next use.
    static void Prepare(Sprite& sprite, const SpriteRecipe& recipe, float scale);
    // Paints a recipe into a texture now.
    static void Paint(Texture& texture, const SpriteRecipe& recipe, float scale);

    // Circle, Ring, Arc, RoundedRect, Pixel, Dot (a softly shaded round dot), Particle (soft glow), Line
    // (soft-edged strip for line renderers) and Shadow (a soft ellipse).
    static std::vector<SpriteRecipe> StarterRecipes();

    // The paint scale for a drawable of this height: the art is designed for 720 pixels, and the scale
    // is rounded up to a quarter so small resizes do not repaint.
    static float ScaleForScreen(int pixelHeight);
};

}  // namespace vt
