#include "items/skin_grid.h"

#include "items/skins_manager.h"
#include "platform/game_object.h"
#include "platform/ui/image.h"

namespace vantrel {

bool SkinGrid::IsSelectable(const std::string& itemId) const {
    const SkinsManager* skins = SkinsManager::Instance.get();
    return skins && (m_Premium || skins->IsItemUnlocked(itemId));
}

void SkinGrid::Refresh() {
    const SkinsManager* skins = SkinsManager::Instance.get();
    for (const Box& box : m_Boxes) {
        if (box.m_LockedImage) box.m_LockedImage->SetActive(!IsSelectable(box._ItemId));
        if (box.m_SelectedImage)
            box.m_SelectedImage->SetActive(skins && skins->pSelectedItemId == box._ItemId);
    }
}

void SkinGrid::OnClickBox(const std::string& itemId) {
    SkinsManager* skins = SkinsManager::Instance.get();
    if (!IsSelectable(itemId)) return;
    skins->pSelectedItemId = itemId;
    skins->SaveSelectedItemId();
    Refresh();
}

}  // namespace vantrel
