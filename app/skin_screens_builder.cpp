#include "skin_screens_builder.h"

#include <string>
#include <vector>

#include "art/palette.h"
#include "items/items_config.h"
#include "items/skin_grid.h"
#include "items/ui_skin_unlock.h"
#include "items/ui_store_v2.h"
#include "platform/game_object.h"
#include "platform/render/sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "ui/ui_button.h"
#include "ui/ui_manager.h"
#include "ui/ui_notice.h"
#include "ui_style.h"

namespace vantrel {
namespace {

const vt::Color kBoxFace = palette::kBoxFace;
const vt::Color kSelected = palette::kGreen.base;
const vt::Color kGoldOutline = palette::kYellow.base;

UISkinUnlock* BuildSkinUnlock(vt::Transform& canvas) {
    vt::GameObject* content = nullptr;
    auto* dialog = ScreenRoot<UISkinUnlock>(canvas, "SkinUnlock", content);
    vt::Transform& card = Card(content, {580, 540}, "NEW BOW!");
    // Low enough that the title banner clears the HUD's arrow pill at the top centre.
    card.gameObject()->GetComponent<vt::RectTransform>()->SetAnchoredPosition({0, -40});

    // The offered bow in a burst of light, its name and what it takes.
    Picture(card, "Rays", "SkinRays", {330, 330}, {0, 96}, palette::kYellow.light.WithAlpha(0.85f));
    dialog->m_SkinImage = Picture(card, "SkinImage", "BowIcon_Oak", {200, 200}, {0, 96});
    dialog->m_TxtSkinName = BoldLabel(card, "TxtSkinName", "", {520, 48}, {0, -36}, 36, kInk);
    BoldLabel(card, "TxtOffer", "Watch a video to unlock it!", {520, 34}, {0, -74}, 22, kInk.WithAlpha(0.7f));

    UIButton* unlock = SpriteButton(card, "BtnUnlock", "", "ButtonGreen", {300, 86}, {0, -136});
    Picture(unlock->transform(), "VideoMark", "VideoMark", {54, 40}, {-78, 3});
    unlock->_Text =
        BoldLabel(unlock->transform(), "TxtUnlock", "Unlock", {170, 70}, {34, 3}, 34, vt::Color::white());
    dialog->m_NoVideoNotice = NoVideoNotice(card, {540, 30}, {0, -198});

    // A plain text link: it has no face of its own, so its hover leaves it clear.
    UIButton* decline = SpriteButton(card, "BtnNoThanks", "", nullptr, {240, 46}, {0, -238});
    decline->_NormalTextColor = kInk.WithAlpha(0.6f);
    decline->_HoverTextColor = kInk;
    decline->_Text =
        BoldLabel(decline->transform(), "TxtNoThanks", "No thanks", {240, 46}, {}, 24, kInk.WithAlpha(0.6f));
    return dialog;
}

// A tab button: the open tab is the one that cannot be pressed, and shows brightest.
vt::Button* TabButton(vt::Transform& parent, const std::string& name, const std::string& label,
                      vt::Vector2 position) {
    vt::Image* image = Sliced(parent, name, "ButtonBlue", {250, 74}, position);
    auto* button = image->gameObject()->AddComponent<vt::Button>();
    button->colors.normalColor = vt::Color{0.55f, 0.62f, 0.74f, 1.0f};
    button->colors.highlightedColor = vt::Color{0.78f, 0.84f, 0.92f, 1.0f};
    button->colors.pressedColor = vt::Color{0.55f, 0.62f, 0.74f, 1.0f};
    button->colors.disabledColor = vt::Color::white();
    button->RefreshState();
    BoldLabel(image->transform(), "Text", label, {230, 60}, {0, 3}, 28, vt::Color::white());
    return button;
}

// One skin's box: icon and name on a light face, a lock over it while locked, a frame and a tick while
// selected. Pressing the face asks the grid to select the skin.
SkinGrid::Box SkinBox(vt::Transform& parent, SkinGrid* grid, const Item& item, vt::Vector2 position,
                      bool premium) {
    SkinGrid::Box box;
    box._ItemId = item.m_ItemId;
    vt::Image* face = Sliced(parent, "Box_" + item.m_ItemId, "RoundedRect", {168, 212}, position, kBoxFace);
    auto* button = face->gameObject()->AddComponent<vt::Button>();
    button->colors.highlightedColor = vt::Color{0.93f, 0.96f, 1.0f, 1.0f};
    vt::Ref<SkinGrid> owner(grid);
    const std::string id = item.m_ItemId;
    button->onClick.Add([owner, id] {
        if (owner) owner->OnClickBox(id);
    });
    box.m_SkinIcon = Picture(face->transform(), "SkinIcon", "BowIcon_Oak", {150, 150}, {0, 20});
    box.m_SkinIcon->sprite = item.m_Icon;
    BoldLabel(face->transform(), "TxtSkinName", item.m_DisplayName, {160, 34}, {0, -78}, 20, kInk);
    if (premium) Picture(face->transform(), "Premium", "Star", {40, 40}, {-64, 86});
    if (premium && item.m_ShowOutline)
        Sliced(face->transform(), "Outline", "SelectFrame", {178, 222}, {}, kGoldOutline);

    vt::GameObject* locked = vt::CreateRect(face->transform(), "Locked", {168, 212})->gameObject();
    Sliced(locked->transform(), "Dim", "RoundedRect", {168, 212}, {}, kInk.WithAlpha(0.45f));
    Picture(locked->transform(), "Lock", "Lock", {76, 76}, {0, 22});
    box.m_LockedImage = locked;

    vt::GameObject* selected = vt::CreateRect(face->transform(), "Selected", {168, 212})->gameObject();
    Sliced(selected->transform(), "Frame", "SelectFrame", {180, 224}, {}, kSelected);
    Picture(selected->transform(), "Check", "Check", {52, 52}, {66, 88});
    box.m_SelectedImage = selected;

    // A declined skin's way back: a video button over its lock.
    if (!premium) {
        vt::Image* video = Sliced(face->transform(), "BtnWatchAd", "ButtonGreen", {140, 44}, {0, -40});
        auto* videoButton = video->gameObject()->AddComponent<vt::Button>();
        videoButton->onClick.Add([owner, id] {
            if (owner) owner->OnClickWatchAdToClaim(id);
        });
        Picture(video->transform(), "VideoMark", "VideoMark", {34, 26}, {-44, 1});
        BoldLabel(video->transform(), "Text", "Claim", {90, 40}, {18, 2}, 20, vt::Color::white());
        video->gameObject()->SetActive(false);
        box.m_WatchAdButton = video->gameObject();
    }
    return box;
}

// A centred row of boxes, one per skin of the list.
SkinGrid* SkinTab(vt::Transform& card, const std::string& name, const std::vector<Item>& items,
                  bool premium) {
    vt::RectTransform* panel = vt::CreateRect(card, name, {940, 260}, {0, -4});
    auto* grid = panel->gameObject()->AddComponent<SkinGrid>();
    grid->m_Premium = premium;
    const float step = 184;
    const float first = -0.5f * step * static_cast<float>(items.size() > 0 ? items.size() - 1 : 0);
    for (size_t i = 0; i < items.size(); ++i)
        grid->m_Boxes.push_back(
            SkinBox(panel->transform(), grid, items[i], {first + step * static_cast<float>(i), 0}, premium));
    return grid;
}

UIStoreV2* BuildStore(vt::Transform& canvas, const ItemsConfig& catalogue) {
    vt::GameObject* content = nullptr;
    auto* store = ScreenRoot<UIStoreV2>(canvas, "SkinStore", content);
    vt::Transform& card = Card(content, {1000, 560}, "SKINS");

    store->m_BtnSkins = TabButton(card, "BtnSkins", "Bows", {-132, 186});
    store->m_BtnPremium = TabButton(card, "BtnPremium", "Premium", {132, 186});
    store->m_BtnSkins->onClick.Add(store, &UIStoreV2::OnSelectSkinTab);
    store->m_BtnPremium->onClick.Add(store, &UIStoreV2::OnSelecPremiumTab);
    store->m_SkinsMenu = SkinTab(card, "SkinsMenu", catalogue.m_NormalItems, false)->gameObject();
    store->m_PremiumSkinsMenu =
        SkinTab(card, "PremiumSkinsMenu", catalogue.m_PremiumItems, true)->gameObject();
    store->m_PremiumSkinsMenu->SetActive(false);
    UINotice* notice = NoVideoNotice(card, {900, 30}, {0, -154});
    for (vt::GameObject* tab : {store->m_SkinsMenu.get(), store->m_PremiumSkinsMenu.get()})
        tab->GetComponent<SkinGrid>()->m_NoVideoNotice = notice;

    vt::Image* done = Sliced(card, "BtnDone", "ButtonGreen", {240, 76}, {0, -212});
    auto* doneButton = done->gameObject()->AddComponent<vt::Button>();
    doneButton->onClick.Add(store, &UIStoreV2::OnSkinSelectionComplete);
    BoldLabel(done->transform(), "Text", "Done", {220, 64}, {0, 3}, 30, vt::Color::white());
    return store;
}

}  // namespace

SkinScreens BuildSkinScreens(vt::Transform& canvas, UIManager& ui, const ItemsConfig& catalogue) {
    SkinScreens out;
    out.store = BuildStore(canvas, catalogue);
    ui._UIStoreV2 = out.store;
    out.skinUnlock = BuildSkinUnlock(canvas);
    return out;
}

}  // namespace vantrel
