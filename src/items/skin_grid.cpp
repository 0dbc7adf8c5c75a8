/*
 * Runs a grid of skin boxes with set ids, normal or premium as m_Premium says. Selection and lock
 * state stay in the SkinsManager: clicks and watched videos change them there, then Refresh works
 * out every box's marks anew.
 */
#include "items/skin_grid.h"

#include "ads/reward.h"
#include "items/skins_manager.h"
#include "platform/game_object.h"
#include "platform/ui/image.h"
#include "ui/ui_notice.h"
#include "ui/watch_video.h"

namespace vantrel {

bool SkinGrid::IsSelectable(const std::string& itemId) const {
    const SkinsManager* skins = SkinsManager::Instance.get();
    return skins && (m_Premium || skins->IsItemUnlocked(itemId));
}

bool SkinGrid::IsClaimPending(const std::string& itemId) const {
    const SkinsManager* skins = SkinsManager::Instance.get();
    if (m_Premium || !skins) return false;
    // An id without a record is not pending, and an unlocked skin is not either, even if its
    // pending flag is still set.
    for (const ItemLockData& record : skins->GetNormalItemsLockData())
        if (record._ItemId == itemId) return record._IsClaimPending && !record._IsUnlocked;
    return false;
}

void SkinGrid::Refresh() {
    const SkinsManager* skins = SkinsManager::Instance.get();
    for (const Box& box : m_Boxes) {
        if (box.m_LockedImage) box.m_LockedImage->SetActive(!IsSelectable(box._ItemId));
        if (box.m_SelectedImage)
            box.m_SelectedImage->SetActive(skins && skins->pSelectedItemId == box._ItemId);
        if (box.m_WatchAdButton) box.m_WatchAdButton->SetActive(IsClaimPending(box._ItemId));
    }
}

void SkinGrid::OnClickBox(const std::string& itemId) {
    SkinsManager* skins = SkinsManager::Instance.get();
    // Also covers a missing manager, for which IsSelectable is false, so the pointer is good
    // below.
    if (!IsSelectable(itemId)) return;
    skins->pSelectedItemId = itemId;
    skins->SaveSelectedItemId();
    Refresh();
}

void SkinGrid::OnClickWatchAdToClaim(const std::string& itemId) {
    if (!IsClaimPending(itemId)) return;
    vt::Ref<SkinGrid> self(this);
    RequestRewardedVideo(
        [self, itemId](const Reward&) {
            // The reward comes later, so the grid is tested again; the id travels in the callback.
            if (self) self->OnAdWatchComplete(itemId);
        },
        {}, m_NoVideoNotice.get());
}

void SkinGrid::OnAdWatchComplete(const std::string& itemId) {
    SkinsManager* skins = SkinsManager::Instance.get();
    if (!skins) return;
    skins->pSelectedItemId = itemId;
    skins->SaveSelectedItemId();
    // Needed besides the selection, because neither call does the other's work.
    skins->UnlockNormalSkin(itemId);
    Refresh();
}

}  // namespace vantrel
