// The level selection screen: the paged level list, a way back to the main menu and one to the store.
#pragma once

#include <functional>

#include "ui/ui_screen.h"

namespace vantrel {

class UILevelSelectionMenu;
class UIMainMenu;

class UILevelSelection : public vt::Behaviour<UILevelSelection, UIScreen> {
public:
    vt::Ref<UILevelSelectionMenu> m_UILevelSelectionMenu;
    vt::Ref<UIMainMenu> m_UIMainMenu;
    // Shows the coins and power-up store. Whoever fills it has the store call OnExitFromStore when the
    // player leaves it and OnPlayFromStore when the player goes back to play.
    std::function<void()> m_OpenStore;

    // Showing it rebuilds the level list.
    void SetVisibility(bool isVisible) override;
    // "BtnBack" goes to the main menu; "BtnStore" opens the store and hides this screen.
    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override;
    // The back key is "Back".
    bool OnBackKey() override;

    // Back from the store: to the main menu, or to this screen again.
    void OnExitFromStore();
    void OnPlayFromStore();
};

}  // namespace vantrel
