#include "options_builder.h"

#include <string>

#include "core/level_manager.h"
#include "left_handed_row.h"
#include "platform/game_object.h"
#include "platform/render/raster.h"
#include "platform/render/sprites.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "ui/screens/ui_game_play.h"
#include "ui/screens/ui_options_v2.h"
#include "ui/text_size.h"
#include "ui/ui_button.h"
#include "ui/ui_manager.h"
#include "ui_art.h"
#include "ui_style.h"

namespace vantrel {
namespace {

using vt::Color;
using vt::Vector2;

vt::RectTransform* RectOf(vt::Component* c) { return c->GetComponent<vt::RectTransform>(); }

// A round icon button on a corner of the card.
UIButton* RoundButton(vt::Transform& parent, const std::string& name, const char* sprite, const char* icon,
                      Vector2 position) {
    UIButton* button = SpriteButton(parent, name, "", sprite, {92, 92}, position);
    Picture(button->transform(), "Icon", icon, {44, 44}, {0, 3});
    return button;
}

// A volume row: a round badge with the icon, the caption above a slider whose knob and green fill show
// the value. The slider's hit area is taller than its track so a finger finds it easily.
vt::Slider* VolumeRow(vt::Transform& card, const std::string& name, const std::string& caption,
                      const char* icon, const char* badge, float y) {
    vt::Image* badgeImage = Picture(card, name + "Badge", badge, {88, 88}, {-238, y - 4});
    Picture(badgeImage->transform(), "Icon", icon, {44, 44}, {0, 3});
    // Room above the track for the caption at the larger text sizes.
    BoldLabel(card, "Txt" + name, caption, {420, 48}, {30, y + 30}, 28, kInk, vt::TextAnchor::MiddleLeft);

    vt::Image* hit =
        vt::CreateImage(card, name + "Slider", {436, 56}, {38, y - 20}, Color::white().WithAlpha(0));
    vt::Image* track = Sliced(hit->transform(), "Background", "SliderTrack", {0, 30}, {});
    track->raycastTarget = false;
    RectOf(track)->SetAnchors({0, 0.5f}, {1, 0.5f});

    // The fill and the knob run along the track less a knob's half at each end, so the knob never
    // leaves the track.
    vt::RectTransform* fillArea = vt::CreateRect(hit->transform(), "Fill Area", {-28, 30});
    fillArea->SetAnchors({0, 0.5f}, {1, 0.5f});
    vt::Image* fill = Sliced(fillArea->transform(), "Fill", "SliderFill", {0, 0}, {});
    fill->raycastTarget = false;
    RectOf(fill)->SetOffsetMin({-14, 0});  // from the track's own start to the knob's centre
    RectOf(fill)->SetOffsetMax({0, 0});

    vt::RectTransform* handleArea = vt::CreateStretched(hit->transform(), "Handle Slide Area");
    handleArea->SetSizeDelta({-28, 0});
    vt::Image* knob = vt::CreateImage(handleArea->transform(), "Handle", {58, 2});
    knob->sprite = vt::Sprites::Get("SliderKnob");

    auto* slider = hit->gameObject()->AddComponent<vt::Slider>();
    slider->fillRect = RectOf(fill);
    slider->handleRect = RectOf(knob);
    slider->targetGraphic = knob;
    slider->minValue = 0.0f;
    slider->maxValue = 1.0f;
    slider->UpdateVisuals();
    return slider;
}

// Tells the screen of every change of the slider's value.
void Bind(vt::Slider* slider, UIOptionsV2* screen, void (UIOptionsV2::*handler)()) {
    vt::Ref<UIOptionsV2> target(screen);
    slider->onValueChanged.Add([target, handler](float) {
        if (UIOptionsV2* s = target.get()) (s->*handler)();
    });
}

}  // namespace

UIOptionsV2* BuildOptionsScreen(vt::Transform& canvas, UIManager& ui, LevelManager* levels) {
    RegisterUiArt();
    text_size::ApplyStored();

    vt::GameObject* content = nullptr;
    auto* screen = ScreenRoot<UIOptionsV2>(canvas, "Settings", content);

    vt::Transform& card = Card(content, {660, 540}, "SETTINGS");

    vt::Slider* music = VolumeRow(card, "Music", "Music", "IconMusic", "RoundButtonBlue", 137);
    vt::Slider* sfx = VolumeRow(card, "Sfx", "Sound effects", "IconSound", "RoundButtonOrange", 15);
    screen->m_MusicSlider = music;
    screen->m_SfxSlider = sfx;
    Bind(music, screen, &UIOptionsV2::OnMusicSliderChange);
    Bind(sfx, screen, &UIOptionsV2::OnSfxSliderChange);
    LeftHandedRow(card, -95);

    // The skins button along the bottom; back (to the game) and home (to the main menu) on the top
    // corners, where either one alone still looks placed.
    UIButton* store = SpriteButton(card, "BtnStore", "", "ButtonGreen", {250, 80}, {-160, -193});
    Picture(store->transform(), "BowIcon", "Bow", {36, 56}, {-74, 4});
    BoldLabel(store->transform(), "TxtBtnStore", "Skins", {150, 60}, {18, 3}, 30, Color::white());

    // The text size, beside the skins button: each press steps 100 %, 125 %, 150 % and back.
    auto* textSize =
        SpriteButton<UITextSizeButton>(card, "BtnTextSize", "", "ButtonBlue", {290, 80}, {155, -193});
    textSize->m_Caption =
        BoldLabel(textSize->transform(), "TxtBtnTextSize", text_size::Caption(text_size::Stored()), {250, 60},
                  {0, 3}, 24, Color::white());
    textSize->m_Caption->wrap = false;  // one line: "150 %" never splits
    screen->m_BackButton =
        RoundButton(card, "BtnBack", "RoundButtonGreen", "IconBack", {-300, 241})->gameObject();
    screen->m_HomeButton =
        RoundButton(card, "BtnHome", "RoundButtonRed", "IconHome", {300, 241})->gameObject();

    screen->m_LevelManager = levels;
    screen->m_UIMainMenu = ui._UIMainMenu;
    ui._UIOptionsV2 = screen;
    if (UIGamePlay* hud = ui._UIGamePlay.get()) hud->m_UIOptions = screen;
    return screen;
}

}  // namespace vantrel
