// The content loader over the game's own registrations and templates: a template file (linked), the level
// table and the item catalogue, each read from the same input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/level_table.h"
#include "game_content.h"
#include "items/items_config.h"
#include "platform/content/content.h"
#include "platform/engine.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static vt::Engine engine;  // templates and their components live in an engine's world
    static const bool loaded = [] {
        std::string error;
        if (!vantrel::LoadGameContent(vantrel::ContentDir(), error)) std::abort();
        return true;
    }();
    (void)loaded;
    vt::Log::SetEchoToStderr(false);  // every refused input is logged
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    {
        vt::TemplateLibrary side;
        if (side.LoadText(text, "fuzz.json", error)) (void)side.Link(error);
    }
    std::vector<vantrel::LevelData> levels;
    (void)vantrel::ReadLevelTable(text, "levels.json", levels, error);
    vantrel::ItemsConfig items;
    (void)vantrel::ReadItemsConfig(text, "items.json", items, error);
    return 0;
}
