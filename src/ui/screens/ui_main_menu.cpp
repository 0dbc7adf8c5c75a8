#include "ui/screens/ui_main_menu.h"

#include "core/game_manager.h"
#include "platform/game_object.h"
#include "ui/ui_item.h"

namespace vantrel {

void UIMainMenu::OnClick(UIItem* item, const vt::PointerEventData*) {
    if (item->gameObject()->name != "BtnPlay") return;
    SetVisibility(false);
    if (GameManager* gm = GameManager::pInstance.get()) gm->StartGameLevel();
}

}  // namespace vantrel
