/*
 * Turns catalogue JSON into an ItemsConfig and answers lookups on it by skin id. Both public
 * readers go through Read, which fills a local catalogue, checks the ids inside the content
 * reader's callback and the bows after it has returned, and only then replaces the caller's
 * object. The lookups scan one list through Find and report no error, so an unknown id shows only
 * as an empty result.
 */
#include "items/items_config.h"

#include <fstream>
#include <set>
#include <sstream>

#include "bow/bow_arrow_controller.h"
#include "platform/content/content.h"
#include "platform/game_object.h"

namespace vantrel {

// The pointer goes into the caller's vector, so it holds only until that vector changes or goes
// away. The comparison is exact, including case.
const Item* ItemsConfig::Find(const std::vector<Item>& items, std::string_view itemId) {
    for (const Item& item : items)
        if (item.m_ItemId == itemId) return &item;
    return nullptr;
}

// Returns a copy of the handle list. Read accepts no skin without a template, so for a loaded
// catalogue an empty result means the id is unknown; ItemsManager::ReadUnlockData relies on that.
std::vector<vt::Ref<vt::GameObject>> ItemsConfig::GetNormalItemTemplateList(
    std::string_view itemNameId) const {
    const Item* item = Find(m_NormalItems, itemNameId);
    return item ? item->m_Templates : std::vector<vt::Ref<vt::GameObject>>{};
}

std::vector<vt::Ref<vt::GameObject>> ItemsConfig::GetPremiumItemTemplateList(
    std::string_view itemNameId) const {
    const Item* item = Find(m_PremiumItems, itemNameId);
    return item ? item->m_Templates : std::vector<vt::Ref<vt::GameObject>>{};
}

vt::SpritePtr ItemsConfig::GetNormalItemIcon(std::string_view itemNameId) const {
    const Item* item = Find(m_NormalItems, itemNameId);
    return item ? item->m_Icon : nullptr;
}

vt::SpritePtr ItemsConfig::GetPremiumItemIcon(std::string_view itemNameId) const {
    const Item* item = Find(m_PremiumItems, itemNameId);
    return item ? item->m_Icon : nullptr;
}

std::string ItemsConfig::GetNormalItemDisplayName(std::string_view itemNameId) const {
    const Item* item = Find(m_NormalItems, itemNameId);
    return item ? item->m_DisplayName : std::string();
}

std::string ItemsConfig::GetPremiumItemDisplayName(std::string_view itemNameId) const {
    const Item* item = Find(m_PremiumItems, itemNameId);
    return item ? item->m_DisplayName : std::string();
}

bool ItemsConfig::ShowPremiumItemOutline(std::string_view itemNameId) const {
    const Item* item = Find(m_PremiumItems, itemNameId);
    return item && item->m_ShowOutline;
}

// Keeps the catalogue's order, which ItemsManager builds on: its fresh lock list follows it and
// unlocks the first id.
std::vector<std::string> ItemsConfig::GetAllNormalItemIds() const {
    std::vector<std::string> ids;
    for (const Item& item : m_NormalItems) ids.push_back(item.m_ItemId);
    return ids;
}

std::vector<std::string> ItemsConfig::GetAllPremiumItemIds() const {
    std::vector<std::string> ids;
    for (const Item& item : m_PremiumItems) ids.push_back(item.m_ItemId);
    return ids;
}

namespace {

void ReadItem(vt::SettingsReader& r, Item& item) {
    r.Field("m_ItemId", item.m_ItemId);
    r.Field("m_DisplayName", item.m_DisplayName);
    r.TemplateList("m_Templates", item.m_Templates);
    r.Asset("m_Icon", item.m_Icon);
    r.Field("m_ShowOutline", item.m_ShowOutline);
    // These test only that the key is there. An empty m_Templates array passes this test and is
    // turned down later by CheckBows.
    if (!r.Has("m_Templates")) r.Fail(r.jsonPath() + ".m_Templates", "expected the skin's bow template list");
    if (!r.Has("m_Icon")) r.Fail(r.jsonPath() + ".m_Icon", "expected the name of the skin's icon sprite");
}

// What the ids of one list must look like: present, unique across both lists, and marked.
void CheckIds(vt::SettingsReader& r, const std::vector<Item>& items, const char* list, bool premium,
              std::set<std::string>& seen) {
    for (size_t i = 0; i < items.size(); ++i) {
        // The index counts from zero, so the third normal skin is reported as
        // m_NormalItems[2].m_ItemId.
        const std::string path = std::string(list) + "[" + std::to_string(i) + "].m_ItemId";
        const std::string& id = items[i].m_ItemId;
        if (id.empty()) r.Fail(path, "expected the skin's id, a non-empty string");
        // Read passes the same set for both lists, so insert also finds an id already taken in the
        // other one.
        if (!seen.insert(id).second) r.Fail(path, "the id '" + id + "' is used by another skin");
        if (premium) {
            // Both tests look anywhere in the id: "Sub_Item_3" passes, while
            // "Sub_Item_Normal_Item" fails on the second.
            if (id.find(kPremiumItemIdMarker) == std::string::npos ||
                id.find(kNormalItemIdMarker) != std::string::npos)
                r.Fail(path, "a premium skin id must contain \"Sub_Item\" and not \"Normal_Item\", got '" +
                                 id + "'");
        } else {
            // The game-over screen tells premium ids by "Sub", so a normal id must not carry it.
            if (id.find(kNormalItemIdMarker) == std::string::npos || id.find("Sub") != std::string::npos)
                r.Fail(path,
                       "a normal skin id must contain \"Normal_Item\" and not \"Sub\", got '" + id + "'");
        }
    }
}

// Runs once the template references are resolved: the first template must be a bow.
bool CheckBows(const std::vector<Item>& items, const char* list, const std::string& source,
               std::string& error) {
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string path = std::string(list) + "[" + std::to_string(i) + "].m_Templates";
        // Emptiness is tested first because front() on an empty vector is undefined; the second
        // test catches a handle with no object, which would be dereferenced below.
        if (items[i].m_Templates.empty() || !items[i].m_Templates.front()) {
            error = source + ": at " + path + ": expected at least one template, the bow";
            return false;
        }
        const vt::GameObject* bow = items[i].m_Templates.front().get();
        if (!bow->GetComponent<BowArrowController>()) {
            error =
                source + ": at " + path + "[0]: the template '" + bow->name + "' has no BowArrowController";
            return false;
        }
    }
    return true;
}

bool Read(std::string_view text, const std::string& source, ItemsConfig& config, std::string& error) {
    ItemsConfig read;
    const bool ok = vt::ReadContentText(
        text, source,
        [&read](vt::SettingsReader& r) {
            if (!r.Has("m_NormalItems"))
                r.Fail("m_NormalItems", "the catalogue needs \"m_NormalItems\", an array of skins");
            r.Records<Item>("m_NormalItems", read.m_NormalItems, ReadItem);
            r.Records<Item>("m_PremiumItems", read.m_PremiumItems, ReadItem);
            // An absent list and an empty one get different messages: the first is caught by Has
            // above, the second here.
            if (read.m_NormalItems.empty())
                r.Fail("m_NormalItems", "expected at least one normal skin, the starting bow");
            std::set<std::string> seen;
            CheckIds(r, read.m_NormalItems, "m_NormalItems", false, seen);
            CheckIds(r, read.m_PremiumItems, "m_PremiumItems", true, seen);
        },
        error);
    if (!ok) return false;
    // CheckBows stops at its first bad entry and the normal list goes first, so the error names
    // one skin even when several lack a bow.
    if (!CheckBows(read.m_NormalItems, "m_NormalItems", source, error)) return false;
    if (!CheckBows(read.m_PremiumItems, "m_PremiumItems", source, error)) return false;
    config = std::move(read);
    return true;
}

}  // namespace

bool LoadItemsConfig(const std::filesystem::path& file, ItemsConfig& config, std::string& error) {
    // Binary mode keeps the bytes as stored, without line-ending translation on Windows.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Read(text.str(), file.string(), config, error);
}

// For text already in memory; sourceName stands where the file path would in the messages.
bool ReadItemsConfig(std::string_view text, const std::string& sourceName, ItemsConfig& config,
                     std::string& error) {
    return Read(text, sourceName, config, error);
}

}  // namespace vantrel
