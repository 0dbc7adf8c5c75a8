// The boxes of the two skin carousels. A box shows the skin the carousel hands it: icon, name and, by the
// skin's state, a lock, a select button, a video button that claims a declined skin, or the selected mark.
// Its buttons call its carousel (select, claim) and the skin preview.
#pragma once

#include <string>

#include "items/item_lock_data.h"
#include "platform/ui/list_bank.h"

namespace vt {
class GameObject;
class Image;
class Text;
}  // namespace vt

namespace vantrel {

class PremiumSkinCircularMenu;
class SkinsCircularMenu;

class SkinBox : public vt::Behaviour<SkinBox, vt::ListBox> {
public:
    // Settings.
    vt::Ref<vt::Image> m_SkinIcon;
    vt::Ref<vt::Text> m_TxtSkinName;
    vt::Ref<vt::GameObject> m_LockedImage;
    vt::Ref<vt::GameObject> m_WatchAdButton;
    vt::Ref<vt::GameObject> m_SelectButton;
    vt::Ref<vt::GameObject> m_SelectedImage;
    vt::Ref<PremiumSkinCircularMenu> m_PremiumMenu;
    // Opens the preview popup (may be absent).
    vt::Ref<vt::GameObject> m_PreviewButton;

    // The lock record shown, as it was when the box was last drawn, and its skin.
    ItemLockData m_ItemLockData;
    std::string pSkinId;

    // Binds the select, video and preview buttons.
    void Awake() override;

    // Takes the content's lock record, shows its icon and name, then its state.
    void UpdateDisplayContent(vt::ListContent& content) override;
    // Lock, select, video and selected marks by state; the selected skin's box becomes its carousel's
    // current box.
    void SetBoxItems();
    // Marked as the selected skin; the premium carousel loses its mark.
    void OnSelect();
    void OnUnSelect();
    void OnClickPreview();
    void DisableWatchAdButton();

    bool isMarked() const;
    // The carousel this box belongs to.
    SkinsCircularMenu* carousel() const;

private:
    void OnClickSelect();
    void OnClickWatchAd();
};

class PremiumSkinBox : public vt::Behaviour<PremiumSkinBox, vt::ListBox> {
public:
    // Settings.
    vt::Ref<vt::Image> m_SkinIcon;
    vt::Ref<vt::Image> m_Outline;
    vt::Ref<vt::Text> m_TxtSkinName;
    vt::Ref<vt::GameObject> m_SelectButton;
    vt::Ref<vt::GameObject> m_SelectedImage;
    vt::Ref<SkinsCircularMenu> m_NormalSkinMenu;
    // Opens the preview popup (may be absent).
    vt::Ref<vt::GameObject> m_PreviewButton;

    std::string pSkinId;

    void Awake() override;

    void UpdateDisplayContent(vt::ListContent& content) override;
    // Premium skins are always available: either the select button or the selected mark.
    void SetBoxItems();
    // The outline shows exactly when the catalogue asks for it.
    void ShowOutline();
    // Marked as the selected skin; the normal carousel loses its mark.
    void OnSelect();
    void OnUnSelect();
    void OnClickPreview();

    bool isMarked() const;
    PremiumSkinCircularMenu* carousel() const;

private:
    void OnClickSelect();
};

}  // namespace vantrel
