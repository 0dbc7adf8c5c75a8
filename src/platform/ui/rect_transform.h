// The placement of a user-interface object: a rectangle anchored to its parent's rectangle.
//
// The anchors (anchorMin, anchorMax, 0..1 of the parent's rect) say which part of the parent the object
// follows: equal anchors pin it to one point of the parent, different anchors stretch it with the parent.
// Its size is the anchored span plus sizeDelta; the pivot (0..1 of its own rect) is the point that sits at
// the anchor reference point plus anchoredPosition, and about which it scales and turns.
//
// The rect transform works over the object's vt::Transform: the object's local position is the anchor
// reference point plus the anchored position. Moving the transform (a tween of the local position) moves
// the anchored position with it; when the parent's rect changes (a screen resize, a parent's new size) the
// local position follows so that the anchored position is kept. The layout is computed on demand and in
// the canvas's pass over its objects each frame, so nothing needs a per-frame call.
//
// Under a canvas, world coordinates are screen pixels with (0, 0) at the bottom left, so world corners are
// screen corners.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui/not_copied.h"

namespace vt {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;

enum class RectAxis { Horizontal, Vertical };

class RectTransform final : public Behaviour<RectTransform> {
public:
    // The rect transform on an object, or nullptr; a cheap exact-type scan, no dynamic casts.
    static RectTransform* Of(const GameObject* object);
    // The rect transform on an object, added when it has none (UI parts call this when they wake).
    static RectTransform& Ensure(GameObject& object);

    Vector2 anchorMin() const { return mAnchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return mAnchorMax; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return mPivot; }
    void SetPivot(Vector2 v);
    Vector2 sizeDelta() const { return mSizeDelta; }
    void SetSizeDelta(Vector2 v);
    Vector2 anchoredPosition();
    void SetAnchoredPosition(Vector2 v);
    // The lower-left and upper-right edges relative to the anchors (stretched layouts set these).
    Vector2 offsetMin();
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax();
    void SetOffsetMax(Vector2 v);

    // The rectangle in local units, relative to the pivot: (-pivot * size, size).
    Rect rect() const;
    Vector2 size() const {
        Rect r = rect();
        return {r.width, r.height};
    }
    // Makes the rect this long along one axis, keeping the anchors (changes sizeDelta).
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // Corners in world space (screen pixels under a canvas): bottom left, top left, top right, bottom right.
    void GetWorldCorners(Vector3 (&corners)[4]);
    // The axis-aligned bounds of the world corners, in screen pixels.
    Rect screenRect();
    // The screen point in this rect's local units (relative to the pivot); false if the rect is scaled flat.
    bool ScreenPointToLocal(Vector2 screenPoint, Vector2& local);
    bool RectangleContainsScreenPoint(Vector2 screenPoint);

    // The UI parts on this object, recorded here by the parts themselves while they are enabled, so the
    // canvas pass finds them without searching components.
    Graphic* graphic() const { return mParts.value.graphic; }
    CanvasGroup* canvasGroup() const { return mParts.value.group; }
    RectMask* mask() const { return mParts.value.mask; }
    Canvas* canvas() const { return mParts.value.canvas; }

    // Engine side: brings the local position in line with the parent's rect (given in the parent's local
    // units; nullptr when the parent has no rect) and returns this object's rect. Used by the canvas pass.
    Rect SyncWithParentRect(const Rect* parentRect);
    // Brings this object and every rect transform above it in line, top down.
    void SyncChain();

    void Awake() override;

private:
    friend class Canvas;
    friend class Graphic;
    friend class CanvasGroup;
    friend class RectMask;

    struct Parts {
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        RectMask* mask = nullptr;
        Canvas* canvas = nullptr;
    };

    // The parent's rect in its local units, computed top down; false if the parent has no rect.
    bool ParentRect(Rect& out) const;
    Rect RectIn(const Rect* parentRect) const;
    Vector2 ReferencePoint(const Rect* parentRect) const;
    void ApplyPosition();
    // After a change of this rect's size or pivot: children follow at once.
    void SyncChildren();
    void SyncSubtree(const Rect& myRect);

    Vector2 mAnchorMin{0.5f, 0.5f};
    Vector2 mAnchorMax{0.5f, 0.5f};
    Vector2 mPivot{0.5f, 0.5f};
    Vector2 mSizeDelta{100.0f, 100.0f};
    Vector2 mAnchoredPosition{};
    // The anchor reference point and local position last applied, and under which parent; a local position
    // that differs from the applied one was set by somebody else and becomes the new anchored position.
    Vector2 mAppliedRef{};
    Vector2 mAppliedLocal{};
    ObjectId mAppliedParent{};
    NotCopied<Parts> mParts;
};

}  // namespace vt
