// The canvas pass: walks a canvas's objects in drawing order (parents before children, siblings in order),
// keeps their layout in line on the way, and hands every enabled graphic with its screen placement to a
// visitor (the canvas's drawing, the event system's raycast). Engine-internal.
#pragma once

#include <cmath>

#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace vt::ui_detail {

// What the groups and masks above an object say about it.
struct WalkState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;  // screen pixels, when clipped
};

inline float Min(float a, float b) { return b < a ? b : a; }
inline float Max(float a, float b) { return a < b ? b : a; }

inline bool AxisAligned(const Matrix4x4& m) { return m.m[1][0] == 0.0f && m.m[0][1] == 0.0f; }

// The screen bounds of a local rect under a world matrix.
inline Rect Bounds(const Matrix4x4& m, const Rect& r) {
    if (AxisAligned(m)) {
        float x0 = m.m[3][0] + m.m[0][0] * r.x, x1 = m.m[3][0] + m.m[0][0] * (r.x + r.width);
        float y0 = m.m[3][1] + m.m[1][1] * r.y, y1 = m.m[3][1] + m.m[1][1] * (r.y + r.height);
        return {Min(x0, x1), Min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
    }
    Vector3 c[4] = {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x, r.y + r.height, 0}),
                    m.MultiplyPoint({r.x + r.width, r.y + r.height, 0}),
                    m.MultiplyPoint({r.x + r.width, r.y, 0})};
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vector3& p : c) {
        minX = Min(minX, p.x);
        maxX = Max(maxX, p.x);
        minY = Min(minY, p.y);
        maxY = Max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The local point (in the plane of the rect) under a screen point; false if the matrix is flat.
inline bool WorldToLocal(const Matrix4x4& m, Vector2 p, Vector2& local) {
    float a = m.m[0][0], b = m.m[1][0], c = m.m[0][1], d = m.m[1][1];
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return false;
    float dx = p.x - m.m[3][0], dy = p.y - m.m[3][1];
    local = {(d * dx - b * dy) / det, (a * dy - c * dx) / det};
    return true;
}

inline bool ContainsPoint(const Matrix4x4& m, const Rect& r, Vector2 p) {
    if (AxisAligned(m)) return Bounds(m, r).Contains(p);
    Vector2 local;
    return WorldToLocal(m, p, local) && r.Contains(local);
}

inline Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = Max(a.x, b.x), y0 = Max(a.y, b.y);
    float x1 = Min(a.x + a.width, b.x + b.width), y1 = Min(a.y + a.height, b.y + b.height);
    return {x0, y0, Max(0.0f, x1 - x0), Max(0.0f, y1 - y0)};
}

inline bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A local rect as the drawing contract takes it: an unrotated screen rect about the same centre, and the
// turn.
inline UIDrawItem Place(const Matrix4x4& m, const Rect& r) {
    UIDrawItem item;
    if (AxisAligned(m)) {
        item.rect = Bounds(m, r);
        item.pixelScale = std::fabs(m.m[1][1]);
        return item;
    }
    float sx = std::hypot(m.m[0][0], m.m[0][1]), sy = std::hypot(m.m[1][0], m.m[1][1]);
    Vector3 centre = m.MultiplyPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
    float w = r.width * sx, h = r.height * sy;
    item.rect = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    item.rotationDegrees = std::atan2(m.m[0][1], m.m[0][0]) * Mathf::Rad2Deg;
    item.pixelScale = sy;
    return item;
}

inline void Combine(WalkState& s, const CanvasGroup& g) {
    if (g.ignoreParentGroups) {
        s.alpha = g.alpha;
        s.blocksRaycasts = g.blocksRaycasts;
    } else {
        s.alpha *= g.alpha;
        s.blocksRaycasts = s.blocksRaycasts && g.blocksRaycasts;
    }
}

// What the groups above a canvas's object say (for a canvas inside another canvas's tree).
inline WalkState InheritedState(const GameObject* canvasObject) {
    // Groups apply from the top down, so collect them nearest first and combine from the far end.
    constexpr int kMax = 32;
    const CanvasGroup* groups[kMax];
    int n = 0;
    for (const GameObject* o = canvasObject->parentObject(); o && n < kMax; o = o->parentObject()) {
        const RectTransform* rt = RectTransform::Of(o);
        if (const CanvasGroup* g = rt ? rt->canvasGroup() : nullptr) {
            groups[n++] = g;
            if (g->ignoreParentGroups) break;
        }
    }
    WalkState s;
    for (int i = n - 1; i >= 0; --i) Combine(s, *groups[i]);
    return s;
}

// Visitor: void OnGraphic(Graphic&, const Matrix4x4& world, const Rect& local, const WalkState&);
//          bool EnterClip(const WalkState& stateWithClip);  (false skips the subtree)  void LeaveClip();
template <class V>
void WalkNode(GameObject* go, const Rect* parentRect, const WalkState& inherited, V& v, bool isRoot) {
    if (!go->activeInHierarchy()) return;
    RectTransform* rt = RectTransform::Of(go);
    Rect myRect;
    // The state is shared with the parent unless a group or a mask here changes it (taking it by value
    // costs more than the rest of a node's work).
    const WalkState* s = &inherited;
    WalkState changed;
    bool clipped = false;
    if (rt) {
        if (isRoot) {
            rt->SyncChain();
            myRect = rt->rect();
        } else {
            if (rt->canvas()) return;  // a canvas of its own: drawn and raycast in its own layer
            myRect = rt->SyncWithParentRect(parentRect);
        }
        if (const CanvasGroup* g = rt->canvasGroup()) {
            changed = *s;
            Combine(changed, *g);
            s = &changed;
        }
        const Matrix4x4& m = go->transform().localToWorldMatrix();
        if (Graphic* graphic = rt->graphic()) v.OnGraphic(*graphic, m, myRect, *s);
        if (rt->mask()) {
            if (s != &changed) changed = *s;
            Rect bounds = Bounds(m, myRect);
            changed.clip = changed.clipped ? Intersect(changed.clip, bounds) : bounds;
            changed.clipped = true;
            s = &changed;
            if (!v.EnterClip(changed)) return;
            clipped = true;
        }
    }
    for (const auto& child : go->children()) WalkNode(child.get(), rt ? &myRect : nullptr, *s, v, false);
    if (clipped) v.LeaveClip();
}

template <class V>
void WalkCanvas(Canvas& canvas, V& v) {
    canvas.UpdateScreenLayout();
    GameObject* root = canvas.gameObject();
    WalkNode(root, nullptr, canvas.isRootCanvas() ? WalkState{} : InheritedState(root), v, true);
}

}  // namespace vt::ui_detail
