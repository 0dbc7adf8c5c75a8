#include "ui_style.h"

#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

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

}  // namespace vantrel
