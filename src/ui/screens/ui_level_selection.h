// The level selection screen, shown when the player leaves a level from the HUD: one entry per level of
// the table, each named by its index and captioned with its number, and a way back to the main menu.
// Stars, pages and the store button come with the menus.
#pragma once

#include "ui/ui_screen.h"

namespace vt {
class GameObject;
}

namespace vantrel {

class UIMainMenu;

class UILevelSelection : public vt::Behaviour<UILevelSelection, UIScreen> {
public:
    vt::Ref<UIMainMenu> m_UIMainMenu;

    // "BtnBack" goes to the main menu; any other name is a level entry ("0", "1", ...), which starts
    // that level.
    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override;
    // The back key is "Back".
    bool OnBackKey() override;
};

}  // namespace vantrel
