/*
 * Builds the pieces of a screen by making plain canvas objects through the engine's factory calls
 * and then overwriting their sprite, colour, font and pointer settings. Larger pieces rest on
 * smaller ones: a visible button face and a card are sliced images, and captions and titles are
 * bold labels. Nothing is remembered between calls.
 */
#include "ui_style.h"

#include <algorithm>

#include "art/palette.h"
#include "platform/render/sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "ui/ui_button.h"
#include "ui/ui_notice.h"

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

vt::Button* StyledButton(vt::Transform& parent, const std::string& name, const std::string& label,
                         const char* sprite, vt::Vector2 size, vt::Vector2 position, float fontSize) {
    vt::Button* b = vt::CreateButton(parent, name, label, size, position);
    // The face and the caption are each looked up and may be missing; a missing one is skipped.
    if (auto* img = b->GetComponent<vt::Image>()) {
        img->sprite = vt::Sprites::Get(sprite);
        img->color = vt::Color::white();
    }
    if (auto* text = b->GetComponentInChildren<vt::Text>()) {
        text->fontSize = fontSize;
        text->fontStyle = vt::FontStyle::Bold;
        text->color = vt::Color::white();
    }
    return b;
}

vt::Image* Stretch(vt::Image* image) {
    auto* rect = image->GetComponent<vt::RectTransform>();
    // Anchors at opposite corners with no extra size make the rectangle follow its parent when
    // that is resized.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return image;
}

vt::Image* Picture(vt::Transform& parent, const std::string& name, const char* sprite, vt::Vector2 size,
                   vt::Vector2 position, vt::Color tint) {
    vt::Image* image = vt::CreateImage(parent, name, size, position, tint);
    image->sprite = vt::Sprites::Get(sprite);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

vt::Image* Sliced(vt::Transform& parent, const std::string& name, const char* sprite, vt::Vector2 size,
                  vt::Vector2 position, vt::Color tint) {
    // Unlike Picture, this leaves raycastTarget as created, so purely decorative uses switch it
    // off themselves, as Card does for its banner.
    vt::Image* image = vt::CreateImage(parent, name, size, position, tint);
    image->sprite = vt::Sprites::Get(sprite);
    image->type = vt::ImageType::Sliced;
    return image;
}

vt::Image* ButtonFace(vt::Transform& parent, const std::string& name, const char* sprite, vt::Vector2 size,
                      vt::Vector2 position) {
    return sprite ? Sliced(parent, name, sprite, size, position)
                  : vt::CreateImage(parent, name, size, position, vt::Color::white().WithAlpha(0));
}

void SetUpButton(UIButton& button, vt::Image* face, bool visibleFace, const std::string& label,
                 vt::Vector2 size, float fontSize) {
    button._State = State::INTERACTIVE;
    button._Background = face;
    button._HoverColor = vt::Color{0.88f, 0.88f, 0.88f, 1.0f};
    // An invisible face keeps its own transparent colour in both states; the opaque hover tint
    // would make it appear under the pointer.
    if (!visibleFace) button._NormalColor = button._HoverColor = face->color;
    // A caption on a visible face keeps off the sprite's clear margin and rounded ends, so a larger text
    // size shrinks it before it runs over the edge.
    const vt::Vector2 box =
        visibleFace ? vt::Vector2{size.x - std::min(40.0f, size.x * 0.25f), size.y - 14} : size;
    // The box above gives up the smaller of 40 and a quarter of the width: a face 240 wide leaves
    // 200, one 100 wide leaves 75.
    if (!label.empty())
        button._Text = BoldLabel(face->transform(), "Txt" + face->gameObject()->name, label, box, {},
                                 fontSize, vt::Color::white());
}

vt::Transform& Card(vt::GameObject* content, vt::Vector2 size, const std::string& title) {
    Stretch(vt::CreateImage(content->transform(), "Shade", {}, {}, palette::kNight.WithAlpha(0.45f)));
    // With a title the card sits 10 lower, making some room for the banner that rises above it.
    vt::Image* card =
        Sliced(content->transform(), "Panel", "Panel", size, {0, title.empty() ? 0.0f : -10.0f});
    if (!title.empty()) {
        // The banner is centred on the card's top edge: for a card 600 high y is 300, and 42 of
        // its 84 stand above the edge. Its width stays 400 whatever the card's size.
        vt::Image* banner =
            Sliced(card->transform(), "TitleBanner", "ButtonBlue", {400, 84}, {0, size.y * 0.5f});
        banner->raycastTarget = false;
        BoldLabel(banner->transform(), "TxtTitle", title, {380, 70}, {0, 3}, 40, vt::Color::white());
    }
    return card->transform();
}

UINotice* NoVideoNotice(vt::Transform& parent, vt::Vector2 size, vt::Vector2 position) {
    vt::Text* line = BoldLabel(parent, "TxtNoVideo", "", size, position, 20, palette::kWarning);
    // The line must not catch clicks meant for a button it overlaps.
    line->raycastTarget = false;
    return line->gameObject()->AddComponent<UINotice>();
}

}  // namespace vantrel
