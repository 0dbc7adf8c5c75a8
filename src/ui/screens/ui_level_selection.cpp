#include "ui/screens/ui_level_selection.h"

#include <charconv>
#include <string>

#include "core/game_manager.h"
#include "core/level_info.h"
#include "platform/game_object.h"
#include "ui/screens/ui_main_menu.h"
#include "ui/ui_item.h"

namespace vantrel {

bool UILevelSelection::OnBackKey() {
    SetVisibility(false);
    if (m_UIMainMenu) m_UIMainMenu->SetVisibility(true);
    return true;
}

void UILevelSelection::OnClick(UIItem* item, const vt::PointerEventData*) {
    const std::string& name = item->gameObject()->name;
    if (name == "BtnBack") {
        OnBackKey();
        return;
    }
    int index = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (error != std::errc() || end != name.data() + name.size() || index < 0) return;
    if (GameManager* gm = GameManager::pInstance.get())
        gm->StartGameLevel(LevelInfo(index + 1, false, 0, 0, 0));
    SetVisibility(false);
}

}  // namespace vantrel
