// A text label on a canvas: the string, its size in canvas units, colour, alignment, style and wrapping.
// Labels are drawn upright: a turned label keeps its centre but not the turn.
#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace vt {

class Text : public Behaviour<Text, Graphic> {
public:
    std::string text;
    float fontSize = 24.0f;  // canvas units; drawn at this times the canvas scale
    TextAnchor alignment = TextAnchor::MiddleCenter;
    FontStyle fontStyle = FontStyle::Normal;
    bool wrap = true;  // wrap at the rect's width; otherwise one line per '\n'
    float lineSpacing = 1.0f;

    // The laid-out size in canvas units (wrapped at the rect's width when wrap is on), measured by the text
    // module; zero when no text module is running (headless runs).
    Vector2 preferredSize() const;

    // The style this label is drawn with at a given number of screen pixels per canvas unit.
    TextStyle StyleAt(float pixelScale, float groupAlpha) const;

    void Draw(UIDrawContext& ctx, const UIDrawItem& item) const override;
};

}  // namespace vt
