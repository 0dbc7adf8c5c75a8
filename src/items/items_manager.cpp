/*
 * Keeps the player's skin progress, the lock records and the selected id, in memory and mirrors it
 * to the preference store. InitializeLockData starts it afresh and ReadUnlockData loads and
 * repairs what was stored; until one of them has run there are no records to query. Record changes
 * are saved at once. Icons, names and templates come from the catalogue, and without one those
 * calls give empty results.
 */
#include "items/items_manager.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace vantrel {

std::vector<ItemLockData> ItemsManager::FreshLockData() const {
    std::vector<ItemLockData> fresh;
    if (!m_ItemsConfig) return fresh;
    // fresh.empty() is read before the push, so only the first id starts unlocked: three skins
    // give true, false, false.
    for (const std::string& id : m_ItemsConfig->GetAllNormalItemIds())
        fresh.push_back({id, fresh.empty(), false});
    return fresh;
}

std::string ItemsManager::FirstNormalItemId() const {
    if (!m_ItemsConfig || m_ItemsConfig->m_NormalItems.empty()) return {};
    return m_ItemsConfig->m_NormalItems.front().m_ItemId;
}

void ItemsManager::SaveLockData() const {
    vt::Prefs::SetString(m_LockDataKey, vt::Json::ToJson(mItemsLockData));
}

// Overwrites earlier unlocks and pending claims under the key. The missing catalogue error does
// not stop the reset: an empty list and an empty selection are then stored.
void ItemsManager::InitializeLockData() {
    if (!m_ItemsConfig) vt::Log::Error("The item manager on '" + gameObject()->name + "' has no catalogue");
    mItemsLockData = FreshLockData();
    SaveLockData();
    pSelectedItemId = FirstNormalItemId();
    SaveSelectedItemId();
}

void ItemsManager::ReadUnlockData() {
    const std::string stored = vt::Prefs::GetString(m_LockDataKey);
    std::string error;
    // Stays empty when the key is missing, the text does not parse or FromArrayEach gives nothing;
    // each case leads to the fresh start below.
    std::optional<std::vector<ItemLockData>> read;
    std::vector<std::string> badRecords;
    if (!vt::Prefs::HasKey(m_LockDataKey))
        error = "the key is missing";
    else if (std::optional<vt::OrderedJson> doc = vt::Json::Parse(stored, error))
        read = vt::Json::FromArrayEach<ItemLockData>(*doc, error, badRecords);
    if (read) {
        mItemsLockData = std::move(*read);
        // A damaged record costs only its own skin, which gets a locked record below like a new one; the
        // list as it was is kept for a look by hand.
        if (!badRecords.empty()) {
            std::string faults;
            for (const std::string& f : badRecords) faults += (faults.empty() ? "" : "; ") + f;
            vt::Log::Error("The skin lock list under \"" + m_LockDataKey + "\" has damaged records (" +
                           faults + "); kept it under \"" + m_LockDataKey +
                           ".damaged\" and kept every other record");
            // stored still holds the text as it was read, so this copy keeps the damaged records
            // that SaveLockData drops from the main key.
            vt::Prefs::SetString(m_LockDataKey + ".damaged", stored);
        }
        // Skins added to the catalogue since the list was made get a locked record, so they can be unlocked.
        bool added = false;
        if (m_ItemsConfig)
            for (const std::string& id : m_ItemsConfig->GetAllNormalItemIds())
                if (!FindRecord(id)) {
                    // Locked, except the first skin, which every player owns from the start.
                    mItemsLockData.push_back({id, id == FirstNormalItemId(), false});
                    added = true;
                }
        if (added || !badRecords.empty()) SaveLockData();
    } else {
        vt::Log::Error("The skin lock list under \"" + m_LockDataKey + "\" could not be read (" + error +
                       "); starting from fresh lock data");
        // With a missing key there is no text to keep, so an earlier damaged copy is left alone.
        if (vt::Prefs::HasKey(m_LockDataKey)) vt::Prefs::SetString(m_LockDataKey + ".damaged", stored);
        mItemsLockData = FreshLockData();
        SaveLockData();
    }

    pSelectedItemId = vt::Prefs::GetString(m_SelectedItemKey);
    // Every skin in a loaded catalogue has a template, so an empty list means an unknown id or no
    // catalogue; without a catalogue the fallback is empty too.
    if (GetItemTemplateList(pSelectedItemId).empty()) {
        const std::string fallback = FirstNormalItemId();
        vt::Log::Error("The selected skin '" + pSelectedItemId + "' under \"" + m_SelectedItemKey +
                       "\" is not in the catalogue; selecting '" + fallback + "'");
        pSelectedItemId = fallback;
        SaveSelectedItemId();
    }
}

