#include "platform/ui/text.h"

#include "platform/ui/rect_transform.h"

namespace vt {

TextStyle Text::StyleAt(float pixelScale, float groupAlpha) const {
    TextStyle s;
    s.fontSize = fontSize * pixelScale;
    s.color = DrawColor(groupAlpha);
    s.alignment = alignment;
    s.style = fontStyle;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    return s;
}

Vector2 Text::preferredSize() const {
    TextMetrics* metrics = UIDrawLayers::textMetrics();
    if (!metrics || text.empty()) return {};
    return metrics->Measure(text, StyleAt(1.0f, 1.0f), wrap ? rectTransform().rect().width : 0.0f);
}

void Text::Draw(UIDrawContext& ctx, const UIDrawItem& item) const {
    if (text.empty()) return;
    TextStyle s = StyleAt(item.pixelScale, item.alpha);
    if (s.color.a <= 0.0f) return;
    ctx.DrawText(text, item.rect, s);
}

}  // namespace vt
