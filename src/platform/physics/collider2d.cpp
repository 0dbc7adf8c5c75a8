/*
 * Turns collider settings and the object's transform into convex pieces, and tells the physics
 * world when they go out of date. Each concrete shape implements AppendPieces, which maps its
 * outline into whatever frame the caller passes; bounds and OverlapPoint pass the object's world
 * matrix, so they also work on a collider that is not in the world. Setters store the value and
 * mark the proxy dirty through ShapeChanged, leaving the rebuild to the world. A null mProxy.p
 * means the collider is not in a world, which is why it is tested before each use.
 */
#include "platform/physics/collider2d.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/capsule_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/internal/polygon_decomposition.h"
#include "platform/physics/internal/world2d.h"
#include "platform/physics/polygon_collider2d.h"

namespace vt {
namespace {
using detail::AddConvex;
using detail::AddPolygon;
using detail::Affine2;
using detail::ColliderProxy;
using detail::Cross;
using detail::EarClip;
using detail::Hull;
using detail::IsConvexCcw;
using detail::ShapePiece;
using detail::SignedArea;
using detail::World2D;

// The matrix is indexed column first: m[0] and m[1] are the mapped x and y axes, m[3] the
// translation. Dropping z flattens an object tilted out of the plane to its projection.
Affine2 WorldAffine(const Transform& t) {
    const Matrix4x4& m = t.localToWorldMatrix();
    return {m.m[0][0], m.m[0][1], m.m[1][0], m.m[1][1], m.m[3][0], m.m[3][1]};
}

bool Contains(const ShapePiece& piece, Vector2 p) {
    if (piece.kind == ShapePiece::Kind::Circle)
        return (p - piece.center).SqrMagnitude() <= piece.radius * piece.radius;
    // Inside a convex outline the point lies on the same side of each edge, whichever way the
    // outline winds. For a square from (0,0) to (2,2), the point (3,1) gives +2 on the bottom edge
    // and -2 on the right one, so it is outside. A point on an edge gives 0, sets neither flag and
    // counts as inside.
    bool pos = false, neg = false;
    for (int i = 0; i < piece.count; ++i) {
        float c = Cross(piece.points[(i + 1) % piece.count] - piece.points[i], p - piece.points[i]);
        pos |= c > 0.0f;
        neg |= c < 0.0f;
    }
    return !(pos && neg);
}
}  // namespace

float detail::Affine2::ScaleX() const { return std::sqrt(a * a + b * b); }
float detail::Affine2::ScaleY() const { return std::sqrt(c * c + d * d); }

// ---- Collider2D ----

Collider2D::~Collider2D() {
    // The derived part is already destroyed here, so the removal must not call AppendPieces on
    // this collider.
    if (ColliderProxy* cp = mProxy.p) cp->world->RemoveCollider(*this);
}

void Collider2D::OnEnable() {
    if (World2D* w = World2D::Current()) w->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (ColliderProxy* cp = mProxy.p) cp->world->RemoveCollider(*this);
}

void Collider2D::ShapeChanged() {
    // Without a proxy there are no fixtures to rebuild, so the new value is just stored.
    if (ColliderProxy* cp = mProxy.p) cp->world->MarkDirty(*cp);
}

void Collider2D::SetOffset(Vector2 offset) {
    if (mOffset == offset) return;
    mOffset = offset;
    ShapeChanged();
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (mIsTrigger == trigger) return;
    mIsTrigger = trigger;
    // The trigger flag, density, friction and bounciness do not alter the outline but take the
    // same rebuild path as the shape.
    ShapeChanged();
}

void Collider2D::SetDensity(float density) {
    if (mDensity == density) return;
    mDensity = density;
    ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
    if (mFriction == friction) return;
    mFriction = friction;
    ShapeChanged();
}

void Collider2D::SetBounciness(float bounciness) {
    if (mBounciness == bounciness) return;
    mBounciness = bounciness;
    ShapeChanged();
}

// Searches afresh on each call. A disabled body is passed over and the climb goes on, so the
// collider can belong to a body further up.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const GameObject* o = gameObject(); o; o = o->parentObject())
        for (const auto& comp : o->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()))
                if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

Rect Collider2D::bounds() const {
    if (!gameObject()) return {};
    std::vector<ShapePiece> pieces;
    AppendPieces(WorldAffine(transform()), pieces);
    Vector3 p = transform().position();
    // A shape that yields no pieces gets an empty rectangle at the object's position, without the
    // offset.
    if (pieces.empty()) return {p.x, p.y, 0.0f, 0.0f};
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    auto grow = [&](Vector2 lo, Vector2 hi) {
        minX = std::min(minX, lo.x);
        minY = std::min(minY, lo.y);
        maxX = std::max(maxX, hi.x);
        maxY = std::max(maxY, hi.y);
    };
    for (const ShapePiece& s : pieces) {
        if (s.kind == ShapePiece::Kind::Circle) {
            grow(s.center - Vector2{s.radius, s.radius}, s.center + Vector2{s.radius, s.radius});
        } else {
            for (int i = 0; i < s.count; ++i) grow(s.points[i], s.points[i]);
        }
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!gameObject()) return false;
    std::vector<ShapePiece> pieces;
    AppendPieces(WorldAffine(transform()), pieces);
    for (const ShapePiece& s : pieces)
        if (Contains(s, point)) return true;
    return false;
}

