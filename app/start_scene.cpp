/*
 * Builds the start scene: a camera, a backdrop, and a canvas whose UIPolicy component acts as the
 * gate to the gameplay scene. The privacy popup and the loading screen are both built hidden and
 * handed to the gate as pointers. The popup's buttons call the gate's methods directly, so the
 * choices made there are handled in UIPolicy and not here.
 */
#include "start_scene.h"

#include <string>

#include "art/palette.h"
#include "gameplay_scene.h"
#include "menu_art.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "ui/screens/ui_loading.h"
#include "ui/screens/ui_policy.h"
#include "ui/ui_key_focus.h"
#include "ui/ui_main_action.h"
#include "ui_art.h"
#include "ui_style.h"

namespace vantrel {
namespace {

// A sliced sprite face with a white caption and an engine button that runs `press` on the gate.
vt::Button* GateButton(vt::Transform& parent, const std::string& name, const std::string& caption,
                       const char* sprite, vt::Vector2 size, vt::Vector2 position, UIPolicy* gate,
                       void (UIPolicy::*press)()) {
    vt::Image* face = Sliced(parent, name, sprite, size, position);
    // The caption is a little smaller than the face, 340 by 50 on one of 360 by 60, and ignores
    // the pointer, so presses reach the face that carries the button.
    BoldLabel(face->transform(), "Txt" + name, caption, size - vt::Vector2{20, 10}, {0, 3}, 26,
              vt::Color::white())
        ->raycastTarget = false;
    auto* button = face->gameObject()->AddComponent<vt::Button>();
    button->targetGraphic = face;
    button->onClick.Add(gate, press);
    return button;
}

void BuildPopup(vt::Transform& canvas, UIPolicy* gate) {
    vt::RectTransform* popup = vt::CreateStretched(canvas, "PolicyPopup");
    vt::Transform& card = Card(popup->gameObject(), {640, 400}, "PRIVACY");
    BoldLabel(card, "TxtPolicy",
              "Vantrel keeps your progress and settings on this device. Please read and accept our privacy "
              "policy to play.",
              {560, 130}, {0, 70}, 26, kInk);
    // The full text is a page on the web, opened in the browser.
    GateButton(card, "BtnPolicy", "Read the policy", "ButtonBlue", {360, 60}, {0, -28}, gate,
               &UIPolicy::OnOpenPolicy);
    // Of the three buttons, only Accept is marked as the main action.
    GateButton(card, "BtnAccept", "Accept", "ButtonGreen", {200, 68}, {-115, -125}, gate, &UIPolicy::OnAccept)
        ->gameObject()
        ->AddComponent<UIMainAction>();
    GateButton(card, "BtnDecline", "Decline", "ButtonRed", {200, 68}, {115, -125}, gate,
               &UIPolicy::OnDecline);
    // Hidden once its contents are complete; the gate keeps the pointer through which it can be
    // shown.
    popup->gameObject()->SetActive(false);
    gate->popup = popup->gameObject();
}

void BuildLoading(vt::Transform& canvas, UIPolicy* gate) {
    vt::RectTransform* loading = vt::CreateStretched(canvas, "Loading");
    vt::Image* circle = Picture(loading->transform(), "LoadingCircle", "LoadingRing", {120, 120}, {0, 30});
    BoldLabel(loading->transform(), "TxtLoading", "Loading...", {400, 50}, {0, -70}, 30, vt::Color::white());
    // The component sits on the full-screen root and is told which child is the ring.
    auto* spinner = loading->gameObject()->AddComponent<UILoading>();
    spinner->loadingCircle = circle->gameObject();
    loading->gameObject()->SetActive(false);
    gate->loadingUI = loading->gameObject();
}

}  // namespace

void BuildStart(vt::Scene& scene) {
    // Sprites are looked up by name while the objects are built, so the art is registered first.
    RegisterUiArt();
    RegisterMenuArt();
    auto* cam = scene.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<vt::Camera>()->backgroundColor = palette::kSkyBackdrop;

    vt::Canvas* canvas = vt::CreateCanvas(scene, "StartCanvas", 0);
    // Created before the popup and the loading screen, so that both lie over it.
    Stretch(vt::CreateImage(canvas->transform(), "Backdrop", {}, {}))->sprite = vt::Sprites::Get("MenuSky");
    // The gate must exist before the two builders run, since both store their screen in it.
    auto* gate = canvas->gameObject()->AddComponent<UIPolicy>();
    canvas->gameObject()->AddComponent<UIKeyFocus>();
    // The same name under which RegisterScenes registers the gameplay scene.
    gate->m_GamePlayScene = kGamePlayScene;
    BuildPopup(canvas->transform(), gate);
    BuildLoading(canvas->transform(), gate);
}

}  // namespace vantrel
