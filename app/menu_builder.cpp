/*
 * Builds the main menu and wires it to the screens around it in two steps. BuildMenus creates the
 * menu and the level selection, points each at the other and stores both in the UIManager.
 * ConnectMainMenu later fills in the links to screens built elsewhere, reading them from the same
 * UIManager. BuildOptionsScreen copies the main menu from there as well, so it belongs between the
 * two calls.
 */
#include "menu_builder.h"

#include <algorithm>
#include <memory>
#include <string>

#include "art/palette.h"
#include "level_selection_builder.h"
#include "menu_art.h"
#include "platform/render/background_renderer.h"
#include "platform/render/sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/screens/ui_confirm_db.h"
#include "ui/screens/ui_level_selection.h"
#include "ui/screens/ui_main_menu.h"
#include "ui/screens/ui_options_v2.h"
#include "ui/ui_main_action.h"
#include "ui/ui_manager.h"
#include "ui_style.h"

namespace vantrel {
namespace {

// A round icon button with its caption underneath.
vt::Image* MenuIconButton(vt::Transform& card, const std::string& name, const char* face, const char* icon,
                          const std::string& caption, vt::Vector2 position) {
    UIButton* button = SpriteButton(card, name, "", face, {88, 88}, position);
    vt::Image* glyph = Picture(button->transform(), "Icon", icon, {42, 42}, {0, 3});
    BoldLabel(card, "Txt" + name, caption, {116, 30}, {position.x, position.y - 62}, 22, kInk);
    // The icon is returned rather than the button, so that a caller can swap its sprite later, as
    // the sound button needs for its on and off pictures.
    return glyph;
}

// The popup an outdated build shows over everything: it takes the whole window, so nothing else can be
// pressed, and its OK is an engine button whose action the update check sets.
void BuildForceUpdatePopup(vt::Transform& root, UIMainMenu& menu) {
    // Stretched over the root it is given, which is the menu's own transform and not its card;
    // inside the card it would cover only 640 x 480.
    vt::RectTransform* popup = vt::CreateStretched(root, "ForceUpdatePopup");
    vt::Transform& card = Card(popup->gameObject(), {560, 300}, "UPDATE");
    BoldLabel(card, "TxtDescription", "A new version of the game is out. Please update to keep playing.",
              {480, 110}, {0, 20}, 26, kInk);
    vt::Image* face = Sliced(card, "BtnForceUpdateOk", "ButtonGreen", {200, 68}, {0, -96});
    BoldLabel(face->transform(), "TxtBtnForceUpdateOk", "Update", {180, 60}, {0, 3}, 28, vt::Color::white());
    auto* ok = face->gameObject()->AddComponent<vt::Button>();
    ok->targetGraphic = face;
    face->gameObject()->AddComponent<UIMainAction>();
    menu.m_ForceUpdateOkButton = ok;
    menu.m_ForceUpdatePopup = popup->gameObject();
    // Hidden last; the menu keeps the reference it needs to show it again.
    popup->gameObject()->SetActive(false);
}

UIMainMenu* BuildMainMenu(vt::Transform& canvas) {
    // Has to precede the buttons and sprite lookups below, which ask for this art by name.
    RegisterMenuArt();
    vt::GameObject* content = nullptr;
    auto* menu = ScreenRoot<UIMainMenu>(canvas, "MainMenu", content);
    // The game opens on it.
    menu->_Visible = true;
    vt::Transform& card = Card(content, {640, 480});
    BoldLabel(card, "TxtTitle", "VANTREL", {560, 90}, {0, 170}, 64, palette::kRed.base);
    BoldLabel(card, "TxtTagline", "Bend the shot. Burst every target.", {560, 40}, {0, 110}, 24, kInk);
    SpriteButton(card, "BtnPlay", "Play", "ButtonGreen", {280, 88}, {0, 20}, 38)
        ->gameObject()
        ->AddComponent<UIMainAction>();
    // Sound, settings, skins and exit along the bottom.
    menu->m_Sound =
        MenuIconButton(card, "BtnSound", "RoundButtonGreen", "IconSoundOn", "Sound", {-240, -110});
    menu->m_SoundOnSprite = vt::Sprites::Get("IconSoundOn");
    menu->m_SoundOffSprite = vt::Sprites::Get("IconSoundOff");
    MenuIconButton(card, "BtnSettings", "RoundButtonBlue", "IconGear", "Settings", {-120, -110});
    MenuIconButton(card, "BtnStore", "RoundButtonOrange", "IconSkins", "Skins", {0, -110});
    MenuIconButton(card, "BtnLeaderboard", "RoundButtonGreen", "Star", "Scores", {120, -110});
    MenuIconButton(card, "BtnExit", "RoundButtonRed", "IconExit", "Exit", {240, -110});
    // Added after the card, as a later sibling of the menu's content, to lie over it.
    BuildForceUpdatePopup(menu->transform(), *menu);
    return menu;
}

}  // namespace

void BuildMenus(vt::Transform& canvas, UIManager& ui, int levelCount) {
    UIMainMenu* menu = BuildMainMenu(canvas);
    UILevelSelection* selection = BuildLevelSelection(canvas, levelCount);
    selection->m_UIMainMenu = menu;
    menu->m_UILevelSelection = selection;
    ui._UIMainMenu = menu;
    ui._UILevelSelection = selection;
}

void ConnectMainMenu(UIManager& ui, vt::BackgroundRenderer* background, UIConfirmDB* dialog) {
    UIMainMenu* menu = ui._UIMainMenu.get();
    if (!menu) return;
    // Copies what the holder has at this moment: a settings or store screen registered afterwards
    // does not reach the menu.
    menu->m_UIOptions = ui._UIOptionsV2;
    // The skin store, unlike the level selection's store button, which opens the holder's
    // _UIStore.
    menu->m_UIStore = ui._UIStoreV2;
    menu->m_UIConfirmDB = dialog;
    menu->m_BgRenderer = background;
    // The sprite is dereferenced at once, so MenuSky must already be registered; BuildMainMenu
    // does that before BuildMenus puts a menu in the holder.
    menu->m_MenuBgMaterial = std::make_shared<const vt::Material>(
        vt::Material{vt::Sprites::Get("MenuSky")->texture, vt::Color::white()});
}

}  // namespace vantrel
