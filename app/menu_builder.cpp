#include "menu_builder.h"

#include "art/palette.h"
#include "level_selection_builder.h"
#include "platform/ui/text.h"
#include "ui/screens/ui_level_selection.h"
#include "ui/screens/ui_main_menu.h"
#include "ui/ui_manager.h"
#include "ui_style.h"

namespace vantrel {
namespace {

UIMainMenu* BuildMainMenu(vt::Transform& canvas) {
    vt::GameObject* content = nullptr;
    auto* menu = ScreenRoot<UIMainMenu>(canvas, "MainMenu", content);
    vt::Transform& card = Card(content, {560, 360});
    BoldLabel(card, "TxtTitle", "VANTREL", {500, 90}, {0, 100}, 64, palette::kRed.base);
    BoldLabel(card, "TxtTagline", "Bend the shot. Burst every target.", {500, 40}, {0, 36}, 24, kInk);
    SpriteButton(card, "BtnPlay", "Play", "ButtonGreen", {260, 84}, {0, -80}, 36);
    return menu;
}

}  // namespace

void BuildMenus(vt::Transform& canvas, UIManager& ui, int levelCount) {
    UIMainMenu* menu = BuildMainMenu(canvas);
    UILevelSelection* selection = BuildLevelSelection(canvas, levelCount);
    selection->m_UIMainMenu = menu;
    ui._UIMainMenu = menu;
    ui._UILevelSelection = selection;
}

}  // namespace vantrel
