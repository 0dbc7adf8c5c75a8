#include "level_selection_builder.h"

#include <string>

#include "art/palette.h"
#include "platform/game_object.h"
#include "platform/render/sprites.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "ui/screens/ui_level_selection.h"
#include "ui/screens/ui_level_selection_menu.h"
#include "ui/screens/ui_store.h"
#include "ui/ui_button.h"
#include "ui/ui_manager.h"
#include "ui_style.h"

namespace vantrel {
namespace {

constexpr vt::Vector2 kEntrySize{128, 128};

// The entry every level of a page is copied from: its number, a row of stars for each star count (the
// one for the level's count is shown), its best score, and a lock while it is locked. Kept inactive.
UIButton* EntryTemplate(vt::Transform& parent) {
    UIButton* entry = SpriteButton(parent, "LevelEntry", "", "ButtonBlue", kEntrySize, {}, 44);
    vt::Transform& face = entry->transform();
    entry->_Text = BoldLabel(face, "TxtLevel", "1", {120, 56}, {0, 24}, 46, vt::Color::white());
    entry->_Text->raycastTarget = false;
    for (int stars = 0; stars <= 3; ++stars) {
        vt::Transform& row =
            vt::CreateRect(face, "Star" + std::to_string(stars), {112, 36}, {0, -20})->transform();
        for (int i = 0; i < 3; ++i) {
            const bool lit = i < stars;
            // The middle star sits a little higher, as on the level-complete card.
            Picture(row, "Slot" + std::to_string(i), "Star", {32, 32},
                    {(static_cast<float>(i) - 1) * 34, i == 1 ? 3.0f : 0.0f},
                    lit ? vt::Color::white() : palette::kNight.WithAlpha(0.3f));
        }
        row.gameObject()->SetActive(false);
    }
    vt::Text* score = BoldLabel(face, "TxtScore", "0", {120, 24}, {0, -47}, 18, vt::Color::white());
    score->raycastTarget = false;
    Picture(face, "LockIcon", "Lock", {46, 46}, {0, -26});
    entry->gameObject()->SetActive(false);
    return entry;
}

// A page button: an arrow on a round face, faded while there is no page that way.
UIButton* PageButton(vt::Transform& parent, const std::string& name, const std::string& arrow, float x) {
    UIButton* button = SpriteButton(parent, name, arrow, "RoundButtonBlue", {76, 76}, {x, 0}, 40);
    button->_DisabledImage = vt::Sprites::Get("RoundButtonBlue");
    return button;
}

}  // namespace

UILevelSelection* BuildLevelSelection(vt::Transform& canvas, int levelCount) {
    vt::GameObject* content = nullptr;
    auto* screen = ScreenRoot<UILevelSelection>(canvas, "LevelSelection", content);
    // Fits a 4:3 window too, where the canvas is about 1110 units wide.
    constexpr vt::Vector2 kCard{960, 620};
    vt::Transform& card = Card(content, kCard, "LEVELS");

    // The list: an invisible area under the entries that takes swipes and the wheel.
    vt::Image* area =
        vt::CreateImage(card, "LevelList", {780, 460}, {0, 20}, vt::Color::white().WithAlpha(0));
    auto* menu = area->gameObject()->AddComponent<UILevelSelectionMenu>();
    menu->_Visible = false;
    menu->_State = State::INTERACTIVE;
    menu->m_ParentUIScreen = screen;
    menu->m_BkgUnlockedLevel = vt::Sprites::Get("ButtonBlue");
    menu->m_BkgLockedLevel = vt::Sprites::Get("ButtonGrey");
    menu->_TotalLevels = levelCount;
    menu->m_ItemsPerPage = 15;
    menu->m_Columns = 5;
    menu->m_CellSpacing = {150, 148};
    menu->m_Content = vt::CreateStretched(area->transform(), "Entries")->gameObject();
    menu->m_Template = EntryTemplate(area->transform());
    // Inside the list, which turns the pages; near the card's edges.
    menu->m_BtnLeft = PageButton(area->transform(), "BtnLeft", "<", -kCard.x * 0.5f + 60);
    menu->m_BtnRight = PageButton(area->transform(), "BtnRight", ">", kCard.x * 0.5f - 60);
    screen->m_UILevelSelectionMenu = menu;

    SpriteButton(card, "BtnBack", "Back", "ButtonRed", {200, 64}, {-120, -kCard.y * 0.5f + 56});
    UIButton* store =
        SpriteButton(card, "BtnStore", "", "ButtonGreen", {200, 64}, {120, -kCard.y * 0.5f + 56});
    Picture(store->transform(), "Coin", "Coin", {36, 36}, {-54, 2});
    store->_Text =
        BoldLabel(store->transform(), "TxtBtnStore", "Store", {120, 56}, {18, 2}, 24, vt::Color::white());

    // The store button opens the coins and power-up store: its Back leaves for the main menu, its Play
    // comes back to this list.
    vt::Ref<UILevelSelection> back(screen);
    screen->m_OpenStore = [back] {
        UIManager* ui = UIManager::Instance.get();
        UIStore* store = ui ? ui->_UIStore.get() : nullptr;
        if (!store || !back) return;
        store->OnBackCallback.Clear();
        store->OnPlayCallback.Clear();
        store->OnBackCallback.Add([back] {
            if (back) back->OnExitFromStore();
        });
        store->OnPlayCallback.Add([back] {
            if (back) back->OnPlayFromStore();
        });
        store->SetVisibility(true);
    };
    return screen;
}

}  // namespace vantrel
