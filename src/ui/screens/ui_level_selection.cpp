/*
 * Moves the player between the level list, the main menu and the store; showing the screen has its
 * menu rebuild the list, and the store's two exits land in OnExitFromStore or OnPlayFromStore.
 */
#include "ui/screens/ui_level_selection.h"

#include <string>

#include "platform/game_object.h"
#include "ui/screens/ui_level_selection_menu.h"
#include "ui/screens/ui_main_menu.h"
#include "ui/ui_item.h"

namespace vantrel {

void UILevelSelection::SetVisibility(bool isVisible) {
    UIScreen::SetVisibility(isVisible);
    if (isVisible && m_UILevelSelectionMenu) m_UILevelSelectionMenu->SetUpMenu();
}

bool UILevelSelection::OnBackKey() {
    SetVisibility(false);
    if (m_UIMainMenu) m_UIMainMenu->SetVisibility(true);
    return true;
}

void UILevelSelection::OnClick(UIItem* item, const vt::PointerEventData*) {
    const std::string& name = item->gameObject()->name;
    if (name == "BtnBack") {
        OnBackKey();
    } else if (name == "BtnStore") {
        // Without a store callback the click does nothing, so the player is not left with this
        // screen hidden.
        if (!m_OpenStore) return;
        m_OpenStore();
        SetVisibility(false);
    }
}

void UILevelSelection::OnExitFromStore() {
    if (m_UIMainMenu) m_UIMainMenu->SetVisibility(true);
}

void UILevelSelection::OnPlayFromStore() { SetVisibility(true); }

}  // namespace vantrel
