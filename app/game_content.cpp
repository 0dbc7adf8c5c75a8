/*
 * Holds the level table and the skin catalogue as process-wide data and fills both from the
 * content directory. Loading runs in stages: component types and code-built templates are
 * registered, template files are read and linked, then the levels and the items are read. The
 * loaded flag is set only after the last stage, and unloading clears it so that a later call
 * starts over.
 */
#include "game_content.h"

#include <cstdlib>

#include "audio/sound_bank.h"
#include "bow/bow_content.h"
#include "camera/camera_zoom.h"
#include "core/core_content.h"
#include "core/level_table.h"
#include "effects/effects_content.h"
#include "game_reset.h"
#include "items/skin_art.h"
#include "level_objects/level_objects_content.h"
#include "level_timer_builder.h"
#include "platform/content/content.h"
#include "platform/content/engine_components.h"
#include "powerups/powerups_content.h"
#include "tutorial/scripted/scripted_tutorials_content.h"
#include "tutorial/tutorial_content.h"
#include "ui_art.h"

namespace vantrel {
namespace {
std::vector<LevelData>& Table() {
    static std::vector<LevelData> table;
    return table;
}
std::shared_ptr<const ItemsConfig>& Catalogue() {
    static std::shared_ptr<const ItemsConfig> catalogue;
    return catalogue;
}
bool gLoaded = false;
}  // namespace

std::filesystem::path ContentDir() {
    if (const char* env = std::getenv("VANTREL_CONTENT_DIR"); env && *env) return env;
    return VANTREL_CONTENT_DIR;
}

bool LoadGameContent(const std::filesystem::path& dir, std::string& error) {
    // Once loaded, the path is ignored: a call with another directory returns true and keeps the
    // first content.
    if (gLoaded) return true;
    AddGameResetHook();
    vt::RegisterEngineComponents();
    RegisterSoundAssets();
    RegisterBowComponents();
    RegisterEffectsComponents();
    RegisterLevelObjectComponents();
    RegisterCameraComponents();
    RegisterCoreComponents();
    RegisterPowerUpComponents();
    RegisterTutorialComponents();
    RegisterScriptedTutorialComponents();
    RegisterSkinArt();
    RegisterUiArt();
    vt::TemplateLibrary& library = vt::TemplateLibrary::Main();
    // Screens built in code that level content names as templates (a level timer's screen).
    AddCodeBuiltTemplates(library);
    if (!library.LoadDirectory(dir / "templates", error)) return false;
    if (!library.Link(error)) return false;
    if (!LoadLevelTable(dir / "levels.json", Table(), error)) return false;
    if (Table().empty()) {
        error = (dir / "levels.json").string() + ": the level table holds no levels";
        return false;
    }
    // Filled apart and stored only after a successful read, so a failed one leaves the shared
    // handle untouched.
    auto catalogue = std::make_shared<ItemsConfig>();
    if (!LoadItemsConfig(dir / "items.json", *catalogue, error)) return false;
    Catalogue() = std::move(catalogue);
    gLoaded = true;
    return true;
}

void UnloadGameContent() {
    Table().clear();
    // Drops this handle only; whoever still holds the shared pointer keeps the old catalogue
    // alive.
    Catalogue().reset();
    gLoaded = false;
}

const std::vector<LevelData>& LevelTable() { return Table(); }

std::string LevelTemplateName(int index) {
    const auto& table = LevelTable();
    // In a table of 20 levels, index 19 is the last accepted; 20 and -1 give an empty name.
    if (index < 0 || index >= static_cast<int>(table.size())) return "";
    // Obstacles without a template are passed over, so the name comes from the first one that has
    // a template.
    for (const auto& obstacle : table[static_cast<size_t>(index)]._ObstacleData)
        if (obstacle._ObstacleTemplate) return obstacle._ObstacleTemplate->name;
    return "";
}

const std::shared_ptr<const ItemsConfig>& ItemsCatalogue() { return Catalogue(); }

}  // namespace vantrel
