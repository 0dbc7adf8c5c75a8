#include "items/skin_circular_menus.h"

#include "ads/reward.h"
#include "items/skin_boxes.h"
#include "items/skins_manager.h"
#include "platform/game_object.h"
#include "platform/ui/list_bank.h"
#include "ui/ui_notice.h"
#include "ui/watch_video.h"

namespace vantrel {
namespace {

// A circular list with few skins shows one skin in more than one box: the mark goes with the skin, so every
// box of the carousel showing it is marked or unmarked together.
template <class Box>
void MarkCopies(const vt::Component& menu, const Box* chosen) {
    for (Box* box : menu.GetComponentsInChildren<Box>(true))
        if (box != chosen && box->gameObject()->activeSelf() && box->pSkinId == chosen->pSkinId)
            box->OnSelect();
}

template <class Box>
void UnmarkAll(const vt::Component& menu, Box* current) {
    if (current) current->OnUnSelect();
    for (Box* box : menu.GetComponentsInChildren<Box>(true))
        if (box != current && box->isMarked()) box->OnUnSelect();
}

void SelectSkin(const std::string& id) {
    SkinsManager* skins = SkinsManager::Instance.get();
    skins->pSelectedItemId = id;
    skins->SaveSelectedItemId();
}

}  // namespace

// ---- SkinsCircularMenu ----

void SkinsCircularMenu::OnSkinSelect(SkinBox* selectedSkinBox) {
    const SkinsManager* skins = SkinsManager::Instance.get();
    if (!selectedSkinBox || !skins) return;
    // Only an unlocked skin may be chosen; a declined one is claimed through its video.
    if (!skins->IsItemUnlocked(selectedSkinBox->pSkinId)) return;
    UnSelect();
    selectedSkinBox->OnSelect();
    SelectSkin(selectedSkinBox->pSkinId);
    m_CurrentSkinBox = selectedSkinBox;
    MarkCopies(*this, selectedSkinBox);
}

void SkinsCircularMenu::UnSelect() { UnmarkAll(*this, m_CurrentSkinBox.get()); }

void SkinsCircularMenu::OnClickWatchAdToClaim(SkinBox* claimSkinBox) {
    if (!claimSkinBox || claimSkinBox->pSkinId.empty()) return;
    m_SelectedSkinBoxToClaim = claimSkinBox;
    mSkinIdToClaim = claimSkinBox->pSkinId;
    vt::Ref<SkinsCircularMenu> self(this);
    RequestRewardedVideo(
        [self](const Reward& reward) {
            if (self) self->OnAdWatchComplete(reward);
        },
        {}, m_NoVideoNotice.get());
}

void SkinsCircularMenu::OnAdWatchComplete(const Reward& reward) {
    (void)reward;
    SkinsManager* skins = SkinsManager::Instance.get();
    const std::string id = mSkinIdToClaim;
    SkinBox* box = m_SelectedSkinBoxToClaim.get();
    m_SelectedSkinBoxToClaim = nullptr;
    mSkinIdToClaim.clear();
    if (!skins || id.empty()) return;
    UnSelect();
    // The box still shows the claimed skin unless the carousel has handed it another meanwhile.
    if (box && box->pSkinId != id) box = nullptr;
    if (box) {
        box->OnSelect();
        box->DisableWatchAdButton();
    }
    SelectSkin(id);
    skins->UnlockNormalSkin(id);
    m_CurrentSkinBox = box;
    // Every box is drawn again from the new lock state (a copy of the box, or the skin's box elsewhere).
    if (auto* bank = GetComponent<vt::ListBank>()) bank->NotifyContentChanged();
}

// ---- PremiumSkinCircularMenu ----

void PremiumSkinCircularMenu::OnSkinSelect(PremiumSkinBox* selectedSkinBox) {
    if (!selectedSkinBox || selectedSkinBox->pSkinId.empty() || !SkinsManager::Instance) return;
    UnSelect();
    selectedSkinBox->OnSelect();
    SelectSkin(selectedSkinBox->pSkinId);
    m_CurrentSkinBox = selectedSkinBox;
    MarkCopies(*this, selectedSkinBox);
}

void PremiumSkinCircularMenu::UnSelect() { UnmarkAll(*this, m_CurrentSkinBox.get()); }

}  // namespace vantrel
