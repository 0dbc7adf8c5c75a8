#include "options_builder.h"

#include <string>

#include "core/level_manager.h"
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
#include "ui/ui_button.h"
#include "ui/ui_manager.h"
#include "ui_style.h"

namespace vantrel {
namespace {

using vt::Bitmap;
using vt::Color;
using vt::Paint;
using vt::Shape;
using vt::Vector2;

constexpr Color kShade = Color::Hex(0x0B1A2C).WithAlpha(0.45f);
constexpr Color kKnobShadow = Color(0.05f, 0.08f, 0.16f, 0.30f);

struct Tone {
    uint32_t light, base, dark;
};
constexpr Tone kGreen{0x5EDB85, 0x34C164, 0x22914A};
constexpr Tone kRed{0xFF7A73, 0xF0524A, 0xC0352F};
constexpr Tone kBlue{0x5AA2FF, 0x3A83F1, 0x2160C4};
constexpr Tone kOrange{0xFFC15E, 0xF59E2E, 0xC8740F};

vt::SpriteRecipe Recipe(const char* name, Vector2 size, std::function<void(Bitmap&)> paint,
                        float border = 0) {
    vt::SpriteRecipe r;
    r.name = name;
    r.size = size;
    r.paint = std::move(paint);
    for (float& b : r.border) b = border;
    return r;
}

// A glossy round button face with a darker lip underneath, like the game's pill buttons.
void PaintRoundButton(Bitmap& b, const Tone& t) {
    const Vector2 c{48, 46};
    b.Shadow(Shape::Circle(c + Vector2{0, 5}, 38), {0, 3}, 5, kKnobShadow);
    b.Fill(Shape::Circle(c + Vector2{0, 5}, 38), Paint::Solid(Color::Hex(t.dark)));
    b.Fill(Shape::Circle(c, 38), Paint::Linear({0, 8}, Color::Hex(t.light), {0, 84}, Color::Hex(t.base)));
    b.Fill(Shape::Ellipse(c - Vector2{0, 18}, {24, 13}),
           Paint::Linear({0, 16}, Color::white().WithAlpha(0.38f), {0, 42}, Color::white().WithAlpha(0.04f)));
    b.Stroke(Shape::Circle(c, 38), 1.5f, Paint::Solid(Color::Hex(t.dark).WithAlpha(0.4f)));
}

// A rounded bar with a little depth: used for the slider's track (white, tinted) and its fill.
void PaintBar(Bitmap& b, Color top, Color bottom, bool inset) {
    const vt::Rect bar{2, 2, 60, 28};
    b.Fill(Shape::RoundedRect(bar, 14), Paint::Linear({0, 2}, top, {0, 30}, bottom));
    if (inset)
        b.Fill(Shape::RoundedRect({4, 3, 56, 8}, 4), Paint::Solid(Color::black().WithAlpha(0.10f)));
    else
        b.Fill(Shape::RoundedRect({8, 5, 48, 8}, 4), Paint::Solid(Color::white().WithAlpha(0.35f)));
}

// The art this screen adds to the shared sprite set: round buttons, the slider parts and white icons
// (tinted where they are used).
void RegisterOptionsArt() {
    if (vt::Sprites::Has("RoundButtonGreen")) return;
    vt::Sprites::Add(Recipe("RoundButtonGreen", {96, 96}, [](Bitmap& b) { PaintRoundButton(b, kGreen); }));
    vt::Sprites::Add(Recipe("RoundButtonRed", {96, 96}, [](Bitmap& b) { PaintRoundButton(b, kRed); }));
    vt::Sprites::Add(Recipe("RoundButtonBlue", {96, 96}, [](Bitmap& b) { PaintRoundButton(b, kBlue); }));
    vt::Sprites::Add(Recipe("RoundButtonOrange", {96, 96}, [](Bitmap& b) { PaintRoundButton(b, kOrange); }));
    vt::Sprites::Add(Recipe(
        "SliderTrack", {64, 32},
        [](Bitmap& b) { PaintBar(b, Color::Hex(0xC9D3E3), Color::Hex(0xDDE4EF), true); }, 15));
    vt::Sprites::Add(Recipe(
        "SliderFill", {64, 32},
        [](Bitmap& b) { PaintBar(b, Color::Hex(0x6FE08F), Color::Hex(0x2FAE5A), false); }, 15));
    vt::Sprites::Add(Recipe("SliderKnob", {64, 64}, [](Bitmap& b) {
        const Vector2 c{32, 30};
        b.Shadow(Shape::Circle(c, 24), {0, 3}, 4, kKnobShadow);
        b.Fill(Shape::Circle(c, 24), Paint::Linear({0, 6}, Color::white(), {0, 54}, Color::Hex(0xDCE3EE)));
        b.Stroke(Shape::Circle(c, 24), 2.0f, Paint::Solid(Color::Hex(0x22914A)));
        b.Fill(Shape::Circle(c, 8), Paint::Solid(Color::Hex(0x34C164)));
    }));
    vt::Sprites::Add(Recipe("IconMusic", {64, 64}, [](Bitmap& b) {
        // Two beamed notes.
        Shape notes = Shape::Ellipse({19, 48}, {9, 7})
                          .Union(Shape::Ellipse({45, 42}, {9, 7}))
                          .Union(Shape::RoundedRect({24, 14, 5, 34}, 2))
                          .Union(Shape::RoundedRect({50, 8, 5, 34}, 2))
                          .Union(Shape::Polygon({{24, 14}, {55, 6}, {55, 16}, {24, 24}}));
        b.Fill(notes, Paint::Solid(Color::white()));
    }));
    vt::Sprites::Add(Recipe("IconSound", {64, 64}, [](Bitmap& b) {
        // A speaker and two sound waves.
        Shape speaker = Shape::Polygon({{6, 24}, {18, 24}, {32, 10}, {32, 54}, {18, 40}, {6, 40}}).Grow(1.5f);
        b.Fill(speaker, Paint::Solid(Color::white()));
        b.Fill(Shape::Arc({32, 32}, 11, 4.5f, -45, 90), Paint::Solid(Color::white()));
        b.Fill(Shape::Arc({32, 32}, 22, 4.5f, -50, 100), Paint::Solid(Color::white()));
    }));
    vt::Sprites::Add(Recipe("IconHome", {64, 64}, [](Bitmap& b) {
        Shape roof = Shape::Polygon({{32, 6}, {60, 32}, {4, 32}}).Grow(1.5f);
        Shape walls = Shape::RoundedRect({12, 28, 40, 30}, 3);
        Shape door = Shape::RoundedRect({26, 40, 12, 20}, 2);
        b.Fill(roof.Union(walls).Subtract(door), Paint::Solid(Color::white()));
    }));
    vt::Sprites::Add(Recipe("IconBack", {64, 64}, [](Bitmap& b) {
        // A left-pointing arrow with round ends.
        Shape arrow = Shape::Capsule({14, 32}, {52, 32}, 5)
                          .Union(Shape::Capsule({14, 32}, {30, 16}, 5))
                          .Union(Shape::Capsule({14, 32}, {30, 48}, 5));
        b.Fill(arrow, Paint::Solid(Color::white()));
    }));
}

vt::RectTransform* RectOf(vt::Component* c) { return c->GetComponent<vt::RectTransform>(); }

vt::Image* Stretch(vt::Image* image) {
    vt::RectTransform* rect = RectOf(image);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return image;
}

vt::Image* Picture(vt::Transform& parent, const std::string& name, const char* sprite, Vector2 size,
                   Vector2 position, Color tint = Color::white()) {
    vt::Image* image = vt::CreateImage(parent, name, size, position, tint);
    image->sprite = vt::Sprites::Get(sprite);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// A button whose clicks reach the screen by its object name.
UIButton* Button(vt::Transform& parent, const std::string& name, const char* sprite, Vector2 size,
                 Vector2 position) {
    vt::Image* image = vt::CreateImage(parent, name, size, position);
    image->sprite = vt::Sprites::Get(sprite);
    image->type = vt::ImageType::Sliced;
    auto* button = image->gameObject()->AddComponent<UIButton>();
    button->_State = State::INTERACTIVE;
    button->_Background = image;
    button->_HoverColor = Color{0.88f, 0.88f, 0.88f, 1.0f};
    return button;
}

// A round icon button on a corner of the card.
UIButton* RoundButton(vt::Transform& parent, const std::string& name, const char* sprite, const char* icon,
                      Vector2 position) {
    UIButton* button = Button(parent, name, sprite, {92, 92}, position);
    Picture(button->transform(), "Icon", icon, {44, 44}, {0, 3});
    return button;
}

// A volume row: a round badge with the icon, the caption above a slider whose knob and green fill show
// the value. The slider's hit area is taller than its track so a finger finds it easily.
vt::Slider* VolumeRow(vt::Transform& card, const std::string& name, const std::string& caption,
                      const char* icon, const char* badge, float y) {
    vt::Image* badgeImage = Picture(card, name + "Badge", badge, {88, 88}, {-238, y - 4});
    Picture(badgeImage->transform(), "Icon", icon, {44, 44}, {0, 3});
    BoldLabel(card, "Txt" + name, caption, {420, 36}, {30, y + 26}, 28, kInk, vt::TextAnchor::MiddleLeft);

    vt::Image* hit =
        vt::CreateImage(card, name + "Slider", {436, 56}, {38, y - 20}, Color::white().WithAlpha(0));
    vt::Image* track = vt::CreateImage(hit->transform(), "Background", {0, 30}, {}, Color::white());
    track->sprite = vt::Sprites::Get("SliderTrack");
    track->type = vt::ImageType::Sliced;
    track->raycastTarget = false;
    RectOf(track)->SetAnchors({0, 0.5f}, {1, 0.5f});

    // The fill and the knob run along the track less a knob's half at each end, so the knob never
    // leaves the track.
    vt::RectTransform* fillArea = vt::CreateRect(hit->transform(), "Fill Area", {-28, 30});
    fillArea->SetAnchors({0, 0.5f}, {1, 0.5f});
    vt::Image* fill = vt::CreateImage(fillArea->transform(), "Fill", {0, 0});
    fill->sprite = vt::Sprites::Get("SliderFill");
    fill->type = vt::ImageType::Sliced;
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
    RegisterOptionsArt();

    vt::RectTransform* root = vt::CreateStretched(canvas, "Settings");
    auto* screen = root->gameObject()->AddComponent<UIOptionsV2>();
    screen->_Visible = false;
    screen->_State = State::INTERACTIVE;
    vt::GameObject* content = vt::CreateStretched(root->transform(), "Content")->gameObject();
    screen->m_Panel = content;

    // Dim the game behind and catch the pointer there; the card sits in the middle.
    Stretch(vt::CreateImage(content->transform(), "Shade", {}, {}, kShade));
    vt::Image* cardImage = vt::CreateImage(content->transform(), "Panel", {660, 450}, {0, -12});
    cardImage->sprite = vt::Sprites::Get("Panel");
    cardImage->type = vt::ImageType::Sliced;
    vt::Transform& card = cardImage->transform();

    // The title on a ribbon across the card's top edge.
    vt::Image* ribbon = vt::CreateImage(card, "TitleRibbon", {360, 86}, {0, 222});
    ribbon->sprite = vt::Sprites::Get("ButtonBlue");
    ribbon->type = vt::ImageType::Sliced;
    ribbon->raycastTarget = false;
    BoldLabel(ribbon->transform(), "TxtTitle", "SETTINGS", {340, 70}, {0, 3}, 40, Color::white());

    vt::Slider* music = VolumeRow(card, "Music", "Music", "IconMusic", "RoundButtonBlue", 92);
    vt::Slider* sfx = VolumeRow(card, "Sfx", "Sound effects", "IconSound", "RoundButtonOrange", -30);
    screen->m_MusicSlider = music;
    screen->m_SfxSlider = sfx;
    Bind(music, screen, &UIOptionsV2::OnMusicSliderChange);
    Bind(sfx, screen, &UIOptionsV2::OnSfxSliderChange);

    // The skins button along the bottom; back (to the game) and home (to the main menu) on the top
    // corners, where either one alone still looks placed.
    UIButton* store = Button(card, "BtnStore", "ButtonGreen", {260, 80}, {0, -148});
    Picture(store->transform(), "BowIcon", "Bow", {36, 56}, {-74, 4});
    BoldLabel(store->transform(), "TxtBtnStore", "Skins", {150, 60}, {18, 3}, 30, Color::white());
    screen->m_BackButton =
        RoundButton(card, "BtnBack", "RoundButtonGreen", "IconBack", {-300, 196})->gameObject();
    screen->m_HomeButton =
        RoundButton(card, "BtnHome", "RoundButtonRed", "IconHome", {300, 196})->gameObject();

    screen->m_LevelManager = levels;
    screen->m_UIMainMenu = ui._UIMainMenu;
    ui._UIOptionsV2 = screen;
    if (UIGamePlay* hud = ui._UIGamePlay.get()) hud->m_UIOptions = screen;
    return screen;
}

}  // namespace vantrel
