#include "platform/ui/text.h"

#include <algorithm>

#include "platform/internal/reset_parts.h"
#include "platform/ui/rect_transform.h"

namespace vt {
namespace {

float gScale = 1.0f;

// Labels never shrink below this (canvas units): a label too small to read is no better than one cut.
constexpr float kSmallestFit = 8.0f;
// Slack for the font's rounding, in pixels.
constexpr float kSlack = 0.5f;

TextStyle StyleOfSize(const Text& t, float size) {
    TextStyle s;
    s.fontSize = size;
    s.alignment = t.alignment;
    s.style = t.fontStyle;
    s.wrap = t.wrap;
    s.lineSpacing = t.lineSpacing;
    return s;
}

// Whether the text at this size lies inside the box: no wider, no taller, and no word broken by the wrap.
bool Fits(TextMetrics& metrics, const Text& t, float size, float width, float height) {
    const TextStyle s = StyleOfSize(t, size);
    const Vector2 block = metrics.Measure(t.text, s, t.wrap ? width : 0.0f);
    if (block.x > width + kSlack || block.y > height + kSlack) return false;
    if (!t.wrap) return true;
    const std::string& str = t.text;
    for (size_t start = 0; start < str.size();) {
        size_t end = str.find_first_of(" \n", start);
        if (end == std::string::npos) end = str.size();
        if (end > start &&
            metrics.Measure(std::string_view(str).substr(start, end - start), s, 0.0f).x > width + kSlack)
            return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

namespace detail {
void ResetTextScale() { gScale = 1.0f; }
}  // namespace detail

void Text::SetScale(float scale) { gScale = std::clamp(scale, 0.5f, 3.0f); }
float Text::scale() { return gScale; }

float Text::drawnFontSize() const { return FittedSize(mFit.pixelScale > 0 ? mFit.pixelScale : 1.0f); }

float Text::FittedSize(float pixelScale) const {
    const float wanted = fontSize * gScale;
    TextMetrics* metrics = UIDrawLayers::textMetrics();
    if (!metrics || text.empty() || pixelScale <= 0) return wanted;
    const Rect r = rectTransform().rect();
    if (mFit.metrics == metrics && mFit.size == wanted && mFit.pixelScale == pixelScale &&
        mFit.width == r.width && mFit.height == r.height && mFit.style == fontStyle && mFit.wrap == wrap &&
        mFit.lineSpacing == lineSpacing && mFit.text == text)
        return mFit.fitted;
    // Measured in the pixels it is drawn at, where the font's whole pixel sizes round.
    const float w = r.width * pixelScale, h = r.height * pixelScale;
    float fitted = wanted;
    if (!Fits(*metrics, *this, wanted * pixelScale, w, h)) {
        // The largest size that fits, to a tenth of a unit; the smallest allowed when none does.
        float lo = std::min(kSmallestFit, wanted), hi = wanted;
        for (int i = 0; i < 12 && hi - lo > 0.1f; ++i) {
            const float mid = (lo + hi) * 0.5f;
            (Fits(*metrics, *this, mid * pixelScale, w, h) ? lo : hi) = mid;
        }
        fitted = lo;
    }
    mFit = {text, wanted, pixelScale, r.width, r.height, lineSpacing, fontStyle, wrap, metrics, fitted};
    return fitted;
}

TextStyle Text::StyleAt(float pixelScale, float groupAlpha) const {
    TextStyle s = StyleOfSize(*this, FittedSize(pixelScale) * pixelScale);
    s.color = DrawColor(groupAlpha);
    return s;
}

Vector2 Text::preferredSize() const {
    TextMetrics* metrics = UIDrawLayers::textMetrics();
    if (!metrics || text.empty()) return {};
    return metrics->Measure(text, StyleOfSize(*this, drawnFontSize()),
                            wrap ? rectTransform().rect().width : 0.0f);
}

void Text::Draw(UIDrawContext& ctx, const UIDrawItem& item) const {
    if (text.empty()) return;
    TextStyle s = StyleAt(item.pixelScale, item.alpha);
    if (s.color.a <= 0.0f) return;
    ctx.DrawText(text, item.rect, s);
}

}  // namespace vt
