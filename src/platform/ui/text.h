// A text label on a canvas: the string, its size in canvas units, colour, alignment, style and wrapping.
// Labels are drawn upright: a turned label keeps its centre but not the turn.
//
// Every label is drawn at its font size times the text scale (the player's text-size setting), made
// smaller where the text would then not fit its rect: wider than the rect, taller than it, or (wrapping)
// a word broken across lines. Without a text module nothing is measured and nothing shrinks.
#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace vt {

class Text : public Behaviour<Text, Graphic> {
public:
    std::string text;
    float fontSize = 24.0f;  // canvas units; drawn at this times the text scale times the canvas scale
    TextAnchor alignment = TextAnchor::MiddleCenter;
    FontStyle fontStyle = FontStyle::Normal;
    bool wrap = true;  // wrap at the rect's width; otherwise one line per '\n'
    float lineSpacing = 1.0f;

    // The scale every label's font size is drawn at (1 = as authored); kept within 0.5..3.
    static void SetScale(float scale);
    static float scale();

    // The font size the label is drawn at, in canvas units: fontSize times the scale, shrunk to fit the
    // rect when the text module can measure it, in the pixels it was last drawn at (one per unit before).
    float drawnFontSize() const;
    // The same for drawing at this many screen pixels per canvas unit.
    float FittedSize(float pixelScale) const;

    // The laid-out size in canvas units at the drawn font size (wrapped at the rect's width when wrap is
    // on), measured by the text module; zero when no text module is running (headless runs).
    Vector2 preferredSize() const;

    // The style this label is drawn with at a given number of screen pixels per canvas unit.
    TextStyle StyleAt(float pixelScale, float groupAlpha) const;

    void Draw(UIDrawContext& ctx, const UIDrawItem& item) const override;

private:
    // The last fit, so that a label that does not change measures nothing per frame.
    struct Fit {
        std::string text;
        float size = -1, pixelScale = 0, width = -1, height = -1, lineSpacing = 0;
        FontStyle style = FontStyle::Normal;
        bool wrap = true;
        const void* metrics = nullptr;
        float fitted = 0;
    };
    mutable Fit mFit;
};

}  // namespace vt
