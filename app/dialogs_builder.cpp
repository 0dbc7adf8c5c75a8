/*
 * Builds three small dialogs on one canvas and returns pointers to their screen components. Each
 * builder has ScreenRoot make the root and set the content pointer, then fills the content and
 * stores the controls the screen has to reach in its fields. The settings dialog is made of
 * ChoiceRow calls, each of which puts two Choice pills under one toggle group.
 */
#include "dialogs_builder.h"

#include <string>

#include "art/palette.h"
#include "platform/game_object.h"
#include "platform/render/sprites.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_factory.h"
#include "ui/screens/ui_game_start.h"
#include "ui/screens/ui_options.h"
#include "ui/screens/ui_social_share_db.h"
#include "ui/ui_toggle_button.h"
#include "ui_style.h"

namespace vantrel {
namespace {

// One choice of a pair: a pill that shows its caption, lit green while it is the choice.
UIToggleButton* Choice(vt::Transform& row, const std::string& name, const std::string& caption, float x,
                       vt::ToggleGroup* group) {
    vt::Toggle* toggle = vt::CreateToggle(row, name, {120, 56}, {x, 0});
    auto* face = toggle->GetComponent<vt::Image>();
    // Unlit: an opaque slate pill, on which the white caption still reads.
    face->sprite = vt::Sprites::Get("ButtonGrey");
    face->type = vt::ImageType::Sliced;
    face->color = vt::Color::white();
    // The lit face, shown while on, carries the caption over it.
    if (auto* lit = toggle->graphic.get() ? toggle->graphic->GetComponent<vt::Image>() : nullptr) {
        // Skipped when the toggle has no graphic with an image; the pill then keeps only its grey
        // face.
        lit->sprite = vt::Sprites::Get("ButtonGreen");
        lit->type = vt::ImageType::Sliced;
        lit->color = vt::Color::white();
        lit->raycastTarget = false;
        // Makes the lit face follow the pill's size, so it covers the grey one completely.
        Stretch(lit);
    }
    // The caption hangs on the toggle and not on the lit face, so it stays visible when the pill
    // is off.
    vt::Text* label =
        BoldLabel(toggle->transform(), "Txt" + name, caption, {110, 50}, {0, 3}, 22, vt::Color::white());
    label->raycastTarget = false;
    toggle->group = group;
    auto* button = toggle->gameObject()->AddComponent<UIToggleButton>();
    button->_State = State::INTERACTIVE;
    button->_Background = face;
    return button;
}

// A caption and its on/off pair, the two kept exclusive by a group on the row.
void ChoiceRow(vt::Transform& card, const std::string& name, const std::string& caption, float y,
               vt::Ref<UIToggleButton>& on, vt::Ref<UIToggleButton>& off) {
    // The caption spans x = -250 to -10. The pills, 120 wide and centred on 80 and 200, span 20 to
    // 140 and 140 to 260, so they touch each other and end at the row's right edge.
    vt::RectTransform* row = vt::CreateRect(card, name + "Row", {520, 60}, {0, y});
    BoldLabel(row->transform(), "Txt" + name, caption, {240, 50}, {-130, 0}, 26, kInk,
              vt::TextAnchor::MiddleLeft);
    // Each row has a group of its own, so a choice for sound leaves the aiming guide and the
    // tutorial alone.
    auto* group = row->gameObject()->AddComponent<vt::ToggleGroup>();
    on = Choice(row->transform(), "Btn" + name + "On", "On", 80, group);
    off = Choice(row->transform(), "Btn" + name + "Off", "Off", 200, group);
}

UIOptions* BuildOlderSettings(vt::Transform& canvas) {
    vt::GameObject* content = nullptr;
    auto* dialog = ScreenRoot<UIOptions>(canvas, "OlderSettings", content);
    vt::Transform& card = Card(content, {600, 440}, "OPTIONS");
    // The rows stand 80 apart and are 60 high, which leaves a gap of 20. Each call fills the
    // dialog's two fields through references.
    ChoiceRow(card, "Sound", "Sound", 110, dialog->mBtnSoundOn, dialog->mBtnSoundOff);
    ChoiceRow(card, "Trajectory", "Aiming guide", 30, dialog->mBtnTrajectoryOn, dialog->mBtnTrajectoryOff);
    ChoiceRow(card, "Tutorial", "Tutorial", -50, dialog->mBtnTutorialOn, dialog->mBtnTutorialOff);
    dialog->m_BtnYes =
        SpriteButton(card, "BtnYes", "Save", "ButtonGreen", {180, 64}, {-105, -150}, 28)->gameObject();
    dialog->m_BtnNo =
        SpriteButton(card, "BtnNo", "Cancel", "ButtonRed", {180, 64}, {105, -150}, 28)->gameObject();
    return dialog;
}

UIGameStart* BuildGameStart(vt::Transform& canvas) {
    vt::GameObject* content = nullptr;
    auto* screen = ScreenRoot<UIGameStart>(canvas, "GameStart", content);
    Stretch(vt::CreateImage(content->transform(), "Shade", {}, {}, palette::kNight.WithAlpha(0.45f)));
    // The whole window is the button.
    vt::Image* face = ButtonFace(content->transform(), "BtnTapToStart", nullptr, {}, {});
    // The face is created without a size and gets the whole content area here.
    Stretch(face);
    auto* button = face->gameObject()->AddComponent<UIButton>();
    // No caption is passed, because the large text is a separate label. That label is no raycast
    // target, so a tap on the words still goes to the face.
    SetUpButton(*button, face, false, "", {}, 0);
    BoldLabel(content->transform(), "TxtTapToStart", "TAP TO START", {800, 90}, {0, 0}, 60,
              vt::Color::white())
        ->raycastTarget = false;
    screen->m_BtnTapToStart = button;
    return screen;
}

UISocialShareDb* BuildSocialShare(vt::Transform& canvas) {
    vt::GameObject* content = nullptr;
    auto* screen = ScreenRoot<UISocialShareDb>(canvas, "SocialShare", content);
    // Its first frame does no set-up, so the panel starts as built: hidden.
    content->SetActive(false);
    vt::Transform& card = Card(content, {560, 300}, "SHARE");
    BoldLabel(card, "TxtDescription", "Tell your friends about the game!", {480, 80}, {0, 30}, 28, kInk);
    SpriteButton(card, "BtnFbShare", "Share", "ButtonBlue", {220, 68}, {0, -80}, 28);
    return screen;
}

}  // namespace

// The order must follow the fields of SmallDialogs, which are filled by position. A braced list is
// evaluated from left to right, so the dialogs are also created on the canvas in this order.
SmallDialogs BuildSmallDialogs(vt::Transform& canvas) {
    return {BuildOlderSettings(canvas), BuildGameStart(canvas), BuildSocialShare(canvas)};
}

}  // namespace vantrel
