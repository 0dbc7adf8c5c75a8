/*
 * Draws the skin boxes of both carousels and passes their clicks on. The carousel hands a box its
 * content; the box takes the skin id from it, asks the SkinsManager for icon and name, and sets
 * its marks from the stored selection. A click on select goes up to the carousel, which decides
 * and then calls back OnSelect or OnUnSelect, so a box changes no stored state itself. Without a
 * SkinsManager the boxes draw blank.
 */
#include "items/skin_boxes.h"

#include "items/skin_circular_menus.h"
#include "items/skin_list_banks.h"
#include "items/skins_manager.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace vantrel {
namespace {

std::string SelectedId() {
    const SkinsManager* skins = SkinsManager::Instance.get();
    return skins ? skins->pSelectedItemId : std::string();
}

// Lets a box leave out parts: an unset reference is passed over.
void SetShown(const vt::Ref<vt::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Boxes are copies the carousel makes at run time, so each binds its own buttons.
template <class Box>
void Bind(const vt::Ref<vt::GameObject>& object, Box* box, void (Box::*handler)()) {
    if (!object) return;
    if (auto* button = object->GetComponent<vt::Button>()) button->onClick.Add(box, handler);
}

// Asks for no lock state, so a locked skin can be previewed too.
void Preview(const std::string& skinId) {
    if (SkinsManager* skins = SkinsManager::Instance.get()) skins->ShowSkinPreview(skinId);
}

}  // namespace

// ---- SkinBox ----

void SkinBox::Awake() {
    Bind(m_SelectButton, this, &SkinBox::OnClickSelect);
    Bind(m_WatchAdButton, this, &SkinBox::OnClickWatchAd);
    Bind(m_PreviewButton, this, &SkinBox::OnClickPreview);
}

// Looked up at each use; callers test for null, as a box may stand outside a carousel.
SkinsCircularMenu* SkinBox::carousel() const { return GetComponentInParent<SkinsCircularMenu>(true); }

void SkinBox::UpdateDisplayContent(vt::ListContent& content) {
    vt::ListBox::UpdateDisplayContent(content);
    auto* record = dynamic_cast<LockedItemContent*>(&content);
    // Content of another type leaves the skin shown before in place.
    if (!record) return;
    m_ItemLockData = record->_ItemLockData;
    pSkinId = m_ItemLockData._ItemId;
    const SkinsManager* skins = SkinsManager::Instance.get();
    if (m_SkinIcon) m_SkinIcon->sprite = skins ? skins->GetNormalItemIcon(pSkinId) : nullptr;
    if (m_TxtSkinName) m_TxtSkinName->text = skins ? skins->GetNormalItemDisplayName(pSkinId) : std::string();
    // Must follow the two assignments above, since the marks are worked out from the record and
    // the id.
    SetBoxItems();
}

void SkinBox::SetBoxItems() {
    // The test for an empty id matters: without a manager SelectedId is empty too, and a blank box
    // would otherwise count as selected.
    const bool selected = !pSkinId.empty() && pSkinId == SelectedId();
    const bool unlocked = m_ItemLockData._IsUnlocked;
    const bool pending = m_ItemLockData._IsClaimPending;
    SetShown(m_LockedImage, !selected && !unlocked && !pending);
    SetShown(m_SelectButton, !selected && (unlocked || pending));
    // A record with both flags set counts as unlocked, so it offers no video.
    SetShown(m_WatchAdButton, !selected && !unlocked && pending);
    SetShown(m_SelectedImage, selected);
    // Only tells the carousel which box is current. Drawing does not go through OnSelect, so it
    // leaves the other carousel alone.
    if (selected)
        if (SkinsCircularMenu* menu = carousel()) menu->SetDefaultSelected(this);
}

void SkinBox::OnSelect() {
    SetShown(m_SelectButton, false);
    SetShown(m_SelectedImage, true);
    // This ends in OnUnSelect on the premium boxes, which calls no carousel, so the two menus
    // cannot call each other in a loop.
    if (m_PremiumMenu) m_PremiumMenu->UnSelect();
}

void SkinBox::OnUnSelect() {
    SetShown(m_SelectButton, true);
    SetShown(m_SelectedImage, false);
}

// The visible mark is itself the state; a box with no such image never counts as marked.
bool SkinBox::isMarked() const { return m_SelectedImage && m_SelectedImage->activeSelf(); }

void SkinBox::OnClickPreview() { Preview(pSkinId); }

void SkinBox::DisableWatchAdButton() { SetShown(m_WatchAdButton, false); }

void SkinBox::OnClickSelect() {
    if (SkinsCircularMenu* menu = carousel()) menu->OnSkinSelect(this);
}

void SkinBox::OnClickWatchAd() {
    if (SkinsCircularMenu* menu = carousel()) menu->OnClickWatchAdToClaim(this);
}

// ---- PremiumSkinBox ----

void PremiumSkinBox::Awake() {
    Bind(m_SelectButton, this, &PremiumSkinBox::OnClickSelect);
    Bind(m_PreviewButton, this, &PremiumSkinBox::OnClickPreview);
}

PremiumSkinCircularMenu* PremiumSkinBox::carousel() const {
    return GetComponentInParent<PremiumSkinCircularMenu>(true);
}

// The content carries just an id, as premium skins have no lock record.
void PremiumSkinBox::UpdateDisplayContent(vt::ListContent& content) {
    vt::ListBox::UpdateDisplayContent(content);
    auto* id = dynamic_cast<StringListContent*>(&content);
    if (!id) return;
    pSkinId = id->Value;
    const SkinsManager* skins = SkinsManager::Instance.get();
    if (m_SkinIcon) m_SkinIcon->sprite = skins ? skins->GetPremiumItemIcon(pSkinId) : nullptr;
    if (m_TxtSkinName)
        m_TxtSkinName->text = skins ? skins->GetPremiumItemDisplayName(pSkinId) : std::string();
    SetBoxItems();
    ShowOutline();
}

void PremiumSkinBox::SetBoxItems() {
    const bool selected = !pSkinId.empty() && pSkinId == SelectedId();
    SetShown(m_SelectButton, !selected);
    SetShown(m_SelectedImage, selected);
    if (selected)
        if (PremiumSkinCircularMenu* menu = carousel()) menu->SetDefaultSelected(this);
}

void PremiumSkinBox::ShowOutline() {
    const SkinsManager* skins = SkinsManager::Instance.get();
    // Set on every draw, off when there is no manager, so a reused box does not keep the outline
    // of its previous skin.
    if (m_Outline) m_Outline->SetEnabled(skins && skins->ShowPremiumItemOutline(pSkinId));
}

void PremiumSkinBox::OnSelect() {
    SetShown(m_SelectButton, false);
    SetShown(m_SelectedImage, true);
    if (m_NormalSkinMenu) m_NormalSkinMenu->UnSelect();
}

void PremiumSkinBox::OnUnSelect() {
    SetShown(m_SelectButton, true);
    SetShown(m_SelectedImage, false);
}

bool PremiumSkinBox::isMarked() const { return m_SelectedImage && m_SelectedImage->activeSelf(); }

void PremiumSkinBox::OnClickPreview() { Preview(pSkinId); }

void PremiumSkinBox::OnClickSelect() {
    // The carousel checks only that the id is not empty; no unlock test applies here.
    if (PremiumSkinCircularMenu* menu = carousel()) menu->OnSkinSelect(this);
}

}  // namespace vantrel
