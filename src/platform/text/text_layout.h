// Breaking text into lines: explicit newlines, word wrap at a width, and words too long for the width
// broken between characters. Independent of the font: widths come from a measuring function.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace vt {

struct TextLine {
    std::string text;
    float width = 0;  // pixels
    float y = 0;      // top of the line below the top of the block, pixels
};

struct TextLayout {
    std::vector<TextLine> lines;
    Vector2 size;  // width of the widest line, height of the block
};

using MeasureFn = std::function<float(std::string_view)>;

// Splits text into lines no wider than maxWidth (maxWidth <= 0: only at newlines). Spaces at a wrap
// point are dropped; a word wider than maxWidth is broken between UTF-8 characters.
std::vector<std::string> WrapText(std::string_view text, float maxWidth, const MeasureFn& measure);

}  // namespace vt
