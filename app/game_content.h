// Loading the game's content: component types, object templates and the level table.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/level_data.h"
#include "items/items_config.h"

namespace vantrel {

// The content directory: $VANTREL_CONTENT_DIR, else the one the build was made from.
std::filesystem::path ContentDir();

// Registers every component type content may name, loads every template under <dir>/templates into the
// main template library and links them, then reads <dir>/levels.json and the skin catalogue
// <dir>/items.json. Loads once, until the process state is reset (vt::ResetProcessState, which every new
// engine runs: it empties the engine's registries and, through the game's reset hook that this adds, forgets
// the loaded content, so the next call loads it all again). On failure returns false with the reason,
// naming the file and the JSON path.
bool LoadGameContent(const std::filesystem::path& dir, std::string& error);

// Forgets the level table and the catalogue, so the next LoadGameContent loads again. Part of the game's
// reset (game_reset.h); on its own it would leave the templates and types in the engine's registries.
void UnloadGameContent();

// The level table read by LoadGameContent.
const std::vector<LevelData>& LevelTable();

// The template the table's entry at this index places first ("Level_07"), which names the level in the
// stored shots; empty for an index outside the table or an entry that places nothing.
std::string LevelTemplateName(int index);

// The skin catalogue read by LoadGameContent.
const std::shared_ptr<const ItemsConfig>& ItemsCatalogue();

}  // namespace vantrel
