// The 2D physics world behind the physics components; only the physics .cpp files include this header.
//
// Each enabled Rigidbody2D has a BodyProxy (its Box2D body); each enabled collider has a ColliderProxy
// (its fixtures, on its Rigidbody2D's body or on a static body of its own). Shape changes only mark a
// collider dirty; dirty colliders are rebuilt before the next step or query, so several changes in a row
// (or a change made from inside a contact callback) cost one rebuild and never touch a locked world.
#pragma once

#include <box2d/b2_collision.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/transform.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Contact;

namespace vt::detail {

// A body's pose in the world: position and angle (radians).
struct Pose2 {
    Vector2 position;
    float angle = 0.0f;
};

struct BodyProxy {
    World2D* world = nullptr;
    Rigidbody2D* rb = nullptr;
    b2Body* body = nullptr;
    Transform* transform = nullptr;
    uint32_t index = 0;  // in World2D::mBodies
    Pose2 synced;        // the body's pose after the last sync or write-back
    // Interpolation: the pose before the last step, and the pose last shown in the transform while
    // `showing` (the transform then holds `shown`, not the true pose). gamePosition / gameAngle: game
    // code has moved / turned the shown transform since, which the next step takes over.
    bool interpolate = false;
    bool showing = false;
    bool gamePosition = false;
    bool gameAngle = false;
    bool stale = false;  // the transform awaits the true pose from the write-back after this step
    // The true pose after the last step is not in the transform yet: what is shown between steps is
    // written instead, once (ShowInterpolated), unless contact callbacks need the true pose first.
    bool unwritten = false;
    Pose2 previous;
    Pose2 shown;
    // `shown` is read back from the transform only when asked for (ShownPose): until then the transform's
    // placement right after it was shown is kept, from which the same read-back follows exactly.
    bool shownPending = false;
    struct ShownStamp {
        Vector3 localPosition;
        Quaternion localRotation;
        Vector3 localScale;
        bool hasParent = false;
        Matrix4x4 parentWorld;
        Quaternion parentRotation;
    } shownStamp;
    std::vector<ColliderProxy*> colliders;
    // MovePosition / MoveRotation for the next step.
    bool moveQueued = false;
    bool rotateQueued = false;
    Vector2 moveTarget;
    float rotateTarget = 0.0f;  // radians
    Vector2 savedVelocity;
    float savedAngularVelocity = 0.0f;
    bool massDirty = false;  // the mass to settle again once the fixtures are rebuilt
    // The world z the body's transform was last placed at, and the transform's version then: placing it
    // again, unmoved since, keeps that z without building the transform's matrix to read it.
    float placedZ = 0.0f;
    uint32_t placedVersion = 0;
    bool placed = false;
    // A simulated dynamic body without shapes meets nothing, so the world moves it itself (as Box2D would)
    // with its Box2D body left out of Box2D's step: no island to build and solve for it each step.
    bool freeFlight = false;
    Vector2 freeForce;  // forces added since the last step, while in free flight
    float freeSleepTime = 0.0f;
    bool sweeping = false;  // a fast body whose path through triggers is checked after the step
    Pose2 sweepFrom;
};

struct ColliderProxy {
    World2D* world = nullptr;
    Collider2D* collider = nullptr;
    Transform* transform = nullptr;
    BodyProxy* owner = nullptr;   // the body the fixtures are on; nullptr on the collider's own static body
    b2Body* ownStatic = nullptr;  // a static body at the collider's object, when it has no Rigidbody2D
    std::vector<b2Fixture*> fixtures;
    Affine2 rel;         // the collider's local space in its body's frame, as last built
    uint32_t index = 0;  // in World2D::mColliders
    bool dirty = false;
    b2Body* body() const;
};

// A collider's key in contact pairs: its object id as one number, so pairs sort and compare cheaply.
inline uint64_t KeyOf(const Object& o) {
    ObjectId id = o.Id();
    return (static_cast<uint64_t>(id.slot) << 32) | id.gen;
}

inline Collider2D* ColliderOfKey(uint64_t key) {
    Object* o = Resolve(ObjectId{static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key)});
    return static_cast<Collider2D*>(o);
}

