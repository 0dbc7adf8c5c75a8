// The look shared by the game's screens as the scene builders make them: ink colour, bold labels, sprite
// buttons, the dimmed card a screen sits on, and screen roots whose content the screen switches.
#pragma once

#include <string>

#include "art/palette.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/render/ui_draw.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "ui/ui_base.h"
#include "ui/ui_button.h"

namespace vt {
class Button;
class Image;
class Text;
class Transform;
}  // namespace vt

namespace vantrel {

class UINotice;

using palette::kInk;

// A bold text label of this size and colour at an anchored position under parent.
vt::Text* BoldLabel(vt::Transform& parent, const std::string& name, const std::string& text, vt::Vector2 size,
                    vt::Vector2 position, float fontSize, vt::Color color = kInk,
                    vt::TextAnchor alignment = vt::TextAnchor::MiddleCenter);

// An engine button (vt::Button) in the game's look: a sprite face and a bold white caption.
vt::Button* StyledButton(vt::Transform& parent, const std::string& name, const std::string& label,
                         const char* sprite, vt::Vector2 size, vt::Vector2 position, float fontSize = 22);

// Stretches an image over its parent.
vt::Image* Stretch(vt::Image* image);

// A decoration: a sprite that keeps its aspect and lets the pointer through to what is below it.
vt::Image* Picture(vt::Transform& parent, const std::string& name, const char* sprite, vt::Vector2 size,
                   vt::Vector2 position, vt::Color tint = vt::Color::white());

// A nine-sliced sprite image (panels, bars, frames): its corners keep their shape at any size.
vt::Image* Sliced(vt::Transform& parent, const std::string& name, const char* sprite, vt::Vector2 size,
                  vt::Vector2 position, vt::Color tint = vt::Color::white());

// The face of a sprite button: a sliced sprite image, or an invisible one without a sprite.
vt::Image* ButtonFace(vt::Transform& parent, const std::string& name, const char* sprite, vt::Vector2 size,
                      vt::Vector2 position);
// Sets a button up on its face: interactive, a light hover tint, and an optional white caption.
void SetUpButton(UIButton& button, vt::Image* face, bool visibleFace, const std::string& label,
                 vt::Vector2 size, float fontSize);

// A sliced sprite button (no sprite: an invisible face) with an optional white caption; it tells its
// screens of clicks by its name. Button is UIButton or a kind of it (the HUD's UIGamePlayButton).
template <class Button = UIButton>
Button* SpriteButton(vt::Transform& parent, const std::string& name, const std::string& label,
                     const char* sprite, vt::Vector2 size, vt::Vector2 position, float fontSize = 24) {
    vt::Image* face = ButtonFace(parent, name, sprite, size, position);
    auto* button = face->gameObject()->template AddComponent<Button>();
    SetUpButton(*button, face, sprite != nullptr, label, size, fontSize);
    return button;
}

// The dimmed backdrop over the level and the centred card a screen sits on, with the title on a banner
// across its top edge when there is one; returns the card.
vt::Transform& Card(vt::GameObject* content, vt::Vector2 size, const std::string& title = "");

// A line near a video button that says when no video is ready; hidden until then.
UINotice* NoVideoNotice(vt::Transform& parent, vt::Vector2 size, vt::Vector2 position);

// A screen root stretched over the canvas that stays active, starting hidden and interactive; its
// content (returned through `content`, the screen's m_Panel) is what the screen switches on and off.
template <class Screen>
Screen* ScreenRoot(vt::Transform& canvas, const std::string& name, vt::GameObject*& content) {
    vt::RectTransform* root = vt::CreateStretched(canvas, name);
    auto* screen = root->gameObject()->template AddComponent<Screen>();
    screen->_Visible = false;
    screen->_State = State::INTERACTIVE;
    content = vt::CreateStretched(root->transform(), "Content")->gameObject();
    screen->m_Panel = content;
    return screen;
}

}  // namespace vantrel
