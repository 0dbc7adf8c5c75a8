// The skin store: two tabs, the normal skins and the premium skins. Closing it rebuilds the bow with the
// chosen skin while a level is on, then tells whoever opened the store.
#pragma once

#include "platform/event.h"
#include "ui/ui_screen.h"

namespace vt {
class Button;
class GameObject;
}  // namespace vt

namespace vantrel {

class UIStoreV2 : public vt::Behaviour<UIStoreV2, UIScreen> {
public:
    vt::Ref<vt::Button> m_BtnSkins;
    vt::Ref<vt::Button> m_BtnPremium;
    vt::Ref<vt::GameObject> m_SkinsMenu;
    vt::Ref<vt::GameObject> m_PremiumSkinsMenu;

    // Raised when the player finishes with the store. Openers add (or assign) their handler first.
    vt::Event<> OnSkinSelectionCompleteCallback;

    // Opening always lands on the normal skins.
    void SetVisibility(bool isVisible) override;

    // Bound to the two tab buttons and the control that closes the store.
    void OnSelectSkinTab();
    void OnSelecPremiumTab();
    void OnSkinSelectionComplete();
    // The back key closes the store as Done does.
    bool OnBackKey() override;
};

}  // namespace vantrel
