/*
 * Supplies two lists with skins by index. Each bank fetches its source before announcing the
 * change, so a reader that responds finds it current. The normal bank reads the manager's records
 * at every call, while the premium bank keeps its own copy of the ids.
 */
#include "items/skin_list_banks.h"

#include "items/skins_manager.h"

namespace vantrel {

void SkinIdListBank::OnEnable() {
    mSkins = SkinsManager::Instance;
    NotifyContentChanged();
}

const std::vector<ItemLockData>& SkinIdListBank::skinContents() const {
    // Static because the caller gets a reference, which must outlive this call.
    static const std::vector<ItemLockData> kNone;
    return mSkins ? mSkins->GetNormalItemsLockData() : kNone;
}

int SkinIdListBank::GetContentCount() const { return static_cast<int>(skinContents().size()); }

vt::ListContent* SkinIdListBank::GetListContent(int index) {
    const std::vector<ItemLockData>& records = skinContents();
    if (index < 0 || index >= static_cast<int>(records.size())) return nullptr;
    // The next call overwrites this carrier, so an earlier returned pointer then shows the newer
    // record.
    contentWrapper._ItemLockData = records[static_cast<size_t>(index)];
    return &contentWrapper;
}

void PremiumSkinIdListBank::OnEnable() {
    const SkinsManager* skins = SkinsManager::Instance.get();
    skinContents = skins ? skins->GetPremiumItemIds() : std::vector<std::string>{};
    NotifyContentChanged();
}

vt::ListContent* PremiumSkinIdListBank::GetListContent(int index) {
    if (index < 0 || index >= GetContentCount()) return nullptr;
    contentWrapper.Value = skinContents[static_cast<size_t>(index)];
    return &contentWrapper;
}

}  // namespace vantrel
