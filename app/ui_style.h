// The look shared by the game's screens as the scene builders make them: ink colour and bold labels.
#pragma once

#include <string>

#include "platform/math.h"
#include "platform/render/ui_draw.h"

namespace vt {
class Text;
class Transform;
}  // namespace vt

namespace vantrel {

inline constexpr vt::Color kInk = vt::Color::Hex(0x1D3557);

// A bold text label of this size and colour at an anchored position under parent.
vt::Text* BoldLabel(vt::Transform& parent, const std::string& name, const std::string& text, vt::Vector2 size,
                    vt::Vector2 position, float fontSize, vt::Color color = kInk,
                    vt::TextAnchor alignment = vt::TextAnchor::MiddleCenter);

}  // namespace vantrel
