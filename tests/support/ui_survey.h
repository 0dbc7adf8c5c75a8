// Looking at built screens as the player sees them: every label's colour against what is drawn behind it
// (sampled from the painted sprites), where each visible label's text lands on the screen, and WCAG
// contrast ratios.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "art/palette.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/render/sprite.h"
#include "platform/text/text_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace test {

// WCAG 2.1 relative luminance of an opaque colour and the contrast ratio of two.
inline float Luminance(vt::Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
inline float ContrastRatio(vt::Color a, vt::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
// a drawn over b.
inline vt::Color Over(vt::Color a, vt::Color b) {
    const float k = std::clamp(a.a, 0.0f, 1.0f);
    return {a.r * k + b.r * (1 - k), a.g * k + b.g * (1 - k), a.b * k + b.b * (1 - k), 1.0f};
}
inline std::string Describe(vt::Color c) {
    auto byte = [](float v) {
        return std::to_string(static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)));
    };
    return "(" + byte(c.r) + ", " + byte(c.g) + ", " + byte(c.b) + ")";
}

// The object's names from the scene root down: "Canvas/Settings/Content/Panel/TxtMusic".
inline std::string PathOf(const vt::GameObject* o) {
    std::string path;
    for (; o; o = o->parentObject()) path = o->name + (path.empty() ? "" : "/" + path);
    return path;
}

// A rect transform's rect on the screen (screen pixels, bottom left origin).
inline vt::Rect ScreenRect(vt::RectTransform& rt) {
    rt.SyncChain();
    vt::Vector3 c[4];
    rt.GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const vt::Vector3& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Layout coordinates: a point in an object's local layout space, its parent's being that plus the
// object's local position. Scales are left out on purpose: a hidden screen may sit scaled to nothing,
// waiting for its opening tween, and its layout is what the player will see.
inline vt::Vector2 InParent(const vt::GameObject& o, vt::Vector2 p) {
    const vt::Vector3 at = o.transform().localPosition();
    return {p.x + at.x, p.y + at.y};
}

// The colour an image paints at a point of its local layout (alpha 0 outside it): its tint times its
// sprite's pixel, the sprite placed as the renderer places it (kept aspect, nine slices).
inline vt::Color ImageColorAt(vt::Image& image, vt::Vector2 p) {
    image.rectTransform().SyncChain();
    vt::Rect r = image.rectTransform().rect();
    const vt::Color tint = image.DrawColor(1.0f);
    const vt::Sprite* s = image.sprite.get();
    if (!s || !s->texture) return r.Contains(p) ? tint : vt::Color(0, 0, 0, 0);
    if (image.preserveAspect && s->region.height > 0 && r.height > 0) {
        const float aspect = s->region.width / s->region.height;
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) * 0.5f, r.width = w;
        } else {
            const float h = r.width / aspect;
            r.y += (r.height - h) * 0.5f, r.height = h;
        }
    }
    if (!r.Contains(p) || r.width <= 0 || r.height <= 0) return {0, 0, 0, 0};
    // Sprite pixel x from the left, y from the top of the region.
    float px = (p.x - r.x) / r.width * s->region.width,
          py = (r.y + r.height - p.y) / r.height * s->region.height;
    const bool sliced = image.type == vt::ImageType::Sliced &&
                        (s->border[0] > 0 || s->border[1] > 0 || s->border[2] > 0 || s->border[3] > 0);
    if (sliced) {
        const float k = s->pixelsPerUnit > 0 ? 100.0f / s->pixelsPerUnit : 1.0f;
        const float l = s->border[0], b = s->border[1], rt = s->border[2], t = s->border[3];
        const float fit = std::min(
            {1.0f, r.width / std::max(1e-3f, (l + rt) * k), r.height / std::max(1e-3f, (b + t) * k)});
        auto map = [fit, k](float d, float size, float lo, float hi, float region) {
            const float slo = lo * k * fit, shi = hi * k * fit;
            if (d < slo) return d / (k * fit);
            if (d > size - shi) return region - (size - d) / (k * fit);
            const float mid = std::max(1e-3f, size - slo - shi);
            return lo + (d - slo) / mid * (region - lo - hi);
        };
        px = map(p.x - r.x, r.width, l, rt, s->region.width);
        py = map(r.y + r.height - p.y, r.height, t, b, s->region.height);
    }
    s->texture->EnsurePainted();
    const int tx = std::clamp(static_cast<int>(s->region.x + px), 0, s->texture->width - 1);
    const int ty = std::clamp(static_cast<int>(s->region.y + py), 0, s->texture->height - 1);
    const uint32_t v = s->texture->pixels[static_cast<size_t>(ty) * s->texture->width + tx];
    // Textures hold straight alpha.
    return {(v & 0xFF) / 255.0f * tint.r, ((v >> 8) & 0xFF) / 255.0f * tint.g,
            ((v >> 16) & 0xFF) / 255.0f * tint.b, ((v >> 24) & 0xFF) / 255.0f * tint.a};
}

