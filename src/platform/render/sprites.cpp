/*
 * Keeps one process-wide table of sprites by name, filled from the factory's starter recipes by
 * the first lookup or addition. Lookups and additions go through Built(), while scale(),
 * SetScale() and Reset() use Set() directly and do not trigger that fill. Recipe entries keep
 * their recipe, so a scale change can prepare again the same Sprite object that callers already
 * hold.
 */
#include "platform/render/sprites.h"

#include <algorithm>
#include <map>

#include "platform/log.h"

namespace vt {
namespace {
struct Entry {
    SpritePtr shared;               // what callers get
    std::shared_ptr<Sprite> owned;  // the same sprite, repainted in place (null for ready-made ones)
    SpriteRecipe recipe;
};
struct SpriteSet {
    bool built = false;
    float scale = 1.0f;
    std::map<std::string, Entry, std::less<>> entries;
};
SpriteSet& Set() {
    static SpriteSet set;
    return set;
}
// Find returns a reference, so a missing name needs a null pointer with static lifetime to refer
// to.
const SpritePtr kNone;

void AddRecipe(SpriteSet& set, const SpriteRecipe& recipe) {
    Entry e;
    e.recipe = recipe;
    e.owned = SpriteFactory::Make(recipe, set.scale);
    e.shared = e.owned;
    set.entries[recipe.name] = std::move(e);
}

SpriteSet& Built() {
    SpriteSet& set = Set();
    if (!set.built) {
        set.built = true;
        for (const SpriteRecipe& r : SpriteFactory::StarterRecipes()) AddRecipe(set, r);
    }
    return set;
}
}  // namespace

const SpritePtr& Sprites::Find(std::string_view name) {
    SpriteSet& set = Built();
    auto it = set.entries.find(name);
    return it == set.entries.end() ? kNone : it->second.shared;
}

const SpritePtr& Sprites::Get(std::string_view name) {
    const SpritePtr& s = Find(name);
    if (!s) Log::Error("Sprite '" + std::string(name) + "' is not in the sprite set");
    return s;
}

std::vector<std::string> Sprites::Names() {
    std::vector<std::string> out;
    for (const auto& [name, e] : Built().entries) out.push_back(name);
    return out;
}

const SpritePtr& Sprites::Add(const SpriteRecipe& recipe) {
    SpriteSet& set = Built();
    AddRecipe(set, recipe);
    return set.entries[recipe.name].shared;
}

const SpritePtr& Sprites::Add(std::string name, SpritePtr sprite) {
    SpriteSet& set = Built();
    Entry& e = set.entries[name];
    // Clears what an earlier entry of this name held; a leftover owned sprite and recipe would
    // make SetScale work on the replaced sprite.
    e = Entry{};
    e.recipe.name = name;
    e.shared = std::move(sprite);
    return e.shared;
}

float Sprites::scale() { return Set().scale; }

void Sprites::SetScale(float scale) {
    // Clamping comes before the comparison, so asking for 10 twice compares 8 with 8 and returns
    // early the second time.
    scale = Mathf::Clamp(scale, 0.25f, 8.0f);
    SpriteSet& set = Set();
    if (set.built && scale == set.scale) return;
    set.scale = scale;
    if (!set.built) return;  // painted at this scale on first use
    // Each is set up for the new size now and painted again when it is next drawn.
    for (auto& [name, e] : set.entries)
        if (e.owned && !e.recipe.fixedScale) SpriteFactory::Prepare(*e.owned, e.recipe, scale);
}

void Sprites::Reset() {
    SpriteSet& set = Set();
    set.entries.clear();
    set.built = false;
    set.scale = 1.0f;
}

}  // namespace vt
