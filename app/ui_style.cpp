#include "ui_style.h"

#include "platform/render/sprites.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "ui/ui_button.h"

namespace vantrel {

vt::Text* BoldLabel(vt::Transform& parent, const std::string& name, const std::string& text, vt::Vector2 size,
                    vt::Vector2 position, float fontSize, vt::Color color, vt::TextAnchor alignment) {
    vt::Text* t = vt::CreateText(parent, name, text, size, position);
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = alignment;
    t->fontStyle = vt::FontStyle::Bold;
    return t;
}

UIButton* SpriteButton(vt::Transform& parent, const std::string& name, const std::string& label,
                       const char* sprite, vt::Vector2 size, vt::Vector2 position, float fontSize) {
    vt::Image* image = vt::CreateImage(parent, name, size, position);
    image->sprite = vt::Sprites::Get(sprite);
    image->type = vt::ImageType::Sliced;
    auto* button = image->gameObject()->AddComponent<UIButton>();
    button->_State = State::INTERACTIVE;
    button->_Background = image;
    button->_HoverColor = vt::Color{0.88f, 0.88f, 0.88f, 1.0f};
    if (!label.empty())
        button->_Text =
            BoldLabel(image->transform(), "Txt" + name, label, size, {}, fontSize, vt::Color::white());
    return button;
}

vt::Transform& Card(vt::GameObject* content, vt::Vector2 size) {
    vt::Image* shade =
        vt::CreateImage(content->transform(), "Shade", {}, {}, vt::Color::Hex(0x0B1A2C).WithAlpha(0.45f));
    auto* rect = shade->GetComponent<vt::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    vt::Image* card = vt::CreateImage(content->transform(), "Panel", size, {0, 0});
    card->sprite = vt::Sprites::Get("Panel");
    card->type = vt::ImageType::Sliced;
    return card->transform();
}

}  // namespace vantrel
