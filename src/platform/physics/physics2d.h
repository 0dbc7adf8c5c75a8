// 2D physics for game code: body and contact types, ray casts and point queries against the colliders.
//
// The world lives in the PhysicsModule (see physics_module.h). Queries see the colliders as they stood
// after the last physics step, plus every collider added, removed or changed since through the physics
// components; transforms moved by other code since the step are picked up at the next step or by
// Physics2D::SyncTransforms().
//
// Rays do not report colliders that contain their origin (only surfaces they enter), as in Box2D; a ray
// of zero direction or zero length is a point query at its origin instead.
#pragma once

#include <limits>
#include <span>
#include <vector>

#include "platform/math.h"

namespace vt {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Discrete bodies are still kept from tunnelling through static colliders; Continuous ones (arrows)
// also sweep against moving bodies (Box2D's bullet mode), and a trigger they pass clean through within
// one step still reports its entry and exit.
enum class CollisionDetectionMode2D { Discrete, Continuous };

// How a body's object is shown between physics steps. None: where the last step left it, so it moves in
// steps of 0.02 s. Interpolate: between its poses before and after the last step, by how far the clock
// is towards the next step, so it moves smoothly at any frame rate (shown up to one step behind the
// body, which itself stays exact).
enum class RigidbodyInterpolation2D { None, Interpolate };

// Force: newtons, applied over the next step. Impulse: an instant change of momentum (newton seconds).
enum class ForceMode2D { Force, Impulse };

struct ContactPoint2D {
    Vector2 point;
    // Points from the other collider towards this side (up, for a ball landing on the ground).
    Vector2 normal;
};

// What a component receives in OnCollisionEnter2D / OnCollisionExit2D. The names follow the usual engine
// convention: `collider` and `gameObject` are the OTHER side (what we hit), `otherCollider` is our own.
// The pointers are valid for the duration of the call.
struct Collision2D {
    Collider2D* collider = nullptr;         // the other side's collider
    Collider2D* otherCollider = nullptr;    // this side's collider
    Rigidbody2D* rigidbody = nullptr;       // the other side's body, nullptr for a static collider
    Rigidbody2D* otherRigidbody = nullptr;  // this side's body
    GameObject* gameObject = nullptr;       // the other side's object
    // The other side's velocity minus this side's, as the contact began (before the bodies reacted).
    Vector2 relativeVelocity;
    // Up to two points where the colliders touch; none on exit.
    int contactCount = 0;
    ContactPoint2D contacts[2];

    ContactPoint2D GetContact(int index) const {
        return index >= 0 && index < contactCount ? contacts[index] : ContactPoint2D{};
    }
    Transform* transform() const;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the collider's body, nullptr for a static collider
    Vector2 point;
    Vector2 normal;         // surface normal at the hit point
    float distance = 0.0f;  // from the origin along the ray
    float fraction = 0.0f;  // distance / the ray's length

    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
};

struct RaycastOptions {
    // Triggers are hit by default: callers such as the trajectory preview decide about them themselves.
    bool includeTriggers = true;
    // Colliders of this body (typically the caster's own) are passed through.
    const Rigidbody2D* ignoreBody = nullptr;
    const Collider2D* ignoreCollider = nullptr;
};

class Physics2D {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Box and polygon colliders carry a skin this thick around their outline: two of them touch as soon
    // as their outlines come within both skins of each other. Circles have none.
    static float polygonSkin();

    // World gravity in metres per second squared; (0, -9.81) by default.
    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);

    // The first collider along the ray within distance (closest first); a false hit when none.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                const RaycastOptions& options = {});
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, const RaycastOptions& options = {});
    // Every collider along the ray, closest first, each once.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                                const RaycastOptions& options = {});
    // As RaycastAll, into the caller's buffer without allocating: the closest results.size() hits, closest
    // first. Returns how many were written.
    static int RaycastNonAlloc(Vector2 origin, Vector2 direction, float distance,
                               std::span<RaycastHit2D> results, const RaycastOptions& options = {});

    // A collider containing the point (nullptr if none), and all of them.
    static Collider2D* OverlapPoint(Vector2 point, const RaycastOptions& options = {});
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, const RaycastOptions& options = {});
    static int OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results,
                                    const RaycastOptions& options = {});

    // Moves bodies and colliders to where their transforms are now, without stepping the world.
    static void SyncTransforms();
};

namespace detail {
class World2D;
struct BodyProxy;
struct ColliderProxy;
// A component's link to its record in the physics world; a copy (a template spawn) starts unlinked.
template <class T>
struct ProxySlot {
    T* p = nullptr;
    ProxySlot() = default;
    ProxySlot(const ProxySlot&) {}
    ProxySlot& operator=(const ProxySlot&) { return *this; }
};
}  // namespace detail

}  // namespace vt