// One touching pair of colliders (ids ordered a < b), a trigger pair when either side is a trigger.
struct PairKey {
    uint64_t a = 0;
    uint64_t b = 0;
    bool trigger = false;
    auto operator<=>(const PairKey&) const = default;
};

struct ContactEvent {
    PairKey key;
    bool enter = false;
    Vector2 velocityA, velocityB;  // bodies' velocities as the contact began
    Vector2 normal;                // from a towards b
    int pointCount = 0;
    Vector2 points[2];
};

class World2D {
public:
    World2D();
    ~World2D();
    World2D(const World2D&) = delete;
    World2D& operator=(const World2D&) = delete;

    // The world of the current engine's physics module; nullptr (after one warning) when there is none.
    static World2D* Current(bool warnIfMissing = true);

    b2World& b2() { return *mWorld; }
    Vector2 gravity() const;
    void SetGravity(Vector2 g);

    // Components entering and leaving the world.
    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);
    void AddCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c);
    void MarkDirty(ColliderProxy& p);
    void MarkSubtreeDirty(GameObject& root);
    // Re-applies the body's manual mass after its fixtures changed (no-op with automatic mass).
    void ApplyMass(BodyProxy& bp);
    // Moves a body to a pose (waking what it leaves or lands on).
    void Teleport(BodyProxy& bp, Pose2 pose);
    // Moves a body and its object's transform together (Rigidbody2D::SetPosition / SetRotation).
    void SetBodyPose(BodyProxy& bp, Pose2 pose);

    // Interpolated bodies: shows each between its pose before and after the last step, alpha (0..1) of
    // the way; and puts a body's true pose back into its transform.
    void ShowInterpolated(float alpha);
    void ShowTruePose(BodyProxy& bp);

    // The step, in order: true poses back into transforms, sync, flush, step, write back, collect,
    // dispatch. With showNext, ShowInterpolated follows before any game code but contact callbacks, so
    // an interpolated body with nothing below it is written once, with what is shown, not twice.
    void Step(float dt, int velocityIterations, int positionIterations, bool showNext = false);
    // Puts the true pose of bodies whose write-back was left to ShowInterpolated into their transforms.
    void WriteUnwritten();
    // Transforms moved by others -> bodies and colliders.
    void SyncTransforms();
    // Teleports bodies whose transforms were moved (only kinematic and static ones if carriedOnly).
    void SyncBodies(bool carriedOnly);
    // Teleports one body to its transform if that was moved (a body out of the simulation is not kept up
    // with its transform at each step, only when its pose is asked for or it is simulated again).
    void SyncBody(BodyProxy& bp);
    // Rebuilds dirty colliders.
    void Flush();
    // Whether the body takes part in the simulation: in Box2D's step, or in free flight.
    static bool Simulating(const BodyProxy& bp);
    // Puts a body in free flight back into Box2D's step (it gained a shape, changed type, stopped being
    // simulated or is asked to carry a force).
    void Land(BodyProxy& bp);
    // Drops every body and collider (scene unload); no events are delivered for them.
    void Clear();

    // Queries (flush first).
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, const RaycastOptions& options);
    int RaycastInto(Vector2 origin, Vector2 direction, float distance, std::span<RaycastHit2D> out,
                    const RaycastOptions& options, std::vector<RaycastHit2D>* all);
    int OverlapPointInto(Vector2 point, std::span<Collider2D*> out, const RaycastOptions& options,
                         std::vector<Collider2D*>* all);

    int bodyCount() const { return static_cast<int>(mBodies.size()); }
    int colliderCount() const { return static_cast<int>(mColliders.size()); }
    int touchingPairCount() const { return static_cast<int>(mTouching.size()); }

    // Called by the contact listener inside the Box2D step: records the bodies' velocities at the moment
    // a solid contact begins, for Collision2D::relativeVelocity.
    void RecordBegin(b2Contact* contact);

    static BodyProxy* ProxyOf(const Rigidbody2D& rb) { return rb.mProxy.p; }
    static ColliderProxy* ProxyOf(const Collider2D& c) { return c.mProxy.p; }
    // The pose of a transform as a body sees it: world x, y and the angle about z.
    static Pose2 PoseOf(const Transform& t);

