// The main menu, shown when the player leaves a level from the game-over screen or the settings. For now
// it offers Play, which starts the level the player has reached; sound, settings, store and exit join it
// with the menus.
#pragma once

#include "ui/ui_screen.h"

namespace vt {
class GameObject;
}

namespace vantrel {

class UIMainMenu : public vt::Behaviour<UIMainMenu, UIScreen> {
public:
    // "BtnPlay": hides the menu and starts the level the player has reached.
    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override;
    // It has no back: the back key stays with it, and the screens beneath never see it.
    bool OnBackKey() override { return true; }
};

}  // namespace vantrel
