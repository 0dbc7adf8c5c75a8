#include "skin_screens_builder.h"

#include <string>
#include <vector>

#include "art/palette.h"
#include "items/items_config.h"
#include "items/skin_boxes.h"
#include "items/skin_circular_menus.h"
#include "items/skin_list_banks.h"
#include "items/skin_preview_popup.h"
#include "items/ui_skin_unlock.h"
#include "items/ui_store_v2.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/render/background_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/circular_scroll_list.h"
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
// Where the skin preview stands: far from every level and below the height at which arrows leave.
constexpr vt::Vector3 kStage{-500, 0, 0};

UISkinUnlock* BuildSkinUnlock(vt::Transform& canvas) {
    vt::GameObject* content = nullptr;
    auto* dialog = ScreenRoot<UISkinUnlock>(canvas, "SkinUnlock", content);
    vt::Transform& card = Card(content, {580, 540}, "NEW BOW!");
    // Low enough that the title banner clears the HUD's arrow pill at the top centre.
    card.gameObject()->GetComponent<vt::RectTransform>()->SetAnchoredPosition({0, -40});

    // The offered bow in a burst of light, its name and what it takes.
    Picture(card, "Rays", "SkinRays", {330, 330}, {0, 96}, palette::kYellow.light.WithAlpha(0.85f));
    dialog->m_SkinImage = Picture(card, "SkinImage", "BowIcon_Oak", {200, 200}, {0, 96});
    dialog->m_TxtSkinName = BoldLabel(card, "TxtSkinName", "", {520, 52}, {0, -30}, 36, kInk);
    BoldLabel(card, "TxtOffer", "Watch a video to unlock it!", {520, 36}, {0, -76}, 22, kInk.WithAlpha(0.7f));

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

// A sliced button with a light hover, optionally with a mark to the left of its caption.
vt::GameObject* BoxButton(vt::Transform& parent, const std::string& name, const char* sprite,
                          const std::string& label, const char* mark) {
    vt::Image* face = Sliced(parent, name, sprite, {172, 56}, {0, -108});
    auto* button = face->gameObject()->AddComponent<vt::Button>();
    button->colors.highlightedColor = vt::Color{0.9f, 0.93f, 1.0f, 1.0f};
    button->RefreshState();
    const float shift = mark ? 18.0f : 0.0f;
    if (mark) Picture(face->transform(), "Mark", mark, {38, 28}, {-52, 2});
    BoldLabel(face->transform(), "Text", label, {120, 46}, {shift, 3}, 24, vt::Color::white());
    return face->gameObject();
}

// What every skin box shows: face, icon, name and the preview button in its top left corner.
struct BoxFace {
    vt::Image* face = nullptr;
    vt::Image* icon = nullptr;
    vt::Text* name = nullptr;
    vt::GameObject* preview = nullptr;
};

constexpr vt::Vector2 kBoxSize{210, 290};
constexpr float kBoxSpacing = 30;

BoxFace BoxBase(vt::Transform& templates, const std::string& name) {
    BoxFace out;
    out.face = Sliced(templates, name, "RoundedRect", kBoxSize, {}, kBoxFace);
    out.face->gameObject()->SetActive(false);  // a template: the carousel copies it
    out.icon = Picture(out.face->transform(), "SkinIcon", "BowIcon_Oak", {130, 130}, {0, 36});
    out.name = BoldLabel(out.face->transform(), "TxtSkinName", "", {200, 34}, {0, -50}, 22, kInk);
    vt::Image* preview = Sliced(out.face->transform(), "BtnPreview", "RoundButtonBlue", {46, 46}, {-74, 114});
    auto* button = preview->gameObject()->AddComponent<vt::Button>();
    button->colors.highlightedColor = vt::Color{0.85f, 0.9f, 1.0f, 1.0f};
    button->RefreshState();
    Picture(preview->transform(), "Mark", "PreviewMark", {30, 30}, {0, 1});
    out.preview = preview->gameObject();
    return out;
}

// The selected mark: a frame round the box and a tick where the buttons go.
vt::GameObject* SelectedMark(vt::Transform& face) {
    vt::GameObject* selected = vt::CreateRect(face, "Selected", kBoxSize)->gameObject();
    Sliced(selected->transform(), "Frame", "SelectFrame", kBoxSize + vt::Vector2{12, 12}, {}, kSelected)
        ->raycastTarget = false;
    Picture(selected->transform(), "Check", "Check", {40, 40}, {-72, -108});
    BoldLabel(selected->transform(), "Text", "Selected", {130, 46}, {20, -106}, 24, palette::kGreen.dark);
    return selected;
}

// A normal skin's box: its lock, select, video and selected marks, one shown at a time by state. The
// video button lies over the select button, so a declined skin is claimed before it can be chosen.
SkinBox* NormalBoxTemplate(vt::Transform& templates, PremiumSkinCircularMenu* premium) {
    BoxFace base = BoxBase(templates, "SkinBox");
    auto* box = base.face->gameObject()->AddComponent<SkinBox>();
    box->m_SkinIcon = base.icon;
    box->m_TxtSkinName = base.name;
    box->m_PreviewButton = base.preview;
    box->m_PremiumMenu = premium;
    vt::Transform& face = base.face->transform();

    vt::GameObject* locked = vt::CreateRect(face, "Locked", kBoxSize)->gameObject();
    Sliced(locked->transform(), "Dim", "RoundedRect", {150, 150}, {0, 36}, kInk.WithAlpha(0.4f))
        ->raycastTarget = false;
    Picture(locked->transform(), "Lock", "Lock", {72, 72}, {0, 40});
    BoldLabel(locked->transform(), "Text", "Locked", {170, 46}, {0, -106}, 24, kInk.WithAlpha(0.55f));
    box->m_LockedImage = locked;
    box->m_SelectButton = BoxButton(face, "BtnSelect", "ButtonBlue", "Select", nullptr);
    box->m_WatchAdButton = BoxButton(face, "BtnWatchAd", "ButtonGreen", "Claim", "VideoMark");
    box->m_SelectedImage = SelectedMark(face);
    return box;
}

// A premium skin's box: a star in its corner, the catalogue's outline, and select or selected.
PremiumSkinBox* PremiumBoxTemplate(vt::Transform& templates, SkinsCircularMenu* normal) {
    BoxFace base = BoxBase(templates, "PremiumSkinBox");
    auto* box = base.face->gameObject()->AddComponent<PremiumSkinBox>();
    box->m_SkinIcon = base.icon;
    box->m_TxtSkinName = base.name;
    box->m_PreviewButton = base.preview;
    box->m_NormalSkinMenu = normal;
    vt::Transform& face = base.face->transform();
    Picture(face, "Premium", "Star", {40, 40}, {74, 114});
    box->m_Outline = Sliced(face, "Outline", "SelectFrame", kBoxSize + vt::Vector2{4, 4}, {}, kGoldOutline);
    box->m_Outline->raycastTarget = false;
    box->m_SelectButton = BoxButton(face, "BtnSelect", "ButtonBlue", "Select", nullptr);
    box->m_SelectedImage = SelectedMark(face);
    return box;
}

// A round button beside a carousel that moves it one box along.
void StepButton(vt::Transform& card, const std::string& name, vt::CircularScrollList* list, int step,
                vt::Vector2 position) {
    vt::Image* face = Sliced(card, name, "RoundButtonBlue", {64, 64}, position);
    auto* button = face->gameObject()->AddComponent<vt::Button>();
    button->colors.highlightedColor = vt::Color{0.85f, 0.9f, 1.0f, 1.0f};
    button->RefreshState();
    vt::Image* arrow = Picture(face->transform(), "Mark", "IconBack", {36, 36}, {0, 1});
    if (step > 0) arrow->transform().SetLocalRotation(vt::Quaternion::Euler(0, 0, 180));
    vt::Ref<vt::CircularScrollList> target(list);
    button->onClick.Add([target, step] {
        if (target) target->ScrollBy(step);
    });
}

// One tab's carousel: the viewport that scrolls round and clips its boxes, three boxes wide.
vt::CircularScrollList* Carousel(vt::Transform& card, const std::string& name, vt::GameObject& boxTemplate) {
    vt::RectTransform* viewport = vt::CreateRect(card, name, {3 * (kBoxSize.x + kBoxSpacing), 310}, {0, 0});
    auto* list = viewport->gameObject()->AddComponent<vt::CircularScrollList>();
    list->boxTemplate = &boxTemplate;
    list->spacing = kBoxSpacing;
    return list;
}

UIStoreV2* BuildStore(vt::Transform& canvas) {
    vt::GameObject* content = nullptr;
    auto* store = ScreenRoot<UIStoreV2>(canvas, "SkinStore", content);
    vt::Transform& card = Card(content, {1000, 600}, "SKINS");

    store->m_BtnSkins = TabButton(card, "BtnSkins", "Bows", {-132, 200});
    store->m_BtnPremium = TabButton(card, "BtnPremium", "Premium", {132, 200});
    store->m_BtnSkins->onClick.Add(store, &UIStoreV2::OnSelectSkinTab);
    store->m_BtnPremium->onClick.Add(store, &UIStoreV2::OnSelecPremiumTab);

    // The carousels and their box templates; each box knows the other carousel, to take its mark off.
    vt::GameObject* templates = vt::CreateRect(card, "BoxTemplates")->gameObject();
    templates->SetActive(false);
    vt::Transform& normalTab = vt::CreateRect(card, "SkinsMenu", {1000, 320})->transform();
    vt::Transform& premiumTab = vt::CreateRect(card, "PremiumSkinsMenu", {1000, 320})->transform();
    SkinBox* normalBox = NormalBoxTemplate(templates->transform(), nullptr);
    PremiumSkinBox* premiumBox = PremiumBoxTemplate(templates->transform(), nullptr);
    vt::CircularScrollList* normalList = Carousel(normalTab, "Carousel", *normalBox->gameObject());
    vt::CircularScrollList* premiumList = Carousel(premiumTab, "Carousel", *premiumBox->gameObject());
    auto* normalMenu = normalList->gameObject()->AddComponent<SkinsCircularMenu>();
    auto* premiumMenu = premiumList->gameObject()->AddComponent<PremiumSkinCircularMenu>();
    normalBox->m_PremiumMenu = premiumMenu;
    premiumBox->m_NormalSkinMenu = normalMenu;
    normalList->SetContent(normalList->gameObject()->AddComponent<SkinIdListBank>());
    premiumList->SetContent(premiumList->gameObject()->AddComponent<PremiumSkinIdListBank>());
    for (auto [tab, list] : {std::pair{&normalTab, normalList}, std::pair{&premiumTab, premiumList}}) {
        StepButton(*tab, "BtnPrevious", list, -1, {-432, 0});
        StepButton(*tab, "BtnNext", list, 1, {432, 0});
    }
    store->m_SkinsMenu = normalTab.gameObject();
    store->m_PremiumSkinsMenu = premiumTab.gameObject();
    store->m_PremiumSkinsMenu->SetActive(false);
    normalMenu->m_NoVideoNotice = NoVideoNotice(card, {900, 30}, {0, -176});

    vt::Image* done = Sliced(card, "BtnDone", "ButtonGreen", {240, 76}, {0, -240});
    auto* doneButton = done->gameObject()->AddComponent<vt::Button>();
    doneButton->onClick.Add(store, &UIStoreV2::OnSkinSelectionComplete);
    BoldLabel(done->transform(), "Text", "Done", {220, 64}, {0, 3}, 30, vt::Color::white());
    return store;
}

// Anchors a rect to a point of its parent (0..1 on each axis) and places it there.
void Pin(vt::Transform& object, vt::Vector2 anchor, vt::Vector2 position) {
    auto* rect = object.gameObject()->GetComponent<vt::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
}

}  // namespace