private:
    struct Begun {
        uint64_t a, b;
        Vector2 velocityA, velocityB;
    };
    struct Touch {
        PairKey key;
        b2Contact* contact;
    };
    struct ScanEntry {
        const Transform* transform;
        uint32_t version;
    };
    class Listener;

    BodyProxy* FindHome(const Collider2D& c) const;
    void Rebuild(ColliderProxy& p);
    void DestroyFixtures(ColliderProxy& p);
    void Detach(ColliderProxy& p);
    void ColliderMoved(ColliderProxy& p);
    void RecordVersion(std::vector<ScanEntry>& scan, uint32_t index, const Transform& t);
    Affine2 RelativeTo(const Transform& frame, const Transform& collider) const;
    Affine2 RelativeTo(const Pose2& frame, const Transform& collider) const;
    void WakeTouching(b2Body* body);
    void WakeOverlapping(const ColliderProxy& p);
    // Lists the proxies of enabled dynamic bodies for WakeOverlapping; false when there are too many for a
    // list to beat the broad-phase tree.
    bool GatherWakeList();
    void WriteBack(bool showNext);
    // Takes shape-less simulated dynamic bodies out of Box2D's step, and back when they no longer are.
    void SortFreeFlight();
    // Moves the bodies in free flight through one step exactly as Box2D moves a body alone in its island.
    void FlyFree(float dt);
    void Place(BodyProxy& bp, Pose2 pose);
    void NoteGameMove(BodyProxy& bp, const Pose2& now);
    // Keeps what the transform holds right after a body was shown, for ShownPose.
    static void StampShown(BodyProxy& bp);
    static const Pose2& ShownPose(BodyProxy& bp);
    // Puts what game code changed into the body and the true pose into the transform.
    void Resolve(BodyProxy& bp, bool beforeStep = false);
    void CollectContacts();
    void SweepTriggers();
    void Dispatch();
    void Deliver(Collider2D& self, Collider2D& other, const ContactEvent& e, bool selfIsA);

    std::unique_ptr<b2World> mWorld;
    std::unique_ptr<Listener> mListener;

    std::vector<BodyProxy*> mBodies;
    std::vector<ScanEntry> mBodyScan;
    std::vector<ColliderProxy*> mColliders;
    std::vector<ScanEntry> mColliderScan;
    std::vector<ColliderProxy*> mDirty;
    std::vector<BodyProxy*> mMassDirty;

    std::vector<PairKey> mTouching;  // sorted; the pairs whose enter has been reported
    std::vector<PairKey> mNextTouching;
    std::vector<Touch> mNow;
    std::vector<Begun> mBegun;
    std::vector<std::pair<float, ColliderProxy*>> mSwept;
    std::vector<ContactEvent> mEvents;
    std::vector<Ref<Component>> mRecipients;
    std::vector<ShapePiece> mPieces;
    struct WakeEntry {
        b2Body* body;
        int proxyId;
        b2AABB box;  // its fat box when gathered
    };
    // While SyncTransforms runs, WakeOverlapping tests the listed dynamic proxies (gathered at its first
    // call) instead of querying the tree, unless there are more than kMostWakeListed.
    enum class WakeScan { Tree, Pending, Listed };
    static constexpr size_t kMostWakeListed = 48;
    std::vector<WakeEntry> mWakeList;
    WakeScan mWakeScan = WakeScan::Tree;
    // The listed boxes stay as gathered (only static bodies move meanwhile): tested as copied, and first
    // against mWakeBounds, the box around them all.
    bool mWakeBoxesFixed = false;
    b2AABB mWakeBounds;
    bool mAnyUnwritten = false;
    bool mStepping = false;
    bool mDispatching = false;
    bool mAbortDispatch = false;
};

}  // namespace vt::detail
