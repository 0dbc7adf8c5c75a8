// A 2D physics body: moves its object (and the colliders on it and its children) under gravity, forces
// and contacts.
//
// Every property is a getter and a setter of the same name. Set before the body exists (on a template,
// or before the object is active) they are the body's starting values; at run time they act on the body
// at once, including from inside contact callbacks.
//
// The body follows the transform: moving the object (or a parent) teleports the body at the next step;
// after each step a dynamic or kinematic body writes its pose back to the transform. Angles are degrees.
//
// With interpolation on, the transform shows the body between its last two poses from one frame to the
// next (see RigidbodyInterpolation2D); position() and rotation() still give the body's true pose, the
// next step carries on from it, and a move of the transform by game code still teleports the body (only
// what was changed: turning the object keeps the body's position). A body that changes type, stops
// being simulated, is disabled or has interpolation switched off shows its true pose at once.
//
// Mass comes from the attached colliders' area times their density (1 by default) unless useAutoMass is
// switched off, in which case mass() is the value given to SetMass. A body whose colliders give it no
// mass (none at all, say) weighs 1, so gravity still moves it.
#pragma once

#include "platform/component.h"
#include "platform/physics/physics2d.h"

namespace vt {

class Rigidbody2D final : public Behaviour<Rigidbody2D> {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D&) = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return mBodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return mBodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic) {
        SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }

    // A body that is not simulated keeps its place and takes part in no contact and no query.
    bool simulated() const { return mSimulated; }
    void SetSimulated(bool on);

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    float gravityScale() const { return mGravityScale; }
    void SetGravityScale(float scale);
    float drag() const { return mDrag; }
    void SetDrag(float drag);
    float angularDrag() const { return mAngularDrag; }
    void SetAngularDrag(float drag);

    float mass() const;
    void SetMass(float mass);  // takes effect while useAutoMass is off
    bool useAutoMass() const { return mUseAutoMass; }
    void SetUseAutoMass(bool on);

    RigidbodyInterpolation2D interpolation() const { return mInterpolation; }
    void SetInterpolation(RigidbodyInterpolation2D mode);

    bool freezeRotation() const { return mFreezeRotation; }
    void SetFreezeRotation(bool on);
    CollisionDetectionMode2D collisionDetectionMode() const { return mDetection; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

    // The body's pose in world space. Setting it teleports the body and its object.
    Vector2 position() const;
    void SetPosition(Vector2 p);
    float rotation() const;
    void SetRotation(float degrees);
    Vector2 worldCenterOfMass() const;

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // Torque in newton metres about the centre of mass (an impulse in newton metre seconds).
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to p over the next physics step, with the velocity that takes it there, so it pushes
    // dynamic bodies on its way (meant for kinematic bodies); the body's own velocity is kept.
    void MovePosition(Vector2 p);
    void MoveRotation(float degrees);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();
    // Whether the body is in the physics world now (enabled on an active object, with a physics module).
    bool IsInWorld() const { return mProxy.p != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::World2D;

    RigidbodyType2D mBodyType = RigidbodyType2D::Dynamic;
    bool mSimulated = true;
    Vector2 mVelocity;
    float mAngularVelocity = 0.0f;
    float mGravityScale = 1.0f;
    float mDrag = 0.0f;
    float mAngularDrag = 0.05f;
    float mMass = 1.0f;
    bool mUseAutoMass = true;
    bool mFreezeRotation = false;
    CollisionDetectionMode2D mDetection = CollisionDetectionMode2D::Discrete;
    RigidbodyInterpolation2D mInterpolation = RigidbodyInterpolation2D::None;

    detail::ProxySlot<detail::BodyProxy> mProxy;
};

}  // namespace vt
