// The base of the scene's item managers: a skin catalogue, the stored unlock state of its normal skins
// and the selected skin, each change written to the preference store at once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "items/item_lock_data.h"
#include "items/items_config.h"
#include "platform/component.h"

namespace vantrel {

class ItemsManager : public vt::Component {
public:
    // Settings.
    std::shared_ptr<const ItemsConfig> m_ItemsConfig;
    std::string m_LockDataKey = "ItemsLockData";
    std::string m_SelectedItemKey = "SelectedItemId";

    const std::string NORMAL_ITEM_ID_SUBSTRING = kNormalItemIdMarker;
    const std::string PREMIUM_ITEM_ID_SUBSTRING = kPremiumItemIdMarker;

    // The selected skin, normal or premium; whoever assigns it calls SaveSelectedItemId.
    std::string pSelectedItemId;

    // First launch: a fresh lock list with only the first normal skin unlocked, which is also selected.
    void InitializeLockData();
    // Later launches: the stored lock list and selection. A damaged list is kept aside under
    // "<m_LockDataKey>.damaged" and replaced by fresh lock data; skins added to the catalogue since are
    // appended locked; a selection the catalogue no longer knows falls back to the first normal skin.
    void ReadUnlockData();
    void SaveSelectedItemId();

    // The first normal skin, in list order, that is neither unlocked nor claim pending; empty when none.
    // Records of skins the catalogue no longer has are passed over.
    std::string GetNextItemIdToUnlock() const;
    bool HasNextItemToUnlock() const { return !GetNextItemIdToUnlock().empty(); }

    vt::SpritePtr GetNormalItemIcon(std::string_view itemId) const;
    vt::SpritePtr GetPremiumItemIcon(std::string_view itemId) const;
    std::string GetNormalItemDisplayName(std::string_view itemId) const;
    std::string GetPremiumItemDisplayName(std::string_view itemId) const;
    bool ShowPremiumItemOutline(std::string_view itemId) const;
    std::vector<std::string> GetPremiumItemIds() const;

    // Both persist the whole list; an id without a record changes nothing. Unlocking does not select.
    void UnlockNormalSkin(std::string_view itemId);
    void SetClaimPending(std::string_view itemId);
    bool IsItemUnlocked(std::string_view itemId) const;

    // The live list, one record per normal skin.
    std::vector<ItemLockData>& GetNormalItemsLockData() { return mItemsLockData; }
    const std::vector<ItemLockData>& GetNormalItemsLockData() const { return mItemsLockData; }

    // The templates of a normal id (it contains NORMAL_ITEM_ID_SUBSTRING) or else of a premium one.
    std::vector<vt::Ref<vt::GameObject>> GetItemTemplateList(std::string_view itemId) const;

protected:
    std::vector<ItemLockData> mItemsLockData;

private:
    ItemLockData* FindRecord(std::string_view itemId);
    std::vector<ItemLockData> FreshLockData() const;
    void SaveLockData() const;
    std::string FirstNormalItemId() const;
};

}  // namespace vantrel