// ---- shapes ----

void BoxCollider2D::SetSize(Vector2 size) {
    if (mSize == size) return;
    mSize = size;
    ShapeChanged();
}

void BoxCollider2D::AppendPieces(const Affine2& m, std::vector<ShapePiece>& out) const {
    Vector2 h = mSize * 0.5f, o = offset();
    // The offset is added before mapping, so it scales and turns with the object: size (2,1) with
    // offset (1,0) spans x 0 to 2 and y -0.5 to 0.5 locally.
    Vector2 pts[4] = {m.Apply(o + Vector2{-h.x, -h.y}), m.Apply(o + Vector2{h.x, -h.y}),
                      m.Apply(o + Vector2{h.x, h.y}), m.Apply(o + Vector2{-h.x, h.y})};
    // A mirrored transform turns the outline clockwise; Box2D wants it counter-clockwise.
    if (Cross(pts[1] - pts[0], pts[2] - pts[1]) < 0.0f) std::swap(pts[1], pts[3]);
    AddPolygon(pts, 4, out);
}

void CircleCollider2D::SetRadius(float radius) {
    if (mRadius == radius) return;
    mRadius = radius;
    ShapeChanged();
}

void CircleCollider2D::AppendPieces(const Affine2& m, std::vector<ShapePiece>& out) const {
    ShapePiece piece;
    piece.kind = ShapePiece::Kind::Circle;
    piece.center = m.Apply(offset());
    // A circle stays a circle under uneven scale: radius 0.5 at scale (2,3) becomes 1.5.
    piece.radius = mRadius * std::max(m.ScaleX(), m.ScaleY());
    out.push_back(piece);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    mPoints = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::AppendPieces(const Affine2& m, std::vector<ShapePiece>& out) const {
    if (mPoints.size() < 3) return;
    std::vector<Vector2> p;
    p.reserve(mPoints.size());
    for (Vector2 v : mPoints) {
        Vector2 w = m.Apply(v + offset());
        // Points closer than about 1e-6 are merged after mapping, so the limit applies in the
        // target frame and a tiny scale can collapse the outline.
        if (p.empty() || (w - p.back()).SqrMagnitude() > 1e-12f) p.push_back(w);
    }
    // An outline that repeats its first point at the end would otherwise keep a zero-length
    // closing edge.
    if (p.size() > 1 && (p.front() - p.back()).SqrMagnitude() <= 1e-12f) p.pop_back();
    if (p.size() < 3) return;
    float area = SignedArea(p);
    if (std::fabs(area) < 1e-9f) return;
    // The convexity test and ear clipping below expect counter-clockwise order; a mirrored
    // transform or clockwise input arrives reversed.
    if (area < 0.0f) std::reverse(p.begin(), p.end());
    if (IsConvexCcw(p)) {
        AddConvex(p, out);
        return;
    }
    // EarClip takes its own copy, so p is still whole for the hull when the outline turns out not
    // to be simple. The hull fills in any hollows.
    if (!EarClip(p, out)) AddConvex(Hull(p), out);
}

void CapsuleCollider2D::SetSize(Vector2 size) {
    if (mSize == size) return;
    mSize = size;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    if (mDirection == direction) return;
    mDirection = direction;
    ShapeChanged();
}

void CapsuleCollider2D::AppendPieces(const Affine2& m, std::vector<ShapePiece>& out) const {
    bool vertical = mDirection == CapsuleDirection2D::Vertical;
    Vector2 axis = m.ApplyVector(vertical ? Vector2{0, 1} : Vector2{1, 0}).Normalized();
    // A zero scale along the capsule's axis leaves no direction to build on, so it adds no pieces.
    if (axis == Vector2{}) return;
    float w = std::fabs(mSize.x) * m.ScaleX(), h = std::fabs(mSize.y) * m.ScaleY();
    float length = vertical ? h : w, thickness = vertical ? w : h;
    float r = thickness * 0.5f;
    Vector2 c = m.Apply(offset());
    ShapePiece circle;
    circle.kind = ShapePiece::Kind::Circle;
    circle.radius = r;
    // Shorter than it is thick: just the round end.
    if (length <= thickness) {
        circle.center = c;
        out.push_back(circle);
        return;
    }
    // Half the distance between the end circles' centres. A vertical size (1,3) at scale (2,1) has
    // length 3 and thickness 2, so r is 1 and half is 0.5: centres at ±0.5 plus the radius reach
    // ±1.5.
    float half = (length - thickness) * 0.5f;
    Vector2 side{-axis.y, axis.x};
    circle.center = c + axis * half;
    out.push_back(circle);
    circle.center = c - axis * half;
    out.push_back(circle);
    // side is axis turned a quarter left after mapping, so this order is counter-clockwise even
    // under a mirrored transform and needs no swap as the box does.
    Vector2 pts[4] = {c - axis * half - side * r, c + axis * half - side * r, c + axis * half + side * r,
                      c - axis * half + side * r};
    AddPolygon(pts, 4, out);
}

}  // namespace vt