// What the game's world shows behind loose labels: the top and the bottom of the sky.
inline std::vector<vt::Color> WorldColors() {
    return {vantrel::palette::kSkyTop, vantrel::palette::kSkyBottom};
}

// The colours behind a point of an object's layout (what it is drawn over): the images of its ancestors,
// and of the earlier siblings along the way (drawn before, so under: a card's shade, a backdrop), composited
// from the far one down; the world's colours behind the lot when none of them is opaque there.
inline std::vector<vt::Color> BackingAt(const vt::GameObject* self, vt::Vector2 p) {
    std::vector<vt::Color> layers;  // nearest first
    bool opaque = false;
    auto take = [&](const vt::GameObject& o, vt::Vector2 at) {
        // By component, not the rect's graphic, and enabled or not: a hidden screen's items have their
        // graphics switched off until it shows.
        auto* image = o.GetComponent<vt::Image>();
        if (opaque || !image) return;
        const vt::Color c = ImageColorAt(*image, at);
        if (c.a <= 0.02f) return;
        layers.push_back(c);
        opaque = c.a >= 0.98f;
    };
    for (const vt::GameObject* o = self; o && !opaque; p = InParent(*o, p), o = o->parentObject()) {
        if (o != self) take(*o, p);
        const vt::GameObject* parent = o->parentObject();
        if (!parent) break;
        const auto& siblings = parent->children();
        auto self =
            std::find_if(siblings.begin(), siblings.end(), [o](const auto& c) { return c.get() == o; });
        const vt::Vector2 inParent = InParent(*o, p);
        for (auto it = std::make_reverse_iterator(self); it != siblings.rend() && !opaque; ++it) {
            const vt::GameObject& sibling = **it;
            if (!sibling.activeSelf()) continue;
            const vt::Vector3 at = sibling.transform().localPosition();
            take(sibling, {inParent.x - at.x, inParent.y - at.y});
        }
    }
    std::vector<vt::Color> out = opaque ? std::vector<vt::Color>{vt::Color::black()} : WorldColors();
    for (vt::Color& base : out)
        for (auto it = layers.rbegin(); it != layers.rend(); ++it) base = Over(*it, base);
    return out;
}

// A block of this size placed in the box as the text alignment places a label's text (y up).
inline vt::Rect AlignedIn(const vt::Rect& box, vt::Vector2 size, vt::TextAnchor alignment) {
    const int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    const float x = col == 0   ? box.x
                    : col == 1 ? box.x + (box.width - size.x) * 0.5f
                               : box.x + box.width - size.x;
    const float y = row == 0   ? box.y + box.height - size.y
                    : row == 1 ? box.y + (box.height - size.y) * 0.5f
                               : box.y;
    return {x, y, size.x, size.y};
}

// Where a label's text is drawn in its own layout: its measured block placed in its rect by the
// alignment; the whole rect when nothing measures.
inline vt::Rect TextBlock(vt::Text& text) {
    text.rectTransform().SyncChain();
    const vt::Rect box = text.rectTransform().rect();
    const vt::Vector2 size = text.preferredSize();
    if (size.x <= 0 || size.y <= 0) return box;
    return AlignedIn(box, size, text.alignment);
}

// The text module for measuring, installed for the life of the object when the font is there.
struct TextMeasuring {
    std::unique_ptr<vt::TextSystem> system = std::make_unique<vt::TextSystem>();
    TextMeasuring() {
        if (system->available()) vt::UIDrawLayers::SetTextMetrics(system.get());
    }
    ~TextMeasuring() {
        if (vt::UIDrawLayers::textMetrics() == system.get()) vt::UIDrawLayers::SetTextMetrics(nullptr);
    }
    bool available() const { return system->available(); }
};

// A label as the canvas pass draws it: visible, on screen, with the clip of the masks above it.
struct ShownLabel {
    vt::Text* text;
    vt::Rect clip;
    bool clipped;
};

// Every label the canvases draw now (enabled, on, not see-through, not empty), in drawing order.
inline std::vector<ShownLabel> ShownLabels() {
    struct Visitor {
        std::vector<ShownLabel> out;
        void OnGraphic(vt::Graphic& g, const vt::Matrix4x4&, const vt::Rect&,
                       const vt::ui_detail::WalkState& s) {
            auto* text = dynamic_cast<vt::Text*>(&g);
            if (!text || !text->enabled() || text->text.empty() || s.alpha <= 0.01f ||
                text->DrawColor(s.alpha).a <= 0.01f)
                return;
            out.push_back({text, s.clip, s.clipped});
        }
        bool EnterClip(const vt::ui_detail::WalkState& s) { return s.clip.width > 0 && s.clip.height > 0; }
        void LeaveClip() {}
    } v;
    for (vt::Canvas* canvas : vt::Canvas::ActiveCanvases()) vt::ui_detail::WalkCanvas(*canvas, v);
    return v.out;
}

}  // namespace test
