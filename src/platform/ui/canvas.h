// A screen-space canvas: the root of a tree of user-interface objects, scaled to the screen, drawn in its
// own screen layer and raycast by the event system.
//
// Content is laid out at a reference resolution (1280 x 720 by default) and scaled to the real screen. The
// scale blends matching the width and matching the height in log space: with matchWidthOrHeight 0 the
// canvas is always referenceResolution.x wide, with 1 always referenceResolution.y high, and with the
// default 0.5 the two ratios are averaged geometrically, so a wider or taller screen than the reference
// gives a little more room on both axes. The canvas's own rect is the whole screen in canvas units.
//
// Canvases are ordered by sortingOrder: a higher one draws on top and receives the pointer first (equal
// orders: the one enabled later is on top). A disabled canvas draws nothing and receives no pointer events;
// the pointer also needs an enabled CanvasRaycaster on the canvas's object.
//
// A canvas inside another canvas's tree is drawn in its own layer at its own sortingOrder, laid out as a
// plain rect in its parent, and skipped by its parent's pass.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/render/ui_draw.h"
#include "platform/ui/not_copied.h"

namespace vt {

namespace detail {
void ResetCanvasList();
}

class CanvasRaycaster;
class RectTransform;

class Canvas final : public Behaviour<Canvas> {
public:
    Vector2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.5f;

    int sortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order);

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas's rect in canvas units (the screen size divided by the scale factor).
    Vector2 size() const;
    bool isRootCanvas() const;
    RectTransform& rectTransform();
    // The enabled raycaster on this canvas's object, or nullptr.
    CanvasRaycaster* raycaster() const;

    // Enabled canvases, bottom to top (the order they are drawn in).
    static const std::vector<Canvas*>& ActiveCanvases();

    // Draws the canvas's objects (what its screen layer does).
    void Draw(UIDrawContext& ctx);
    // Places a root canvas over the screen when the screen size or the scaling settings have changed.
    void UpdateScreenLayout();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~Canvas() override;

private:
    friend class CanvasRaycaster;
    friend void detail::ResetCanvasList();

    struct Runtime {
        int layer = 0;
        uint64_t sequence = 0;
        bool listed = false;
        int appliedWidth = -1;
        int appliedHeight = -1;
        float appliedScale = 0.0f;
        Vector2 appliedReference;
        CanvasRaycaster* raycaster = nullptr;
    };

    void Register();
    void Unregister();

    int mSortingOrder = 0;
    NotCopied<Runtime> mRt;
};

}  // namespace vt
