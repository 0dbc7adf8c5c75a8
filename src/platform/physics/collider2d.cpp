#include "platform/physics/collider2d.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/capsule_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/internal/world2d.h"
#include "platform/physics/polygon_collider2d.h"

namespace vt {
namespace {
using detail::Affine2;
using detail::ColliderProxy;
using detail::ShapePiece;
using detail::World2D;

Affine2 WorldAffine(const Transform& t) {
    const Matrix4x4& m = t.localToWorldMatrix();
    return {m.m[0][0], m.m[0][1], m.m[1][0], m.m[1][1], m.m[3][0], m.m[3][1]};
}

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

float SignedArea(const std::vector<Vector2>& p) {
    float a = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) a += Cross(p[i], p[(i + 1) % p.size()]);
    return a * 0.5f;
}

// Convex (all turns the same way, straight runs allowed) for a counter-clockwise outline.
bool IsConvexCcw(const std::vector<Vector2>& p) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        if (Cross(b - a, c - b) < -1e-7f) return false;
    }
    return true;
}

void AddPolygon(const Vector2* pts, int count, std::vector<ShapePiece>& out) {
    ShapePiece piece;
    piece.kind = ShapePiece::Kind::Polygon;
    piece.count = count;
    for (int i = 0; i < count; ++i) piece.points[i] = pts[i];
    out.push_back(piece);
}

bool PointInTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

// Cuts a simple counter-clockwise outline into triangles by clipping ears; false if it is not simple.
bool EarClip(std::vector<Vector2> poly, std::vector<ShapePiece>& out) {
    std::vector<ShapePiece> tris;
    size_t guard = poly.size() * poly.size() + 8;
    while (poly.size() > 3 && guard-- > 0) {
        size_t n = poly.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            Vector2 a = poly[(i + n - 1) % n], b = poly[i], c = poly[(i + 1) % n];
            if (Cross(b - a, c - b) <= 0.0f) continue;  // reflex or straight
            bool empty = true;
            for (size_t k = 0; k < n && empty; ++k) {
                if (k == i || k == (i + n - 1) % n || k == (i + 1) % n) continue;
                if (PointInTriangle(poly[k], a, b, c)) empty = false;
            }
            if (!empty) continue;
            Vector2 t[3] = {a, b, c};
            AddPolygon(t, 3, tris);
            poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) return false;
    }
    if (poly.size() == 3) AddPolygon(poly.data(), 3, tris);
    out.insert(out.end(), tris.begin(), tris.end());
    return true;
}

// The convex hull (counter-clockwise), for outlines that cross themselves.
std::vector<Vector2> Hull(std::vector<Vector2> p) {
    std::sort(p.begin(), p.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vector2> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(h[k - 1] - h[k - 2], p[i] - h[k - 2]) <= 0.0f) --k;
        h[k++] = p[i];
    }
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(h[k - 1] - h[k - 2], p[i - 1] - h[k - 2]) <= 0.0f) --k;
        h[k++] = p[i - 1];
    }
    h.resize(k > 0 ? k - 1 : 0);
    return h;
}

// A convex counter-clockwise outline as pieces of at most 8 points (a fan around the first point).
void AddConvex(const std::vector<Vector2>& p, std::vector<ShapePiece>& out) {
    if (p.size() < 3) return;
    if (p.size() <= 8) {
        AddPolygon(p.data(), static_cast<int>(p.size()), out);
        return;
    }
    size_t start = 1;
    while (start + 1 < p.size()) {
        size_t end = std::min(start + 6, p.size() - 1);
        Vector2 pts[8];
        int n = 0;
        pts[n++] = p[0];
        for (size_t i = start; i <= end; ++i) pts[n++] = p[i];
        AddPolygon(pts, n, out);
        start = end;
    }
}

bool Contains(const ShapePiece& piece, Vector2 p) {
    if (piece.kind == ShapePiece::Kind::Circle)
        return (p - piece.center).SqrMagnitude() <= piece.radius * piece.radius;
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
    if (ColliderProxy* cp = mProxy.p) cp->world->RemoveCollider(*this);
}

void Collider2D::OnEnable() {
    if (World2D* w = World2D::Current()) w->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (ColliderProxy* cp = mProxy.p) cp->world->RemoveCollider(*this);
}

void Collider2D::ShapeChanged() {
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
        if (p.empty() || (w - p.back()).SqrMagnitude() > 1e-12f) p.push_back(w);
    }
    if (p.size() > 1 && (p.front() - p.back()).SqrMagnitude() <= 1e-12f) p.pop_back();
    if (p.size() < 3) return;
    float area = SignedArea(p);
    if (std::fabs(area) < 1e-9f) return;
    if (area < 0.0f) std::reverse(p.begin(), p.end());
    if (IsConvexCcw(p)) {
        AddConvex(p, out);
        return;
    }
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
    float half = (length - thickness) * 0.5f;
    Vector2 side{-axis.y, axis.x};
    circle.center = c + axis * half;
    out.push_back(circle);
    circle.center = c - axis * half;
    out.push_back(circle);
    Vector2 pts[4] = {c - axis * half - side * r, c + axis * half - side * r, c + axis * half + side * r,
                      c - axis * half + side * r};
    AddPolygon(pts, 4, out);
}

}  // namespace vt
