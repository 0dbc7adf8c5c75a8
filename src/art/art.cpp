/*
 * Builds sprite recipes by value, so calls nest, as in Sliced(Recipe(...), 8), and hands finished
 * lists to the shared sprite set.
 */
#include "art/art.h"

#include "platform/render/sprites.h"

namespace vantrel::art {

vt::SpriteRecipe Recipe(std::string name, vt::Vector2 size, std::function<void(vt::Bitmap&)> paint) {
    vt::SpriteRecipe r;
    r.name = std::move(name);
    r.size = size;
    r.paint = std::move(paint);
    return r;
}

vt::SpriteRecipe Sliced(vt::SpriteRecipe recipe, float left, float bottom, float right, float top) {
    recipe.border[0] = left, recipe.border[1] = bottom, recipe.border[2] = right, recipe.border[3] = top;
    return recipe;
}

vt::SpriteRecipe Sliced(vt::SpriteRecipe recipe, float border) {
    return Sliced(std::move(recipe), border, border, border, border);
}

void Register(const std::vector<vt::SpriteRecipe>& recipes) {
    // Each name is checked just before its Add, so of two recipes sharing a name the earlier is
    // kept.
    for (const vt::SpriteRecipe& r : recipes)
        if (!vt::Sprites::Has(r.name)) vt::Sprites::Add(r);
}

vt::Vector2 Centre(const vt::Bitmap& b) {
    // Pixels over scale: 200 pixels at scale 2 span 100 units, so the middle is 50.
    return {static_cast<float>(b.width()) / b.scale() * 0.5f,
            static_cast<float>(b.height()) / b.scale() * 0.5f};
}

}  // namespace vantrel::art