SkinScreens BuildSkinScreens(vt::Transform& canvas, UIManager& ui) {
    SkinScreens out;
    out.store = BuildStore(canvas);
    ui._UIStoreV2 = out.store;
    out.skinUnlock = BuildSkinUnlock(canvas);
    return out;
}

SkinPreviewPopup* BuildSkinPreview(vt::Scene& scene, vt::Transform& canvas, vt::GameObject& mainCamera) {
    // The stage, far to the side of every level: the bow tilted a little up, the arrow nocked on its string.
    vt::GameObject* stage = scene.CreateGameObject("SkinPreviewStage");
    stage->transform().SetPosition(kStage);
    const float tilt = 12.0f;
    const vt::Quaternion turn = vt::Quaternion::Euler(0, 0, tilt);
    vt::GameObject* bowPoint = stage->CreateChild("BowPoint");
    bowPoint->transform().SetLocalPosition({-2.2f, -0.5f, 0});
    bowPoint->transform().SetLocalRotation(turn);
    vt::GameObject* arrowPoint = stage->CreateChild("ArrowPoint");
    arrowPoint->transform().SetLocalPosition(bowPoint->transform().localPosition() +
                                             turn * vt::Vector3{0.33f, 0, -0.01f});
    arrowPoint->transform().SetLocalRotation(turn);
    vt::GameObject* grass = stage->CreateChild("Grass");
    auto* ground = grass->AddComponent<vt::BackgroundRenderer>();
    ground->fillView = false;
    ground->worldRect = {-40, -20, 80, 17.6f};
    ground->SetMaterial({vt::Sprites::Get("Pixel")->texture, palette::kGrass});
    grass->transform().SetLocalPosition({0, 0, 5});

    vt::GameObject* cameraObject = scene.CreateGameObject("PreviewCamera");
    cameraObject->transform().SetPosition(kStage + vt::Vector3{0, 0, -10});
    auto* camera = cameraObject->AddComponent<vt::Camera>();
    camera->orthographicSize = 4.0f;
    camera->fitAspect = 16.0f / 9.0f;
    camera->backgroundColor = palette::kSkyBackdrop;
    cameraObject->SetActive(false);

    // The popup's screen: it takes every press, and shows a title and the way back over the stage.
    vt::RectTransform* root = vt::CreateStretched(canvas, "SkinPreview");
    auto* popup = root->gameObject()->AddComponent<SkinPreviewPopup>();
    popup->_Visible = true;
    popup->_State = State::INTERACTIVE;
    Stretch(vt::CreateImage(root->transform(), "Blocker", {}, {}, vt::Color::clear()));
    vt::Image* banner = Sliced(root->transform(), "TitleBanner", "ButtonBlue", {400, 84}, {});
    banner->raycastTarget = false;
    Pin(banner->transform(), {0.5f, 1.0f}, {0, -64});
    BoldLabel(banner->transform(), "TxtTitle", "PREVIEW", {380, 70}, {0, 3}, 40, vt::Color::white());
    UIButton* back = SpriteButton(root->transform(), "BtnBack", "Back", "ButtonGreen", {240, 76}, {}, 30);
    Pin(back->transform(), {0.5f, 0.0f}, {0, 70});
    popup->m_BowTransformPoint = bowPoint;
    popup->m_ArrowTransformPoint = arrowPoint;
    popup->m_PreviewCamera = cameraObject;
    popup->m_MainCamera = &mainCamera;
    root->gameObject()->SetActive(false);
    return popup;
}

}  // namespace vantrel
