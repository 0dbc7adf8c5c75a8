#include "menu_builder.h"

#include <algorithm>
#include <string>

#include "art/palette.h"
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

UILevelSelection* BuildLevelSelection(vt::Transform& canvas, int levelCount) {
    vt::GameObject* content = nullptr;
    auto* screen = ScreenRoot<UILevelSelection>(canvas, "LevelSelection", content);
    // Five entries to a row, centred on a card that grows with the rows.
    constexpr int kPerRow = 5;
    constexpr float kStep = 116;
    const int rows = std::max(1, (levelCount + kPerRow - 1) / kPerRow);
    const float height = 250 + static_cast<float>(rows) * kStep;
    vt::Transform& card = Card(content, {720, height});
    BoldLabel(card, "TxtTitle", "LEVELS", {600, 70}, {0, height * 0.5f - 60}, 44, kInk);
    for (int i = 0; i < levelCount; ++i) {
        const int row = i / kPerRow, col = i % kPerRow;
        const int inRow = row == rows - 1 ? levelCount - row * kPerRow : kPerRow;
        const float x = (static_cast<float>(col) - static_cast<float>(inRow - 1) * 0.5f) * kStep;
        const float y = height * 0.5f - 165 - static_cast<float>(row) * kStep;
        SpriteButton(card, std::to_string(i), std::to_string(i + 1), "ButtonBlue", {96, 96}, {x, y}, 40);
    }
    SpriteButton(card, "BtnBack", "Back", "ButtonRed", {200, 64}, {0, -height * 0.5f + 60});
    return screen;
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
