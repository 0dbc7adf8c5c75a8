/*
 * Computes rectangles from anchors, pivot and size, and keeps each transform's local position
 * equal to its reference point plus its anchored position. Sizes are pulled on demand through rect
 * and ParentRect, which call each other up the hierarchy; positions are pushed down by
 * SyncWithParentRect, which also notices moves made directly on the transform. Setters first call
 * SyncChain, so that such a move is absorbed under the old settings, then change the field and
 * reapply what depends on it. Without a game object they only store the value.
 */
#include "platform/ui/rect_transform.h"

#include <cmath>
#include <typeinfo>

#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_walk.h"

namespace vt {

RectTransform* RectTransform::Of(const GameObject* object) {
    if (!object) return nullptr;
    // The class is final, so comparing the exact type is enough, and much cheaper than a dynamic cast
    // in the per-frame canvas pass.
    for (const auto& c : object->components()) {
        // typeid needs the reference to report the component's dynamic type; on the pointer it
        // would report the pointer type.
        const Component& ref = *c;
        if (typeid(ref) == typeid(RectTransform)) return static_cast<RectTransform*>(c.get());
    }
    return nullptr;
}

RectTransform& RectTransform::Ensure(GameObject& object) {
    if (RectTransform* rt = Of(&object)) return *rt;
    return *object.AddComponent<RectTransform>();
}

// ---- layout ----

bool RectTransform::ParentRect(Rect& out) const {
    const GameObject* parent = gameObject() ? gameObject()->parentObject() : nullptr;
    const RectTransform* prt = Of(parent);
    if (!prt) return false;
    out = prt->rect();
    return true;
}

// With a parent 800 wide, anchors 0.25 to 0.75 and sizeDelta -20, the width is 400 - 20 = 380, and
// pivot 0.5 puts x at -190. Without a parent rect sizeDelta is the whole size, unless a canvas
// supplies its own.
Rect RectTransform::RectIn(const Rect* parentRect) const {
    Vector2 size = mSizeDelta;
    if (!parentRect && mParts->canvas) {
        size = mParts->canvas->size();  // a root canvas covers the screen
    } else if (parentRect) {
        size.x += parentRect->width * (mAnchorMax.x - mAnchorMin.x);
        size.y += parentRect->height * (mAnchorMax.y - mAnchorMin.y);
    }
    return {-mPivot.x * size.x, -mPivot.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    Rect parent;
    bool has = ParentRect(parent);
    return RectIn(has ? &parent : nullptr);
}

// For a parent rect from x -400 with width 800, anchors 0.25 to 0.75 and pivot 0, the share is
// 0.25 and the point lies at x -200. Without a parent rect it is the origin.
Vector2 RectTransform::ReferencePoint(const Rect* parentRect) const {
    if (!parentRect) return {};
    // The pivot's share of the anchored span, in the parent's local units.
    float ax = mAnchorMin.x + (mAnchorMax.x - mAnchorMin.x) * mPivot.x;
    float ay = mAnchorMin.y + (mAnchorMax.y - mAnchorMin.y) * mPivot.y;
    return {parentRect->x + parentRect->width * ax, parentRect->y + parentRect->height * ay};
}

Rect RectTransform::SyncWithParentRect(const Rect* parentRect) {
    Transform& t = transform();
    Vector3 lp = t.localPosition();
    Vector2 local{lp.x, lp.y};
    const GameObject* parent = gameObject()->parentObject();
    ObjectId parentId = parent ? parent->Id() : ObjectId{};
    Vector2 ref = ReferencePoint(parentRect);
    // Example under one parent: reference 100 and anchored 20 were applied as 120. A tween sets
    // 150, so anchored becomes 50; if the reference is now 130, the position ends at 180.
    if (local != mAppliedLocal) {
        // Somebody else moved the transform. Under the same parent that move is a new anchored position;
        // under a new parent it placed the object there (a spawn at a world position, a re-parent that kept
        // the world position), so the anchored position is taken from the new parent's reference point.
        mAnchoredPosition = local - (parentId == mAppliedParent ? mAppliedRef : ref);
    }
    mAppliedParent = parentId;
    mAppliedRef = ref;
    Vector2 want = ref + mAnchoredPosition;
    if (want != local) t.SetLocalPosition({want.x, want.y, lp.z});
    // Remembered so that the next sync does not take this write for an outside move.
    mAppliedLocal = want;
    return RectIn(parentRect);
}

void RectTransform::SyncChain() {
    if (!gameObject()) return;
    constexpr int kMaxDepth = 64;
    RectTransform* chain[kMaxDepth];
    int n = 0;
    // Collected bottom up and applied top down, because each rect is the input for the one below.
    // The climb ends at the first ancestor without a rect transform.
    for (RectTransform* rt = this; rt && n < kMaxDepth; rt = Of(rt->gameObject()->parentObject()))
        chain[n++] = rt;
    RectTransform* top = chain[n - 1];
    // The canvas must be updated before the loop below, since RectIn reads its size.
    if (Canvas* c = top->mParts->canvas) c->UpdateScreenLayout();
    Rect parent;
    bool has = top->ParentRect(parent);  // a chain cut at kMaxDepth still has a parent
    Rect r = top->SyncWithParentRect(has ? &parent : nullptr);
    for (int i = n - 2; i >= 0; --i) r = chain[i]->SyncWithParentRect(&r);
}

void RectTransform::ApplyPosition() {
    Rect parent;
    bool has = ParentRect(parent);
    SyncWithParentRect(has ? &parent : nullptr);
}

void RectTransform::SyncSubtree(const Rect& myRect) {
    for (const auto& child : gameObject()->children()) {
        // The child is placed first and its resulting rect passed on to its own children. A child
        // without a rect transform ends the branch.
        if (RectTransform* crt = Of(child.get())) crt->SyncSubtree(crt->SyncWithParentRect(&myRect));
    }
}

void RectTransform::SyncChildren() {
    if (gameObject()) SyncSubtree(rect());
}

// In a new component the applied position is zero, so a non-zero local position is taken over as
// an anchored position, while a zero one leaves the stored value in force.
void RectTransform::Awake() { SyncChain(); }

// ---- settings ----

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, mAnchorMax); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(mAnchorMin, v); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (!gameObject()) {
        mAnchorMin = min;
        mAnchorMax = max;
        return;
    }
    SyncChain();
    mAnchorMin = min;
    mAnchorMax = max;
    // Anchors affect both the reference point and the size, so this object is placed again before
    // its children.
    ApplyPosition();
    SyncChildren();
}

