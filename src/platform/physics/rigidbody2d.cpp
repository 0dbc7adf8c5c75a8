/*
 * Connects the component's settings to its Box2D body, which exists only while mProxy links to a
 * record in the world. OnEnable asks the world for that body and OnDisable gives it up. Setters
 * for lasting properties store the value first and then pass it to the body if there is one, so
 * they also work beforehand; forces and queued moves without a body are dropped. Non-finite
 * numbers are ignored. Angles are degrees in this interface and radians in Box2D.
 */
#include "platform/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/game_object.h"
#include "platform/physics/internal/b2_convert.h"
#include "platform/physics/internal/world2d.h"

namespace vt {
namespace {
using detail::B;
using detail::BodyProxy;
using detail::Finite;
using detail::ToB2;
using detail::V;
using detail::World2D;

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // Covers a component destroyed while still linked. A copy starts unlinked, so destroying it
    // leaves the original's body alone.
    if (BodyProxy* bp = mProxy.p) bp->world->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() {
    if (World2D* w = World2D::Current()) w->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (BodyProxy* bp = mProxy.p) {
        // Has to precede the removal, which ends the record the pose is read from.
        bp->world->ShowTruePose(*bp);
        bp->world->RemoveBody(*this);
    }
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    mBodyType = type;
    BodyProxy* bp = mProxy.p;
    // The type is already stored, so without a body it becomes the starting value. An unchanged
    // type returns early and leaves the body undisturbed.
    if (!bp || bp->body->GetType() == ToB2(type)) return;
    bp->world->ShowTruePose(*bp);
    bp->world->Land(*bp);
    bp->body->SetType(ToB2(type));
    // Box2D recomputes mass from the fixtures when the type changes, so the configured mass must
    // be applied afterwards.
    bp->world->ApplyMass(*bp);
}

void Rigidbody2D::SetSimulated(bool on) {
    mSimulated = on;
    BodyProxy* bp = mProxy.p;
    if (!bp) return;
    if (World2D::Simulating(*bp) == on) return;
    if (on) {
        bp->world->SyncBody(*bp);  // enters the simulation where its object is now
    } else {
        // Both calls work on the body while it is still enabled, before SetEnabled takes it out of
        // the simulation.
        bp->world->ShowTruePose(*bp);
        bp->world->Land(*bp);
    }
    bp->body->SetEnabled(on);
}

void Rigidbody2D::SetInterpolation(RigidbodyInterpolation2D mode) {
    mInterpolation = mode;
    BodyProxy* bp = mProxy.p;
    if (!bp) return;
    // Runs before the flag changes, so switching off never leaves the transform at an in-between
    // pose.
    bp->world->ShowTruePose(*bp);
    bp->interpolate = mode == RigidbodyInterpolation2D::Interpolate;
}

Vector2 Rigidbody2D::velocity() const {
    // Gravity and contacts change the body's velocity, so the live value wins over the stored one.
    return mProxy.p ? V(mProxy.p->body->GetLinearVelocity()) : mVelocity;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (!Finite(v)) return;
    mVelocity = v;
    // Box2D ignores this for a static body; mVelocity still keeps v.
    if (BodyProxy* bp = mProxy.p) bp->body->SetLinearVelocity(B(v));
}

float Rigidbody2D::angularVelocity() const {
    return mProxy.p ? mProxy.p->body->GetAngularVelocity() * Mathf::Rad2Deg : mAngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    mAngularVelocity = degreesPerSecond;
    if (BodyProxy* bp = mProxy.p) bp->body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) return;
    mGravityScale = scale;
    if (BodyProxy* bp = mProxy.p) {
        bp->body->SetGravityScale(scale);
        // Box2D does not wake a body for a new gravity scale, and a sleeping one would not feel
        // it.
        bp->body->SetAwake(true);
    }
}

void Rigidbody2D::SetDrag(float drag) {
    if (!std::isfinite(drag)) return;
    // Negative drag would speed the body up, so -1 is stored as 0.
    mDrag = std::max(0.0f, drag);
    if (BodyProxy* bp = mProxy.p) bp->body->SetLinearDamping(mDrag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (!std::isfinite(drag)) return;
    mAngularDrag = std::max(0.0f, drag);
    if (BodyProxy* bp = mProxy.p) bp->body->SetAngularDamping(mAngularDrag);
}

float Rigidbody2D::mass() const {
    BodyProxy* bp = mProxy.p;
    if (!bp) return mMass;
    bp->world->Flush();  // pending collider changes count
    if (bp->body->GetType() == b2_dynamicBody) return bp->body->GetMass();
    // Box2D gives kinematic and static bodies no mass; report what a dynamic one would have.
    if (!mUseAutoMass) return mMass;
    float sum = 0.0f;
    // Adds up density times area over the fixtures: two 1 by 1 boxes of density 1 give 2. With no
    // fixtures the sum is 0 and the result is 1.
    for (const b2Fixture* f = bp->body->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData md;
        f->GetMassData(&md);
        sum += md.mass;
    }
    return sum > 0.0f ? sum : 1.0f;
}

void Rigidbody2D::SetMass(float mass) {
    // Zero, negative and non-finite masses are ignored and the previous mass stays.
    if (!std::isfinite(mass) || mass <= 0.0f) return;
    mMass = mass;
    if (BodyProxy* bp = mProxy.p) bp->world->ApplyMass(*bp);
}

void Rigidbody2D::SetUseAutoMass(bool on) {
    mUseAutoMass = on;
    BodyProxy* bp = mProxy.p;
    if (!bp) return;
    // On recomputes the mass from the fixtures; off goes back to the mass kept in mMass.
    if (on)
        bp->body->ResetMassData();
    else
        bp->world->ApplyMass(*bp);
}

void Rigidbody2D::SetFreezeRotation(bool on) {
    mFreezeRotation = on;
    BodyProxy* bp = mProxy.p;
    if (!bp) return;
    bp->body->SetFixedRotation(on);  // resets the mass data
    // Must follow the reset, or a mass given through SetMass would be lost.
    bp->world->ApplyMass(*bp);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    mDetection = mode;
    if (BodyProxy* bp = mProxy.p) bp->body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

namespace {
// A body out of the simulation catches up with its transform when its pose is used.
BodyProxy* Synced(BodyProxy* bp) {
    // Simulated bodies are returned as they are; a moved transform reaches them at the next step
    // or SyncTransforms. Null passes through, so callers need one test.
    if (bp && !World2D::Simulating(*bp)) bp->world->SyncBody(*bp);
    return bp;
}
}  // namespace

Vector2 Rigidbody2D::position() const {
    if (BodyProxy* bp = Synced(mProxy.p)) return V(bp->body->GetPosition());
    // Without a body the transform supplies the pose; a component with no object reports zero.
    return gameObject() ? World2D::PoseOf(transform()).position : Vector2{};
}

void Rigidbody2D::SetPosition(Vector2 p) {
    if (!Finite(p)) return;
    if (BodyProxy* bp = Synced(mProxy.p)) {
        bp->world->SetBodyPose(*bp, {p, bp->body->GetAngle()});
    } else if (gameObject()) {
        // Only x and y belong to 2D physics, so depth is kept: an object at (5,6,3) set to (1,2)
        // ends at (1,2,3).
        Vector3 old = transform().position();
        transform().SetPosition({p.x, p.y, old.z});
    }
}

float Rigidbody2D::rotation() const {
    if (BodyProxy* bp = Synced(mProxy.p)) return bp->body->GetAngle() * Mathf::Rad2Deg;
    return gameObject() ? World2D::PoseOf(transform()).angle * Mathf::Rad2Deg : 0.0f;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    if (BodyProxy* bp = Synced(mProxy.p)) {
        // Keeps the body's position and replaces only the angle, the counterpart of SetPosition.
        bp->world->SetBodyPose(*bp, {V(bp->body->GetPosition()), degrees * Mathf::Deg2Rad});
    } else if (gameObject()) {
        transform().SetRotation(Quaternion::Euler(0.0f, 0.0f, degrees));
    }
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    if (BodyProxy* bp = Synced(mProxy.p)) {
        // Pending collider changes can shift the centre of mass, so they are applied before it is
        // read.
        bp->world->Flush();
        return V(bp->body->GetWorldCenter());
    }
    return position();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    BodyProxy* bp = mProxy.p;
    if (!bp || !Finite(force)) return;
    if (mode == ForceMode2D::Force) {
        // Kept for a body that flies free at the next step too (Box2D's own sum cannot be read back).
        bp->freeForce = bp->freeForce + force;
        // In free flight the force is only kept in freeForce and the body woken; otherwise Box2D
        // receives it as well.
        if (bp->freeFlight)
            bp->body->SetAwake(true);
        else
            bp->body->ApplyForceToCenter(B(force), true);
    } else {
        // Changes a dynamic body's velocity at once by impulse over mass: 6 newton seconds on 2 kg
        // adds 3 m/s. Nothing is kept for the next step.
        bp->body->ApplyLinearImpulseToCenter(B(force), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    BodyProxy* bp = mProxy.p;
    if (!bp || !std::isfinite(torque)) return;
    if (mode == ForceMode2D::Force)
        bp->body->ApplyTorque(torque, true);
    else
        bp->body->ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::MovePosition(Vector2 p) {
    BodyProxy* bp = mProxy.p;
    if (!bp || !Finite(p)) return;
    // Only records the target; the body does not move here. A second call before the step replaces
    // the first target.
    bp->moveQueued = true;
    bp->moveTarget = p;
    bp->body->SetAwake(true);
}

void Rigidbody2D::MoveRotation(float degrees) {
    BodyProxy* bp = mProxy.p;
    if (!bp || !std::isfinite(degrees)) return;
    // Has its own flag and target, so a move and a turn can be queued for the same step.
    bp->rotateQueued = true;
    bp->rotateTarget = degrees * Mathf::Deg2Rad;
    bp->body->SetAwake(true);
}

// False without a body, so it does not tell an awake body from a missing one.
bool Rigidbody2D::IsSleeping() const { return mProxy.p && !mProxy.p->body->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (BodyProxy* bp = mProxy.p) bp->body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    // Box2D also clears the velocity and pending forces of a body put to sleep, and WakeUp does
    // not restore them.
    if (BodyProxy* bp = mProxy.p) bp->body->SetAwake(false);
}

}  // namespace vt
