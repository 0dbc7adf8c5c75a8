// The named sprite set that content refers to ("Circle", "RoundedRect", ... and whatever the game adds).
// It starts with the factory's starter recipes on first use; the game adds recipes of its own. A sprite
// made from a recipe is painted only when it is first drawn (see Texture::EnsurePainted).
//
//   vt::SpritePtr s = vt::Sprites::Get("Circle");   // nullptr, and an error naming it, when missing
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/render/sprite_factory.h"

namespace vt {

class Sprites {
public:
    // The named sprite; a missing name logs an error naming it and gives nullptr.
    static const SpritePtr& Get(std::string_view name);
    // The same without the error, for optional art.
    static const SpritePtr& Find(std::string_view name);
    static bool Has(std::string_view name) { return Find(name) != nullptr; }
    static std::vector<std::string> Names();

    // Adds (or replaces) a sprite painted from a recipe at the current scale, on first use.
    static const SpritePtr& Add(const SpriteRecipe& recipe);
    // Adds a ready-made sprite; it is kept as it is when the scale changes.
    static const SpritePtr& Add(std::string name, SpritePtr sprite);

    // Pixels per design unit the art is painted at. Changing it resizes every recipe's sprite in place
    // and paints it again on its next use, so renderers holding a sprite keep it and see the sharper
    // pixels.
    static float scale();
    static void SetScale(float scale);

    // Forgets every sprite; the next use paints the starter set again at scale 1.
    static void Reset();
};

}  // namespace vt
