// What the art of every game folder shares: recipes written in one line, and adding a folder's sprites
// to the sprite set. The painting itself happens when a sprite is first drawn.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/raster.h"
#include "platform/render/sprite_factory.h"

namespace vantrel::art {

// A recipe of this size (design units) painted by paint.
vt::SpriteRecipe Recipe(std::string name, vt::Vector2 size, std::function<void(vt::Bitmap&)> paint);
// The same recipe nine-sliced (borders in design units: left, bottom, right, top).
vt::SpriteRecipe Sliced(vt::SpriteRecipe recipe, float left, float bottom, float right, float top);
vt::SpriteRecipe Sliced(vt::SpriteRecipe recipe, float border);

// Adds the recipes whose names the sprite set does not hold yet; sprites already there stay as they
// are, so a folder may register its art whenever it needs it.
void Register(const std::vector<vt::SpriteRecipe>& recipes);

// The middle of a bitmap in design units.
vt::Vector2 Centre(const vt::Bitmap& b);

}  // namespace vantrel::art
