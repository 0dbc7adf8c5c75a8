// The sprite factory: the game's art drawn by code at start-up, at the screen's pixel scale, and the
// recipes of the starter set that content refers to by name (see sprites.h).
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
    // Paints a recipe at scale pixels per design unit; the sprite's world size does not depend on it.
    static std::shared_ptr<Sprite> Make(const SpriteRecipe& recipe, float scale);
    // Paints again into an existing sprite (its texture keeps its identity, its version goes up).
    static void Repaint(Sprite& sprite, const SpriteRecipe& recipe, float scale);

    // Circle, Ring, RoundedRect, Panel, ButtonBlue/Green/Red, Dot, Target_Red/Blue/Green/Yellow, Bow,
    // Arrow, Star, Coin, Heart, Block, Pixel, plus Particle (soft glow), Line (soft-edged strip for line
    // renderers), Arc, Shadow and Sky (a background gradient).
    static std::vector<SpriteRecipe> StarterRecipes();

    // The paint scale for a drawable of this height: the art is designed for 720 pixels, and the scale
    // is rounded up to a quarter so small resizes do not repaint.
    static float ScaleForScreen(int pixelHeight);
};

}  // namespace vt