void RectTransform::SetPivot(Vector2 v) {
    if (!gameObject()) {
        mPivot = v;
        return;
    }
    SyncChain();
    // The anchored position is kept, so the rectangle shifts about it: at width 100, going from
    // pivot 0.5 to 0 moves the left edge from 50 left of the pivot point onto it.
    mPivot = v;
    ApplyPosition();
    SyncChildren();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (!gameObject()) {
        mSizeDelta = v;
        return;
    }
    SyncChain();
    mSizeDelta = v;
    // The reference point does not depend on the object's own size, so only the children need
    // placing.
    SyncChildren();
}

Vector2 RectTransform::anchoredPosition() {
    // Picks up a move made directly on the transform before the field is read.
    SyncChain();
    return mAnchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (!gameObject()) {
        mAnchoredPosition = v;
        return;
    }
    SyncChain();
    mAnchoredPosition = v;
    ApplyPosition();
}

Vector2 RectTransform::offsetMin() {
    Vector2 ap = anchoredPosition();
    return {ap.x - mSizeDelta.x * mPivot.x, ap.y - mSizeDelta.y * mPivot.y};
}

Vector2 RectTransform::offsetMax() {
    Vector2 ap = anchoredPosition();
    return {ap.x + mSizeDelta.x * (1.0f - mPivot.x), ap.y + mSizeDelta.y * (1.0f - mPivot.y)};
}

// Moves the lower-left corner and keeps the upper-right one. With size 100, pivot 0.5 and anchored
// 0, setting -30 gives offset 20, size 80 and anchored 10, so the edges are -30 and 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    Vector2 ap = mAnchoredPosition;
    SetSizeDelta(mSizeDelta - offset);
    SetAnchoredPosition({ap.x + offset.x * (1.0f - mPivot.x), ap.y + offset.y * (1.0f - mPivot.y)});
}

// The mirror case: from the same start, setting 80 gives offset 30, size 130 and anchored 15, so
// the lower edge stays at -50.
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    Vector2 ap = mAnchoredPosition;
    SetSizeDelta(mSizeDelta + offset);
    SetAnchoredPosition({ap.x + offset.x * mPivot.x, ap.y + offset.y * mPivot.y});
}

// Solves RectIn for sizeDelta: a wanted width of 300 in an 800 wide parent with anchors 0.25 to
// 0.75 gives 300 - 400 = -100.
void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    Rect parent;
    bool has = ParentRect(parent);
    Vector2 d = mSizeDelta;
    if (axis == RectAxis::Horizontal)
        d.x = size - (has ? parent.width * (mAnchorMax.x - mAnchorMin.x) : 0.0f);
    else
        d.y = size - (has ? parent.height * (mAnchorMax.y - mAnchorMin.y) : 0.0f);
    SetSizeDelta(d);
}

// ---- screen ----

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) {
    // Must precede reading the matrix, or the corners could come from a position that no longer
    // fits the parent's rect.
    SyncChain();
    Rect r = rect();
    const Matrix4x4& m = transform().localToWorldMatrix();
    corners[0] = m.MultiplyPoint({r.x, r.y, 0.0f});
    corners[1] = m.MultiplyPoint({r.x, r.y + r.height, 0.0f});
    corners[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0.0f});
    corners[3] = m.MultiplyPoint({r.x + r.width, r.y, 0.0f});
}

Rect RectTransform::screenRect() {
    SyncChain();
    return ui_detail::Bounds(transform().localToWorldMatrix(), rect());
}

bool RectTransform::ScreenPointToLocal(Vector2 screenPoint, Vector2& local) {
    SyncChain();
    return ui_detail::WorldToLocal(transform().localToWorldMatrix(), screenPoint, local);
}

bool RectTransform::RectangleContainsScreenPoint(Vector2 screenPoint) {
    SyncChain();
    return ui_detail::ContainsPoint(transform().localToWorldMatrix(), rect(), screenPoint);
}

}  // namespace vt
