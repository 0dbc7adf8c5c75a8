// The base of the 2D colliders: a shape on a scene object that touches, triggers and is hit by ray casts.
//
// A collider belongs to the nearest Rigidbody2D on its object or above it; without one anywhere up its
// parents it is static (it still moves when its transform is moved). Its shape follows the object's
// world transform: position, rotation about z and the world scale (lossyScale).
//
// Contacts are reported after each physics step to the enabled components of the collider's object and,
// if different, of its body's object (Component::OnTriggerEnter2D, OnCollisionEnter2D and the exits). A
// collider that is disabled, or whose object becomes inactive, leaves the world: its partners and its own
// object receive the exits after the next step. A collider that is destroyed leaves silently: nobody
// receives an exit naming it.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/physics/physics2d.h"

namespace vt {

namespace detail {
// A 2D affine map: columns (a, b) and (c, d), translation (tx, ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float ScaleX() const;  // length of the mapped x axis
    float ScaleY() const;
};

// One convex piece of a collider's shape in some frame: a circle, or a convex polygon of up to 8 points.
struct ShapePiece {
    enum class Kind { Circle, Polygon } kind = Kind::Circle;
    Vector2 center;
    float radius = 0.0f;
    int count = 0;
    Vector2 points[8];
};
}  // namespace detail

class Collider2D : public Component {
public:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;
    ~Collider2D() override;

    // Shift of the shape from the object's origin, in the object's local (scaled) space.
    Vector2 offset() const { return mOffset; }
    void SetOffset(Vector2 offset);
    // A trigger reports overlaps (OnTriggerEnter2D) but does not push anything.
    bool isTrigger() const { return mIsTrigger; }
    void SetIsTrigger(bool trigger);
    float density() const { return mDensity; }
    void SetDensity(float density);
    float friction() const { return mFriction; }
    void SetFriction(float friction);
    // Restitution: 0 stops dead, 1 bounces back at full speed.
    float bounciness() const { return mBounciness; }
    void SetBounciness(float bounciness);

    // The enabled Rigidbody2D on this object or the nearest parent that has one; nullptr when static.
    Rigidbody2D* attachedRigidbody() const;
    // The world-space bounding rectangle of the shape where the transform puts it now.
    Rect bounds() const;
    // Whether the shape, where the transform puts it now, contains the world point.
    bool OverlapPoint(Vector2 point) const;
    // Whether the collider is in the physics world now (enabled on an active object, with a physics module).
    bool IsInWorld() const { return mProxy.p != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    // The shape (offset included) as convex pieces, mapped by `toFrame` from the object's local space.
    virtual void AppendPieces(const detail::Affine2& toFrame, std::vector<detail::ShapePiece>& out) const = 0;

protected:
    // Subclasses call this when a setting of the shape changes, so the world rebuilds it.
    void ShapeChanged();

private:
    friend class detail::World2D;

    Vector2 mOffset;
    bool mIsTrigger = false;
    float mDensity = 1.0f;
    float mFriction = 0.4f;
    float mBounciness = 0.0f;

    detail::ProxySlot<detail::ColliderProxy> mProxy;
};

}  // namespace vt
