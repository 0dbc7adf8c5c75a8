// The bow skin catalogue: the normal skins in unlock order and the premium skins, each with its name,
// icon and bow template, read from a content file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"
#include "platform/render/sprite.h"

namespace vt {
class GameObject;
}

namespace vantrel {

// Normal skin ids carry this; premium ids carry kPremiumItemIdMarker and never this.
inline constexpr const char* kNormalItemIdMarker = "Normal_Item";
inline constexpr const char* kPremiumItemIdMarker = "Sub_Item";

// One catalogue entry. The first template is the bow (with its BowArrowController); only it is used.
struct Item {
    std::string m_ItemId;
    std::string m_DisplayName;
    std::vector<vt::Ref<vt::GameObject>> m_Templates;
    vt::SpritePtr m_Icon;
    bool m_ShowOutline = false;  // premium skins: the menu box shows its outline
};

// Lookups take the first entry with the id; an unknown id gives none (no templates, no icon, an empty
// name, no outline).
class ItemsConfig {
public:
    std::vector<Item> m_NormalItems;
    std::vector<Item> m_PremiumItems;

    std::vector<vt::Ref<vt::GameObject>> GetNormalItemTemplateList(std::string_view itemNameId) const;
    std::vector<vt::Ref<vt::GameObject>> GetPremiumItemTemplateList(std::string_view itemNameId) const;
    vt::SpritePtr GetNormalItemIcon(std::string_view itemNameId) const;
    vt::SpritePtr GetPremiumItemIcon(std::string_view itemNameId) const;
    std::string GetNormalItemDisplayName(std::string_view itemNameId) const;
    std::string GetPremiumItemDisplayName(std::string_view itemNameId) const;
    bool ShowPremiumItemOutline(std::string_view itemNameId) const;
    std::vector<std::string> GetAllNormalItemIds() const;
    std::vector<std::string> GetAllPremiumItemIds() const;

    static const Item* Find(const std::vector<Item>& items, std::string_view itemId);
};

// Reads {"m_NormalItems": [...], "m_PremiumItems": [...]}, each entry
//   {"m_ItemId": "...", "m_DisplayName": "...", "m_Templates": [{"template": "Bow_X"}], "m_Icon": "Sprite",
//    "m_ShowOutline": false}
// with templates from the main template library. Checks that ids are present, unique and marked as their
// list requires, that every skin has a bow template with a bow controller and an icon, and that there is
// at least one normal skin. On failure returns false with the reason (the file, the JSON path and what was
// expected) and leaves `config` as it was.
bool LoadItemsConfig(const std::filesystem::path& file, ItemsConfig& config, std::string& error);
bool ReadItemsConfig(std::string_view text, const std::string& sourceName, ItemsConfig& config,
                     std::string& error);

}  // namespace vantrel
