// A plain grid of skin boxes for one tab of the skin store (the carousel skin menus replace it later):
// each box shows the skin's icon, a lock while a normal skin is locked and a mark on the selected skin.
// Pressing an unlocked normal skin or any premium skin selects it; a skin declined at its unlock offer
// (claim pending) shows a video button that unlocks and selects it.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"

namespace vt {
class GameObject;
class Image;
}  // namespace vt

namespace vantrel {

class UINotice;

class SkinGrid : public vt::Behaviour<SkinGrid> {
public:
    struct Box {
        std::string _ItemId;
        vt::Ref<vt::Image> m_SkinIcon;
        vt::Ref<vt::GameObject> m_LockedImage;
        vt::Ref<vt::GameObject> m_SelectedImage;
        vt::Ref<vt::GameObject> m_WatchAdButton;  // shown while the skin is claim pending (may be absent)
    };

    // Settings: premium skins are never locked.
    bool m_Premium = false;
    std::vector<Box> m_Boxes;
    // Says so when a video button finds no video ready (may be absent).
    vt::Ref<UINotice> m_NoVideoNotice;

    // Each time the tab opens, the boxes show the skin manager's state (and on the first frame, by when
    // the unlock data has been read).
    void OnEnable() override { Refresh(); }
    void Start() override { Refresh(); }
    void Refresh();

    // Selects the skin when it may be selected (and stores the choice); a locked skin changes nothing.
    void OnClickBox(const std::string& itemId);

    bool IsSelectable(const std::string& itemId) const;
    bool IsClaimPending(const std::string& itemId) const;

    // A claim-pending skin's video button: with the reward the skin is unlocked and selected; with no
    // video ready the notice says so and nothing changes.
    void OnClickWatchAdToClaim(const std::string& itemId);
    void OnAdWatchComplete(const std::string& itemId);
};

}  // namespace vantrel
