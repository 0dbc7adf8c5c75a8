/*
 * Assembles the store screen as a card with two tabs, a coin balance and the Back and Play
 * buttons, and wires the parts into UIStore and its two menus. Each tab is made in two steps: Tab
 * creates the menu, its content and a bare inactive entry box, then a Build...Entry function fills
 * that box and hands it to the menu as its template. The confirm dialog is connected separately
 * through SetStoreDialog.
 */
#include "store_builder.h"

#include <string>

#include "art/palette.h"
#include "platform/game_object.h"
#include "platform/render/sprites.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "ui/screens/ui_coins_store_menu.h"
#include "ui/screens/ui_confirm_db.h"
#include "ui/screens/ui_power_up_store_menu.h"
#include "ui/screens/ui_store.h"
#include "ui/ui_button.h"
#include "ui/ui_item.h"
#include "ui/ui_manager.h"
#include "ui_art.h"
#include "ui_style.h"

namespace vantrel {
namespace {

constexpr vt::Vector2 kCard{960, 560};
constexpr vt::Vector2 kCoinPack{200, 270};  // one box of a tab's row
constexpr vt::Vector2 kPowerUp{220, 270};
// Placed at y -4, the area spans -149 to 141, clear of the tab buttons above (bottom edge 157) and
// of Back and Play below (top edge -190). Its width takes four 220-wide power-up boxes (880) but
// not five.
constexpr vt::Vector2 kTabArea{940, 290};

// A tab button: the open tab's button is the disabled one, and shows green.
UIButton* TabButton(vt::Transform& card, const std::string& name, const std::string& label, float x) {
    UIButton* tab = SpriteButton(card, name, label, "ButtonBlue", {240, 70}, {x, 192}, 28);
    tab->_NormalImage = vt::Sprites::Get("ButtonBlue");
    tab->_DisabledImage = vt::Sprites::Get("ButtonGreen");
    return tab;
}

// A tab: the menu over the row's area, its content and, beside the content, its entry template, which
// waits inactive (it is copied, never shown).
template <class Menu>
Menu* Tab(vt::Transform& card, const std::string& name, vt::Vector2 entrySize, vt::GameObject*& entry) {
    vt::RectTransform* area = vt::CreateRect(card, name, kTabArea, {0, -4});
    auto* menu = area->gameObject()->template AddComponent<Menu>();
    menu->_Visible = false;
    menu->_State = State::INTERACTIVE;
    vt::GameObject* content = vt::CreateStretched(area->transform(), "Content")->gameObject();
    // Both fields name the same object. The entry is its sibling under the area, so hiding or
    // emptying the content leaves the template alone.
    menu->m_Panel = content;
    menu->m_Content = content;

    vt::Image* face = Sliced(area->transform(), "Entry", "RoundedRect", entrySize, {}, palette::kBoxFace);
    face->raycastTarget = false;
    entry = face->gameObject();
    entry->SetActive(false);
    return menu;
}

// The price label and the Buy button are kept in no field here, so their object names are the
// handle they leave; check the menu's code before renaming them. Rows are placed from the centre
// of the 270-high box: Buy spans -132 to -76, just inside the bottom edge at -135.
void BuildPowerUpEntry(UIPowerUpStoreMenu& menu, vt::GameObject& entry) {
    vt::Transform& box = entry.transform();
    auto* item = entry.AddComponent<UIItem>();
    item->_Background = Picture(box, "Icon", "IconHammer", {108, 108}, {0, 74});
    // Room for a name on two lines.
    item->_Text = BoldLabel(box, "TxtName", "", {206, 52}, {0, -2}, 20, kInk);
    BoldLabel(box, "TxtCoins", "", {206, 30}, {0, -50}, 22, palette::kGoldInk);
    SpriteButton(box, "BtnBuy", "Buy", "ButtonGreen", {150, 56}, {0, -104}, 26);
    menu.m_Template = item;
}

void BuildCoinPackEntry(UICoinsStoreMenu& menu, vt::GameObject& entry) {
    vt::Transform& box = entry.transform();
    auto* item = entry.AddComponent<UIItem>();
    item->_Background = Picture(box, "Coin", "Coin", {104, 104}, {0, 62});
    // Here TxtCoins is the item's main text, whereas in a power-up entry that role belongs to
    // TxtName and TxtCoins is a separate label.
    item->_Text = BoldLabel(box, "TxtCoins", "", {190, 40}, {0, -22}, 26, kInk);
    SpriteButton(box, "BtnGet", "Get", "ButtonGreen", {150, 56}, {0, -104}, 26);
    menu.m_Template = item;
}

}  // namespace

UIStore* BuildStore(vt::Transform& canvas, UIManager& ui) {
    // This comes first because the tab buttons look up their sprites by name as they are built.
    RegisterUiArt();
    vt::GameObject* content = nullptr;
    auto* store = ScreenRoot<UIStore>(canvas, "Store", content);
    vt::Transform& card = Card(content, kCard, "STORE");

    // The 240-wide tabs at -135 and 135 leave a gap of 30 between them. The right one ends at 255,
    // and the balance pill starts at 295.
    store->m_BtnCoins = TabButton(card, "BtnCoins", "Coins", -135);
    store->m_BtnPowerUps = TabButton(card, "BtnPowerUps", "Power-ups", 135);

    // The balance, top right.
    vt::Image* pill = Sliced(card, "CoinPill", "RoundedRect", {160, 52}, {375, 192}, palette::kBoxFace);
    pill->raycastTarget = false;
    Picture(pill->transform(), "CoinIcon", "Coin", {36, 36}, {-50, 0});
    store->m_TxtTotalCoins = BoldLabel(pill->transform(), "TxtTotalCoins", "0", {96, 48}, {22, 0}, 26, kInk,
                                       vt::TextAnchor::MiddleLeft);

    // Each Tab call overwrites this pointer, so an entry must be filled before the next tab is
    // created.
    vt::GameObject* entry = nullptr;
    UICoinsStoreMenu* coins = Tab<UICoinsStoreMenu>(card, "CoinsMenu", kCoinPack, entry);
    BuildCoinPackEntry(*coins, *entry);
    store->m_UICoinsStoreMenu = coins;
    UIPowerUpStoreMenu* powerUps = Tab<UIPowerUpStoreMenu>(card, "PowerUpsMenu", kPowerUp, entry);
    BuildPowerUpEntry(*powerUps, *entry);
    store->m_UIPowerUpStoreMenu = powerUps;

    SpriteButton(card, "BtnBack", "Back", "ButtonRed", {200, 64}, {-130, -222}, 28);
    SpriteButton(card, "BtnPlay", "Play", "ButtonGreen", {200, 64}, {130, -222}, 28);

    ui._UIStore = store;
    return store;
}

// BuildStore leaves the power-up menu's dialog unset, so call this once both exist. Without a
// power-up menu it does nothing.
void SetStoreDialog(UIStore& store, UIConfirmDB* dialog) {
    if (store.m_UIPowerUpStoreMenu) store.m_UIPowerUpStoreMenu->m_UIConfirmDB = dialog;
}

}  // namespace vantrel
