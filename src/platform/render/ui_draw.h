// Screen-space drawing for user-interface controls: the contract between the controls and the back ends.
//
// Controls describe themselves through a UIDrawContext; the SDL back end draws the calls, a headless run
// may record or ignore them. Coordinates are screen pixels with (0, 0) at the bottom left.
#pragma once

#include <functional>
#include <string_view>

#include "platform/math.h"
#include "platform/render/sprite.h"

namespace vt {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class FontStyle { Normal, Bold };

struct TextStyle {
    float fontSize = 24.0f;  // pixels at the current screen scale
    Color color = Color::white();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    FontStyle style = FontStyle::Normal;
    bool wrap = true;  // wrap at the rect's width; otherwise one line per '\n'
    float lineSpacing = 1.0f;
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

struct ImageDraw {
    const Sprite* sprite = nullptr;  // nullptr draws a plain rectangle of the tint
    Rect rect;                       // screen pixels
    Color tint = Color::white();
    float rotationDegrees = 0.0f;  // about the rect's centre
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;   // 0..1
    bool fillFromEnd = false;  // horizontal: from the right; radial: counter-clockwise
    bool preserveAspect = false;
    bool sliced = false;  // use the sprite's nine-slice borders
};

class UIDrawContext {
public:
    virtual ~UIDrawContext() = default;
    virtual void DrawImage(const ImageDraw& image) = 0;
    virtual void DrawText(std::string_view utf8, const Rect& rect, const TextStyle& style) = 0;
    // Everything drawn until PopClip is cut to the rect (nested clips intersect).
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;
};

// Text metrics that controls may ask for (wrapping, fitting); provided by the text module.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Size in pixels of the laid-out text, wrapped at wrapWidth when style.wrap (wrapWidth <= 0: no wrap).
    virtual Vector2 Measure(std::string_view utf8, const TextStyle& style, float wrapWidth) = 0;
};

// Screen-space layers that back ends draw after the world, in ascending order (the UI registers here).
class UIDrawLayers {
public:
    using DrawFn = std::function<void(UIDrawContext&)>;
    static int Add(int order, DrawFn fn);  // returns a handle for Remove
    static void Remove(int handle);
    static void DrawAll(UIDrawContext& ctx);

    static void SetTextMetrics(TextMetrics* metrics);
    static TextMetrics* textMetrics();  // nullptr when no text module is running
};

}  // namespace vt