void ItemsManager::SaveSelectedItemId() { vt::Prefs::SetString(m_SelectedItemKey, pSelectedItemId); }

// Goes in record order and gives an empty string when nothing qualifies. With A unlocked, B
// pending and C locked, it gives C.
std::string ItemsManager::GetNextItemIdToUnlock() const {
    for (const ItemLockData& record : mItemsLockData) {
        if (record._IsUnlocked || record._IsClaimPending) continue;
        // Records of skins that have left the catalogue stay in the stored list, so they are
        // passed over here; without a catalogue nothing is filtered.
        if (m_ItemsConfig && !ItemsConfig::Find(m_ItemsConfig->m_NormalItems, record._ItemId)) continue;
        return record._ItemId;
    }
    return {};
}

vt::SpritePtr ItemsManager::GetNormalItemIcon(std::string_view itemId) const {
    return m_ItemsConfig ? m_ItemsConfig->GetNormalItemIcon(itemId) : nullptr;
}

vt::SpritePtr ItemsManager::GetPremiumItemIcon(std::string_view itemId) const {
    return m_ItemsConfig ? m_ItemsConfig->GetPremiumItemIcon(itemId) : nullptr;
}

std::string ItemsManager::GetNormalItemDisplayName(std::string_view itemId) const {
    return m_ItemsConfig ? m_ItemsConfig->GetNormalItemDisplayName(itemId) : std::string();
}

std::string ItemsManager::GetPremiumItemDisplayName(std::string_view itemId) const {
    return m_ItemsConfig ? m_ItemsConfig->GetPremiumItemDisplayName(itemId) : std::string();
}

bool ItemsManager::ShowPremiumItemOutline(std::string_view itemId) const {
    return m_ItemsConfig && m_ItemsConfig->ShowPremiumItemOutline(itemId);
}

std::vector<std::string> ItemsManager::GetPremiumItemIds() const {
    return m_ItemsConfig ? m_ItemsConfig->GetAllPremiumItemIds() : std::vector<std::string>{};
}

// The pointer goes into mItemsLockData, and adding records or replacing the list can invalidate
// it, so it must not be kept.
ItemLockData* ItemsManager::FindRecord(std::string_view itemId) {
    auto it = std::find_if(mItemsLockData.begin(), mItemsLockData.end(),
                           [itemId](const ItemLockData& r) { return r._ItemId == itemId; });
    return it == mItemsLockData.end() ? nullptr : &*it;
}

void ItemsManager::UnlockNormalSkin(std::string_view itemId) {
    ItemLockData* record = FindRecord(itemId);
    if (!record) return;
    record->_IsUnlocked = true;
    // Clears the mark left by SetClaimPending, so an unlocked skin does not still read as waiting
    // to be claimed.
    record->_IsClaimPending = false;
    SaveLockData();
}

void ItemsManager::SetClaimPending(std::string_view itemId) {
    ItemLockData* record = FindRecord(itemId);
    if (!record) return;
    // Leaves _IsUnlocked as it is; the mark makes GetNextItemIdToUnlock move on to a later record.
    record->_IsClaimPending = true;
    SaveLockData();
}

bool ItemsManager::IsItemUnlocked(std::string_view itemId) const {
    for (const ItemLockData& record : mItemsLockData)
        if (record._ItemId == itemId) return record._IsUnlocked;
    // An id without a record counts as locked.
    return false;
}

std::vector<vt::Ref<vt::GameObject>> ItemsManager::GetItemTemplateList(std::string_view itemId) const {
    if (!m_ItemsConfig) return {};
    // The id's text alone picks the list; the other list is not tried when the lookup finds
    // nothing.
    if (itemId.find(NORMAL_ITEM_ID_SUBSTRING) != std::string_view::npos)
        return m_ItemsConfig->GetNormalItemTemplateList(itemId);
    return m_ItemsConfig->GetPremiumItemTemplateList(itemId);
}

}  // namespace vantrel
