#include "platform/physics/internal/world2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

#include "platform/game_object.h"
#include "platform/internal/reset_parts.h"
#include "platform/log.h"
#include "platform/physics/internal/b2_convert.h"
#include "platform/physics/physics_module.h"

namespace vt::detail {
namespace {
bool gWarnedNoPhysicsModule = false;

float WrapPi(float a) {
    a = std::remainder(a, 2.0f * Mathf::PI);
    return a;
}

bool SamePose(const Pose2& p, const b2Body& b) {
    return p.position.x == b.GetPosition().x && p.position.y == b.GetPosition().y &&
           std::fabs(WrapPi(p.angle - b.GetAngle())) < 1e-6f;
}

bool Near(const Affine2& x, const Affine2& y) {
    constexpr float kTol = 1e-4f;
    return std::fabs(x.a - y.a) < kTol && std::fabs(x.b - y.b) < kTol && std::fabs(x.c - y.c) < kTol &&
           std::fabs(x.d - y.d) < kTol && std::fabs(x.tx - y.tx) < kTol && std::fabs(x.ty - y.ty) < kTol;
}

// Shapes reaching further than this from their body are left out: past it, Box2D's own sums overflow and its
// time-of-impact search asserts. A level spans a few tens of metres.
constexpr float kMaxShapeReach = 10000.0f;

bool WithinReach(Vector2 v) {
    return Finite(v) && std::fabs(v.x) <= kMaxShapeReach && std::fabs(v.y) <= kMaxShapeReach;
}

// Box2D asserts on shapes it cannot handle, so pieces are checked first: finite and within reach, points
// apart by more than Box2D welds together, and a real area.
bool UsablePolygon(const ShapePiece& p) {
    if (p.count < 3 || p.count > b2_maxPolygonVertices) return false;
    for (int i = 0; i < p.count; ++i) {
        if (!WithinReach(p.points[i])) return false;
        for (int j = 0; j < i; ++j)
            if ((p.points[i] - p.points[j]).SqrMagnitude() <= b2_linearSlop * b2_linearSlop) return false;
    }
    float area = 0.0f;
    for (int i = 0; i < p.count; ++i) {
        Vector2 u = p.points[i], v = p.points[(i + 1) % p.count];
        area += u.x * v.y - v.x * u.y;
    }
    return std::fabs(area) * 0.5f > 1e-5f;
}

bool UsableCircle(const ShapePiece& p) {
    return WithinReach(p.center) && std::isfinite(p.radius) && p.radius > 1e-3f && p.radius <= kMaxShapeReach;
}

// Wakes every dynamic body whose shapes' boxes overlap the given body's shapes.
class WakeQuery : public b2QueryCallback {
public:
    explicit WakeQuery(const b2Body* self) : mSelf(self) {}
    bool ReportFixture(b2Fixture* f) override {
        b2Body* b = f->GetBody();
        if (b != mSelf && b->GetType() == b2_dynamicBody) b->SetAwake(true);
        return true;
    }

private:
    const b2Body* mSelf;
};

// The broad-phase proxies of a fixture (Box2D keeps them to itself; reached through a member pointer
// named from a derived class, which the language allows).
struct FixtureProxies : b2Fixture {
    static constexpr b2FixtureProxy* b2Fixture::*kProxies = &FixtureProxies::m_proxies;
    static constexpr int32 b2Fixture::*kCount = &FixtureProxies::m_proxyCount;
};

// A body's transform and sweep, and the world's flag for a contact search at the next step, which Box2D
// keeps private; named through an explicit instantiation, where the language allows naming them.
template <class Tag, typename Tag::type Member>
struct Reach {
    friend typename Tag::type Get(Tag) { return Member; }
};
struct BodyTransform {
    using type = b2Transform b2Body::*;
    friend type Get(BodyTransform);
};
struct BodySweep {
    using type = b2Sweep b2Body::*;
    friend type Get(BodySweep);
};
struct WorldNewContacts {
    using type = bool b2World::*;
    friend type Get(WorldNewContacts);
};
template struct Reach<BodyTransform, &b2Body::m_xf>;
template struct Reach<BodySweep, &b2Body::m_sweep>;
template struct Reach<WorldNewContacts, &b2World::m_newContacts>;

// Turns a body in place to `angle` as b2Body::SetTransform would, but without putting its shapes back in
// the broad phase: b2Body::SetTransform shrinks each shape's box there to fit the still pose, so a body
// turned after every step (an arrow facing its flight) is taken out of the tree and put back twice a step.
// Only when every shape still fits its box in the tree; otherwise returns false and changes nothing.
bool TurnInPlace(b2World& world, b2Body& body, float angle) {
    if (world.IsLocked()) return false;  // left to b2Body::SetTransform, which refuses then
    b2Transform xf = body.GetTransform();
    xf.q.Set(angle);
    const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        const b2FixtureProxy* proxies = f->*FixtureProxies::kProxies;
        for (int32 k = 0; k < f->*FixtureProxies::kCount; ++k) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, xf, proxies[k].childIndex);
            if (!broadPhase.GetFatAABB(proxies[k].proxyId).Contains(box)) return false;
        }
    }
    // The same state b2Body::SetTransform leaves, the broad phase's boxes aside.
    body.*Get(BodyTransform{}) = xf;
    b2Sweep& sweep = body.*Get(BodySweep{});
    sweep.c = b2Mul(xf, sweep.localCenter);
    sweep.a = angle;
    sweep.c0 = sweep.c;
    sweep.a0 = angle;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        b2FixtureProxy* proxies = f->*FixtureProxies::kProxies;
        for (int32 k = 0; k < f->*FixtureProxies::kCount; ++k)
            f->GetShape()->ComputeAABB(&proxies[k].aabb, xf, proxies[k].childIndex);
    }
    world.*Get(WorldNewContacts{}) = true;
    return true;
}

template <class T>
void SwapRemove(std::vector<T*>& list, uint32_t index) {
    list[index] = list.back();
    list[index]->index = index;
    list.pop_back();
}

}  // namespace

class World2D::Listener : public b2ContactListener {
public:
    explicit Listener(World2D& w) : mWorld(w) {}
    void BeginContact(b2Contact* contact) override { mWorld.RecordBegin(contact); }

private:
    World2D& mWorld;
};

b2Body* ColliderProxy::body() const { return owner ? owner->body : ownStatic; }

// ---- setup ----

World2D::World2D()
    : mWorld(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))), mListener(std::make_unique<Listener>(*this)) {
    mWorld->SetContactListener(mListener.get());
    // Reserved once, so that a normal step allocates nothing.
    mNow.reserve(256);
    mTouching.reserve(256);
    mNextTouching.reserve(256);
    mBegun.reserve(64);
    mSwept.reserve(16);
    mEvents.reserve(64);
    mRecipients.reserve(32);
    mPieces.reserve(16);
    mWakeList.reserve(kMostWakeListed);
}

World2D::~World2D() { Clear(); }

World2D* World2D::Current(bool warnIfMissing) {
    if (PhysicsModule* m = PhysicsModule::Current()) return &m->world();
    if (warnIfMissing) {
        if (!gWarnedNoPhysicsModule) {
            gWarnedNoPhysicsModule = true;
            Log::Warning(
                "2D physics components need a PhysicsModule on the engine; without one they do nothing");
        }
    }
    return nullptr;
}

void ResetPhysicsWarnings() { gWarnedNoPhysicsModule = false; }

Vector2 World2D::gravity() const { return V(mWorld->GetGravity()); }

void World2D::SetGravity(Vector2 g) {
    if (!Finite(g)) return;
    mWorld->SetGravity(B(g));
    // Sleeping bodies would otherwise hang where they are.
    for (BodyProxy* bp : mBodies) bp->body->SetAwake(true);
}

void World2D::Clear() {
    for (BodyProxy* bp : mBodies) {
        bp->rb->mProxy.p = nullptr;
        delete bp;
    }
    for (ColliderProxy* cp : mColliders) {
        cp->collider->mProxy.p = nullptr;
        delete cp;
    }
    mBodies.clear();
    mBodyScan.clear();
    mColliders.clear();
    mColliderScan.clear();
    mDirty.clear();
    mMassDirty.clear();
    mTouching.clear();
    mNow.clear();
    mBegun.clear();
    if (mDispatching)
        mAbortDispatch = true;  // the dispatch loop clears its events itself
    else
        mEvents.clear();
    // A fresh world drops every body, fixture and contact at once, without callbacks.
    b2Vec2 g = mWorld->GetGravity();
    mWorld = std::make_unique<b2World>(g);
    mWorld->SetContactListener(mListener.get());
}

namespace {
// The pose of a world position and rotation, as a body sees it.
Pose2 PoseFrom(Vector3 p, const Quaternion& rotation) {
    Vector3 right = rotation * Vector3::right();
    float angle = (right.x == 0.0f && right.y == 0.0f) ? 0.0f : std::atan2(right.y, right.x);
    Pose2 pose{{p.x, p.y}, angle};
    if (!Finite(pose.position)) pose.position = {};
    if (!std::isfinite(pose.angle)) pose.angle = 0.0f;
    return pose;
}
}  // namespace

Pose2 World2D::PoseOf(const Transform& t) { return PoseFrom(t.position(), t.rotation()); }

void World2D::StampShown(BodyProxy& bp) {
    const Transform& t = *bp.transform;
    BodyProxy::ShownStamp& s = bp.shownStamp;
    s.localPosition = t.localPosition();
    s.localRotation = t.localRotation();
    s.localScale = t.localScale();
    const Transform* parent = t.parent();
    s.hasParent = parent != nullptr;
    if (parent) {
        s.parentWorld = parent->localToWorldMatrix();
        s.parentRotation = parent->rotation();
    }
    bp.shownPending = true;
}

const Pose2& World2D::ShownPose(BodyProxy& bp) {
    if (!bp.shownPending) return bp.shown;
    bp.shownPending = false;
    // The transform's position and rotation worked out as it did them then: a root's are its local ones,
    // a child's come through its parent's matrix and rotation.
    const BodyProxy::ShownStamp& s = bp.shownStamp;
    if (!s.hasParent) {
        bp.shown = PoseFrom(s.localPosition, s.localRotation);
    } else {
        const Matrix4x4 world =
            s.parentWorld * Matrix4x4::TRS(s.localPosition, s.localRotation, s.localScale);
        bp.shown =
            PoseFrom({world.m[3][0], world.m[3][1], world.m[3][2]}, s.parentRotation * s.localRotation);
    }
    return bp.shown;
}

void World2D::RecordVersion(std::vector<ScanEntry>& scan, uint32_t index, const Transform& t) {
    // A move of the transform itself always bumps its version; a move of an ancestor does only while the
    // ancestors are clean, so their matrices are computed (the transform's own is left for whoever needs
    // it: a body written back twice a frame need not build it twice).
    if (const Transform* parent = t.parent()) parent->localToWorldMatrix();
    scan[index] = {&t, t.version()};
}

// ---- bodies ----

void World2D::AddBody(Rigidbody2D& rb) {
    if (rb.mProxy.p) return;
    if (mWorld->IsLocked()) {
        Log::Error("A Rigidbody2D cannot enter the physics world during the step");
        return;
    }
    // Two bodies would fight over one transform.
    for (const auto& comp : rb.gameObject()->components()) {
        auto* other = dynamic_cast<Rigidbody2D*>(comp.get());
        if (other && other != &rb && other->mProxy.p) {
            Log::Warning("'" + rb.gameObject()->name +
                         "' has more than one Rigidbody2D; only the first is simulated");
            return;
        }
    }
    auto* bp = new BodyProxy;
    bp->world = this;
    bp->rb = &rb;
    bp->transform = &rb.transform();
    Pose2 pose = PoseOf(*bp->transform);

    b2BodyDef def;
    def.type = ToB2(rb.mBodyType);
    def.position = B(pose.position);
    def.angle = pose.angle;
    def.linearVelocity = Finite(rb.mVelocity) ? B(rb.mVelocity) : b2Vec2(0.0f, 0.0f);
    def.angularVelocity = std::isfinite(rb.mAngularVelocity) ? rb.mAngularVelocity * Mathf::Deg2Rad : 0.0f;
    def.linearDamping = std::max(0.0f, rb.mDrag);
    def.angularDamping = std::max(0.0f, rb.mAngularDrag);
    def.gravityScale = rb.mGravityScale;
    def.fixedRotation = rb.mFreezeRotation;
    def.bullet = rb.mDetection == CollisionDetectionMode2D::Continuous;
    def.enabled = rb.mSimulated;
    def.userData.pointer = reinterpret_cast<uintptr_t>(bp);
    bp->body = mWorld->CreateBody(&def);
    bp->synced = {V(bp->body->GetPosition()), bp->body->GetAngle()};
    bp->previous = bp->synced;
    bp->interpolate = rb.mInterpolation == RigidbodyInterpolation2D::Interpolate;

    bp->index = static_cast<uint32_t>(mBodies.size());
    mBodies.push_back(bp);
    mBodyScan.push_back({});
    RecordVersion(mBodyScan, bp->index, *bp->transform);
    rb.mProxy.p = bp;
    ApplyMass(*bp);
    // Colliders below this object may now belong to this body.
    MarkSubtreeDirty(*rb.gameObject());
}

void World2D::RemoveBody(Rigidbody2D& rb) {
    BodyProxy* bp = rb.mProxy.p;
    if (!bp) return;
    if (mWorld->IsLocked()) {
        Log::Error("A Rigidbody2D cannot leave the physics world during the step");
        return;
    }
    // Keep the motion, so that a body switched off and on again carries on.
    rb.mVelocity = V(bp->body->GetLinearVelocity());
    rb.mAngularVelocity = bp->body->GetAngularVelocity() * Mathf::Rad2Deg;

    WakeTouching(bp->body);
    // The fixtures go with the body; the colliders find a new home at the next flush.
    for (ColliderProxy* cp : bp->colliders) {
        cp->fixtures.clear();
        cp->owner = nullptr;
        MarkDirty(*cp);
    }
    bp->colliders.clear();
    mWorld->DestroyBody(bp->body);

    std::erase(mMassDirty, bp);
    uint32_t i = bp->index;
    mBodyScan[i] = mBodyScan.back();
    mBodyScan.pop_back();
    SwapRemove(mBodies, i);
    rb.mProxy.p = nullptr;
    delete bp;
}

void World2D::ApplyMass(BodyProxy& bp) {
    bp.massDirty = false;
    const Rigidbody2D& rb = *bp.rb;
    if (bp.body->GetType() != b2_dynamicBody) return;
    if (rb.mUseAutoMass) {
        // Box2D leaves a dynamic body with no collider area massless, and gravity moves nothing massless:
        // such a body (a loose piece of art) weighs 1 and falls like any other.
        if (bp.body->GetMass() <= 0.0f) {
            b2MassData md;
            md.mass = 1.0f;
            md.center = b2Vec2(0.0f, 0.0f);
            md.I = 0.0f;
            bp.body->SetMassData(&md);
        }
        return;
    }
    float mass = std::isfinite(rb.mMass) ? std::max(rb.mMass, 1e-4f) : 1.0f;
    bp.body->ResetMassData();
    b2MassData auto_;
    bp.body->GetMassData(&auto_);
    b2MassData md;
    md.mass = mass;
    md.center = auto_.center;
    // The shape's inertia about its centre scales with the mass; Box2D takes it about the body origin.
    float centreSq = b2Dot(auto_.center, auto_.center);
    float inertiaAtCentre = auto_.I - auto_.mass * centreSq;
    md.I = (auto_.mass > 0.0f && inertiaAtCentre > 0.0f)
               ? inertiaAtCentre * (mass / auto_.mass) + mass * centreSq
               : 0.0f;
    bp.body->SetMassData(&md);
}

void World2D::Teleport(BodyProxy& bp, Pose2 pose) {
    b2Body* b = bp.body;
    bool dynamic = b->GetType() == b2_dynamicBody;
    // Bodies resting on a moved platform, or in the way of its new place, must notice.
    if (!dynamic) WakeTouching(b);
    if (B(pose.position) != b->GetPosition() || !TurnInPlace(*mWorld, *b, pose.angle))
        b->SetTransform(B(pose.position), pose.angle);
    // What was moved is shown where it now is; what was not keeps its motion between the last poses.
    Pose2 now{V(b->GetPosition()), b->GetAngle()};
    if (now.position != bp.synced.position) bp.previous.position = now.position;
    if (now.angle != bp.synced.angle) bp.previous.angle = now.angle;
    bp.synced = now;
    if (dynamic) {
        b->SetAwake(true);
    } else {
        for (ColliderProxy* cp : bp.colliders) WakeOverlapping(*cp);
    }
}

void World2D::SetBodyPose(BodyProxy& bp, Pose2 pose) {
    const Vector2 before = bp.synced.position;
    const bool untouched =
        !bp.gamePosition && !bp.gameAngle && bp.transform->version() == mBodyScan[bp.index].version;
    Teleport(bp, pose);
    Pose2 show = bp.synced;
    // Turned in place while shown between steps: it stays shown where it was along its way.
    if (bp.showing && untouched && bp.synced.position == before) {
        show.position = ShownPose(bp).position;
    } else {
        bp.showing = bp.gamePosition = bp.gameAngle = false;
    }
    Place(bp, show);
    if (bp.showing) {
        bp.shown = PoseOf(*bp.transform);
        bp.shownPending = false;
    }
    for (ColliderProxy* cp : bp.colliders)
        if (cp->transform == bp.transform) RecordVersion(mColliderScan, cp->index, *bp.transform);
}

// ---- free flight ----

bool World2D::Simulating(const BodyProxy& bp) { return bp.freeFlight || bp.body->IsEnabled(); }

void World2D::Land(BodyProxy& bp) {
    if (!bp.freeFlight) return;
    bp.freeFlight = false;
    b2Body* b = bp.body;
    // Forces added while in free flight go to Box2D for the coming step.
    if (bp.freeForce != Vector2{}) b->ApplyForceToCenter(B(bp.freeForce), false);
    if (bp.rb->mSimulated) b->SetEnabled(true);
}

void World2D::SortFreeFlight() {
    for (BodyProxy* bp : mBodies) {
        b2Body* b = bp->body;
        const bool free = bp->rb->mSimulated && b->GetType() == b2_dynamicBody && !b->GetFixtureList() &&
                          b->GetLocalCenter() == b2Vec2(0.0f, 0.0f);
        if (free == bp->freeFlight) continue;
        if (free) {
            if (!b->IsEnabled()) continue;  // switched on again at the next sync, then sorted
            bp->freeFlight = true;
            bp->freeSleepTime = 0.0f;
            b->SetEnabled(false);
        } else {
            Land(*bp);
        }
    }
}

void World2D::FlyFree(float h) {
    const b2Vec2 gravity = mWorld->GetGravity();
    const bool allowSleep = mWorld->GetAllowSleeping();
    for (BodyProxy* bp : mBodies) {
        if (!bp->freeFlight) continue;
        b2Body* b = bp->body;
        const b2Vec2 force = B(bp->freeForce);
        bp->freeForce = {};
        if (!b->IsAwake()) continue;
        // The same operations in the same order as Box2D's island solver, for a body with no contacts,
        // no joints and no rotational inertia, so that the motion is the same to the last bit.
        b2Vec2 c = b->GetWorldCenter();
        float a = b->GetAngle();
        b2Vec2 v = b->GetLinearVelocity();
        float w = b->GetAngularVelocity();
        const float mass = b->GetMass();
        const float invMass = mass > 0.0f ? 1.0f / mass : 0.0f;
        v += h * invMass * (b->GetGravityScale() * mass * gravity + force);
        v *= 1.0f / (1.0f + h * b->GetLinearDamping());
        w *= 1.0f / (1.0f + h * b->GetAngularDamping());
        const b2Vec2 translation = h * v;
        if (b2Dot(translation, translation) > b2_maxTranslationSquared)
            v *= b2_maxTranslation / translation.Length();
        const float rotation = h * w;
        if (rotation * rotation > b2_maxRotationSquared) w *= b2_maxRotation / b2Abs(rotation);
        c += h * v;
        a += h * w;
        b->SetTransform(c, a);
        b->SetLinearVelocity(v);
        b->SetAngularVelocity(w);
        if (!allowSleep) continue;
        if (!b->IsSleepingAllowed() || w * w > b2_angularSleepTolerance * b2_angularSleepTolerance ||
            b2Dot(v, v) > b2_linearSleepTolerance * b2_linearSleepTolerance) {
            bp->freeSleepTime = 0.0f;
        } else {
            bp->freeSleepTime += h;
            if (bp->freeSleepTime >= b2_timeToSleep) b->SetAwake(false);
        }
    }
}

// ---- colliders ----

void World2D::AddCollider(Collider2D& c) {
    if (c.mProxy.p) return;
    auto* cp = new ColliderProxy;
    cp->world = this;
    cp->collider = &c;
    cp->transform = &c.transform();
    cp->index = static_cast<uint32_t>(mColliders.size());
    mColliders.push_back(cp);
    mColliderScan.push_back({cp->transform, cp->transform->version()});
    c.mProxy.p = cp;
    MarkDirty(*cp);
}

void World2D::RemoveCollider(Collider2D& c) {
    ColliderProxy* cp = c.mProxy.p;
    if (!cp) return;
    if (mWorld->IsLocked()) {
        Log::Error("A collider cannot leave the physics world during the step");
        return;
    }
    DestroyFixtures(*cp);
    Detach(*cp);
    if (cp->ownStatic) {
        mWorld->DestroyBody(cp->ownStatic);
        cp->ownStatic = nullptr;
    }
    if (cp->dirty) std::erase(mDirty, cp);
    uint32_t i = cp->index;
    mColliderScan[i] = mColliderScan.back();
    mColliderScan.pop_back();
    SwapRemove(mColliders, i);
    c.mProxy.p = nullptr;
    delete cp;
}

void World2D::MarkDirty(ColliderProxy& p) {
    if (p.dirty) return;
    p.dirty = true;
    mDirty.push_back(&p);
}

void World2D::MarkSubtreeDirty(GameObject& root) {
    for (Collider2D* c : root.GetComponentsInChildren<Collider2D>())
        if (c->mProxy.p) MarkDirty(*c->mProxy.p);
}

BodyProxy* World2D::FindHome(const Collider2D& c) const {
    // Asked for every moved collider each step: the body class is final, so a type check stands in for
    // the costlier cast.
    for (const GameObject* o = c.gameObject(); o; o = o->parentObject())
        for (const auto& comp : o->components())
            if (typeid(*comp) == typeid(Rigidbody2D))
                if (auto* rb = static_cast<Rigidbody2D*>(comp.get());
                    rb->mProxy.p && rb->isActiveAndEnabled())
                    return rb->mProxy.p;
    return nullptr;
}

void World2D::Detach(ColliderProxy& p) {
    if (!p.owner) return;
    std::erase(p.owner->colliders, &p);
    p.owner = nullptr;
}

void World2D::DestroyFixtures(ColliderProxy& p) {
    if (p.fixtures.empty()) return;
    b2Body* body = p.body();
    WakeTouching(body);
    for (b2Fixture* f : p.fixtures) body->DestroyFixture(f);
    p.fixtures.clear();
    if (p.owner) {
        if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
        if (!p.owner->massDirty) {
            p.owner->massDirty = true;
            mMassDirty.push_back(p.owner);
        }
    }
}

Affine2 World2D::RelativeTo(const Transform& frame, const Transform& collider) const {
    return RelativeTo(PoseOf(frame), collider);
}

Affine2 World2D::RelativeTo(const Pose2& f, const Transform& collider) const {
    const Matrix4x4& m = collider.localToWorldMatrix();
    float cs = std::cos(f.angle), sn = std::sin(f.angle);
    float wa = m.m[0][0], wb = m.m[0][1], wc = m.m[1][0], wd = m.m[1][1];
    float dx = m.m[3][0] - f.position.x, dy = m.m[3][1] - f.position.y;
    // Rotate by -angle: (x, y) -> (cs x + sn y, -sn x + cs y).
    Affine2 r;
    r.a = cs * wa + sn * wb;
    r.b = -sn * wa + cs * wb;
    r.c = cs * wc + sn * wd;
    r.d = -sn * wc + cs * wd;
    r.tx = cs * dx + sn * dy;
    r.ty = -sn * dx + cs * dy;
    return r;
}

void World2D::Rebuild(ColliderProxy& p) {
    Collider2D& c = *p.collider;
    BodyProxy* home = FindHome(c);
    DestroyFixtures(p);
    if (home != p.owner) {
        Detach(p);
        if (home) {
            p.owner = home;
            home->colliders.push_back(&p);
        }
    }
    const Transform* frame;
    if (home) {
        if (p.ownStatic) {
            WakeTouching(p.ownStatic);
            mWorld->DestroyBody(p.ownStatic);
            p.ownStatic = nullptr;
        }
        frame = home->transform;
    } else {
        Pose2 pose = PoseOf(*p.transform);
        if (!p.ownStatic) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = B(pose.position);
            def.angle = pose.angle;
            p.ownStatic = mWorld->CreateBody(&def);
        } else if (!SamePose(pose, *p.ownStatic)) {
            WakeTouching(p.ownStatic);
            p.ownStatic->SetTransform(B(pose.position), pose.angle);
        }
        frame = p.transform;
    }

    b2Body* body = p.body();
    p.rel = RelativeTo(*frame, *p.transform);
    mPieces.clear();
    c.AppendPieces(p.rel, mPieces);

    b2FixtureDef fd;
    fd.density = std::isfinite(c.mDensity) ? std::max(0.0f, c.mDensity) : 0.0f;
    fd.friction = std::isfinite(c.mFriction) ? std::max(0.0f, c.mFriction) : 0.0f;
    fd.restitution = std::isfinite(c.mBounciness) ? std::max(0.0f, c.mBounciness) : 0.0f;
    fd.isSensor = c.mIsTrigger;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&p);
    for (const ShapePiece& piece : mPieces) {
        if (piece.kind == ShapePiece::Kind::Circle) {
            if (!UsableCircle(piece)) continue;
            b2CircleShape s;
            s.m_p = B(piece.center);
            s.m_radius = piece.radius;
            fd.shape = &s;
            p.fixtures.push_back(body->CreateFixture(&fd));
        } else {
            if (!UsablePolygon(piece)) continue;
            b2Vec2 pts[b2_maxPolygonVertices];
            for (int i = 0; i < piece.count; ++i) pts[i] = B(piece.points[i]);
            b2PolygonShape s;
            s.Set(pts, piece.count);
            fd.shape = &s;
            p.fixtures.push_back(body->CreateFixture(&fd));
        }
    }

    if (home) {
        if (!p.fixtures.empty()) Land(*home);
        if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
        if (!home->massDirty) {
            home->massDirty = true;
            mMassDirty.push_back(home);
        }
    } else {
        WakeOverlapping(p);
    }
    RecordVersion(mColliderScan, p.index, *p.transform);
}

void World2D::Flush() {
    if (mDirty.empty() && mMassDirty.empty()) return;
    if (mWorld->IsLocked()) return;
    // Rebuilding runs no game code, so the list cannot change under the loop.
    for (ColliderProxy* p : mDirty) {
        p->dirty = false;
        Rebuild(*p);
    }
    mDirty.clear();
    for (BodyProxy* bp : mMassDirty) ApplyMass(*bp);
    mMassDirty.clear();
}

void World2D::WakeTouching(b2Body* body) {
    if (!body) return;
    for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next) ce->other->SetAwake(true);
}

void World2D::WakeOverlapping(const ColliderProxy& p) {
    b2Body* body = p.body();
    if (!body || !body->IsEnabled()) return;
    if (mWakeScan == WakeScan::Pending) mWakeScan = GatherWakeList() ? WakeScan::Listed : WakeScan::Tree;
    if (mWakeScan == WakeScan::Listed) {
        // The same test as the tree query's (each proxy's fat box against the fixture's box), over the few
        // dynamic proxies there are instead of down the tree of every proxy.
        const b2BroadPhase& broadPhase = mWorld->GetContactManager().m_broadPhase;
        for (b2Fixture* f : p.fixtures) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
            if (mWakeBoxesFixed && !b2TestOverlap(mWakeBounds, box)) continue;  // clear of them all
            for (const WakeEntry& e : mWakeList) {
                const b2AABB& fat = mWakeBoxesFixed ? e.box : broadPhase.GetFatAABB(e.proxyId);
                if (e.body != body && b2TestOverlap(fat, box)) e.body->SetAwake(true);
            }
        }
        return;
    }
    WakeQuery q(body);
    for (b2Fixture* f : p.fixtures) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
        mWorld->QueryAABB(&q, box);
    }
}

// ---- the step ----

void World2D::ColliderMoved(ColliderProxy& p) {
    BodyProxy* home = FindHome(*p.collider);
    if (home != p.owner) {
        MarkDirty(p);
        return;
    }
    // A collider of its own is its own frame: its pose is worked out once for both uses.
    const Pose2 pose = PoseOf(home ? *home->transform : *p.transform);
    if (!Near(RelativeTo(pose, *p.transform), p.rel)) {
        MarkDirty(p);
        return;
    }
    if (!home && p.ownStatic) {
        if (!SamePose(pose, *p.ownStatic)) {
            WakeTouching(p.ownStatic);
            p.ownStatic->SetTransform(B(pose.position), pose.angle);
            WakeOverlapping(p);
        }
    }
    RecordVersion(mColliderScan, p.index, *p.transform);
}

void World2D::SyncBodies(bool carriedOnly) {
    for (uint32_t i = 0; i < mBodyScan.size(); ++i) {
        const ScanEntry& e = mBodyScan[i];
        if (e.transform->version() == e.version) continue;
        BodyProxy& bp = *mBodies[i];
        if (carriedOnly && bp.body->GetType() == b2_dynamicBody) continue;
        // A body out of the simulation meets nothing, so it follows its transform only when asked for its
        // pose or put back into the simulation (SyncBody): a target's resting pieces, carried by art that
        // pulses every frame, cost nothing until they are thrown.
        if (!Simulating(bp)) continue;
        if (bp.showing) {
            Resolve(bp);
            continue;
        }
        Pose2 pose = PoseOf(*bp.transform);
        if (!SamePose(pose, *bp.body)) Teleport(bp, pose);
        RecordVersion(mBodyScan, i, *bp.transform);
    }
}

void World2D::SyncBody(BodyProxy& bp) {
    if (bp.transform->version() == mBodyScan[bp.index].version) return;
    if (bp.showing) {
        Resolve(bp);
        return;
    }
    Pose2 pose = PoseOf(*bp.transform);
    if (!SamePose(pose, *bp.body)) Teleport(bp, pose);
    RecordVersion(mBodyScan, bp.index, *bp.transform);
}

bool World2D::GatherWakeList() {
    // Colliders moving by themselves query for the dynamic bodies they may have reached; with only a few
    // such bodies in the world, testing each of their proxies is cheaper than a walk down the tree.
    mWakeList.clear();
    const b2BroadPhase& broadPhase = mWorld->GetContactManager().m_broadPhase;
    mWakeBounds.lowerBound.Set(b2_maxFloat, b2_maxFloat);
    mWakeBounds.upperBound.Set(-b2_maxFloat, -b2_maxFloat);
    for (BodyProxy* bp : mBodies) {
        b2Body* b = bp->body;
        if (b->GetType() != b2_dynamicBody || !b->IsEnabled()) continue;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            const b2FixtureProxy* proxies = f->*FixtureProxies::kProxies;
            const int32 count = f->*FixtureProxies::kCount;
            for (int32 k = 0; k < count; ++k) {
                if (mWakeList.size() >= kMostWakeListed) return false;
                const int32 id = proxies[k].proxyId;
                mWakeList.push_back({b, id, broadPhase.GetFatAABB(id)});
                mWakeBounds.Combine(broadPhase.GetFatAABB(id));
            }
        }
    }
    return true;
}

void World2D::SyncTransforms() {
    // Moving bodies and colliders to their transforms neither adds nor removes a dynamic body's proxies
    // (their boxes are read as they are at each test), so one list serves the whole scan.
    mWakeScan = WakeScan::Pending;
    SyncBodies(false);
    // From here on only colliders without a body of their own move, so the dynamic proxies' boxes hold
    // still and are copied once, with the box around them all.
    if (mWakeScan == WakeScan::Listed) {
        // The same bodies as listed for SyncBodies: only their boxes are read again.
        const b2BroadPhase& broadPhase = mWorld->GetContactManager().m_broadPhase;
        mWakeBounds.lowerBound.Set(b2_maxFloat, b2_maxFloat);
        mWakeBounds.upperBound.Set(-b2_maxFloat, -b2_maxFloat);
        for (WakeEntry& e : mWakeList) {
            e.box = broadPhase.GetFatAABB(e.proxyId);
            mWakeBounds.Combine(e.box);
        }
    }
    mWakeBoxesFixed = true;
    for (uint32_t i = 0; i < mColliderScan.size(); ++i) {
        const ScanEntry& e = mColliderScan[i];
        if (e.transform->version() == e.version) continue;
        ColliderProxy& p = *mColliders[i];
        if (p.dirty) continue;  // rebuilt at the flush anyway
        ColliderMoved(p);
    }
    mWakeScan = WakeScan::Tree;
    mWakeBoxesFixed = false;
}

void World2D::Step(float dt, int velocityIterations, int positionIterations, bool showNext) {
    if (mStepping || mDispatching) {
        Log::Error("The physics world cannot step from inside a contact callback");
        return;
    }
    if (!(dt > 0.0f)) return;
    WriteUnwritten();  // in case nothing showed the last step's poses
    // Interpolated bodies step from their true poses, and whatever hangs below them is carried from there.
    for (BodyProxy* bp : mBodies)
        if (bp->showing) Resolve(*bp, true);
    SyncTransforms();
    Flush();
    SortFreeFlight();

    for (BodyProxy* bp : mBodies) {
        b2Body* b = bp->body;
        bp->previous = bp->synced;
        bp->sweeping = b->IsBullet() && b->GetType() == b2_dynamicBody && b->IsEnabled() && b->IsAwake();
        if (bp->sweeping) bp->sweepFrom = {V(b->GetPosition()), b->GetAngle()};
        if (!bp->moveQueued && !bp->rotateQueued) continue;
        bp->savedVelocity = V(b->GetLinearVelocity());
        bp->savedAngularVelocity = b->GetAngularVelocity();
        if (bp->moveQueued) b->SetLinearVelocity(B((bp->moveTarget - V(b->GetPosition())) / dt));
        if (bp->rotateQueued) b->SetAngularVelocity((bp->rotateTarget - b->GetAngle()) / dt);
    }

    mBegun.clear();
    mStepping = true;
    FlyFree(dt);
    mWorld->Step(dt, velocityIterations, positionIterations);
    mStepping = false;

    for (BodyProxy* bp : mBodies) {
        bp->freeForce = {};  // Box2D has cleared its forces too
        if (!bp->moveQueued && !bp->rotateQueued) continue;
        bp->body->SetLinearVelocity(B(bp->savedVelocity));
        bp->body->SetAngularVelocity(bp->savedAngularVelocity);
        bp->moveQueued = bp->rotateQueued = false;
    }

    WriteBack(showNext);
    // Kinematic and static bodies hung below a body that just moved (a stuck arrow) follow it now, so
    // queries and getters between steps see them where they are drawn.
    SyncBodies(true);
    CollectContacts();
    SweepTriggers();
    // Contact callbacks see every transform at its body's true pose.
    if (!mEvents.empty()) WriteUnwritten();
    Dispatch();
}

void World2D::WriteUnwritten() {
    if (!mAnyUnwritten) return;
    mAnyUnwritten = false;
    for (BodyProxy* bp : mBodies)
        if (bp->unwritten) {
            bp->unwritten = false;
            Place(*bp, bp->synced);
        }
}

void World2D::WriteBack(bool showNext) {
    for (uint32_t i = 0; i < mBodies.size(); ++i) {
        BodyProxy& bp = *mBodies[i];
        const b2Body& b = *bp.body;
        // Only the step and free flight move a body without going through Teleport, which keeps `synced`
        // up to date: a body in neither has nothing new to write.
        if (!bp.stale && (b.GetType() == b2_staticBody || (!b.IsEnabled() && !bp.freeFlight))) continue;
        Pose2 now{V(b.GetPosition()), b.GetAngle()};
        if (!bp.stale && now.position == bp.synced.position && now.angle == bp.synced.angle) continue;
        bp.stale = false;
        bp.synced = now;
        // What ShowInterpolated writes next replaces this; nothing hangs below it to be carried now.
        if (showNext && bp.interpolate && Simulating(bp) && bp.transform->childCount() == 0) {
            bp.unwritten = true;
            mAnyUnwritten = true;
            continue;
        }
        Place(bp, now);
    }
}

void World2D::Place(BodyProxy& bp, Pose2 pose) {
    Transform& t = *bp.transform;
    if (!bp.placed || t.version() != bp.placedVersion) bp.placedZ = t.position().z;
    t.SetPositionAndRotation({pose.position.x, pose.position.y, bp.placedZ},
                             Quaternion::Euler(0.0f, 0.0f, pose.angle * Mathf::Rad2Deg));
    RecordVersion(mBodyScan, bp.index, t);
    bp.placed = true;
    bp.placedVersion = t.version();
    // Colliders on the body's own object moved with it; nothing to rebuild.
    uint32_t v = t.version();
    for (ColliderProxy* cp : bp.colliders)
        if (cp->transform == bp.transform) mColliderScan[cp->index].version = v;
}

// ---- interpolation ----

void World2D::NoteGameMove(BodyProxy& bp, const Pose2& now) {
    // Game code moved a transform that showed an in-between pose. What it changed (position, angle or
    // both) is the game's and teleports the body at the next step; what it left alone is still the
    // body's own, so an object turned to face its flight keeps flying from where it truly is. `shown` is
    // the pose as read back from the transform, so an untouched part compares equal exactly.
    const Pose2& shown = ShownPose(bp);
    if (now.position != shown.position) bp.gamePosition = true;
    if (now.angle != shown.angle) bp.gameAngle = true;
}

void World2D::Resolve(BodyProxy& bp, bool beforeStep) {
    if (!bp.showing) return;
    bp.showing = false;
    // Right before a step, a body with nothing hung below it keeps its shown transform through the step:
    // the write-back after the step puts its true pose there, so it is written once, not twice.
    const bool deferWrite = beforeStep && bp.transform->childCount() == 0;
    const bool moved = bp.transform->version() != mBodyScan[bp.index].version;
    if (!moved && !bp.gamePosition && !bp.gameAngle) {
        if (deferWrite)
            bp.stale = true;
        else
            Place(bp, bp.synced);
        return;
    }
    Pose2 now = PoseOf(*bp.transform);
    if (moved) NoteGameMove(bp, now);
    Pose2 target{bp.gamePosition ? now.position : bp.synced.position,
                 bp.gameAngle ? now.angle : bp.synced.angle};
    bp.gamePosition = bp.gameAngle = false;
    if (!SamePose(target, *bp.body)) Teleport(bp, target);
    if (deferWrite) {
        bp.stale = true;
        RecordVersion(mBodyScan, bp.index, *bp.transform);
    } else {
        Place(bp, target);
    }
}

void World2D::ShowTruePose(BodyProxy& bp) {
    Resolve(bp);
    // No motion left to show until the next step.
    bp.previous = bp.synced;
}

void World2D::ShowInterpolated(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    mAnyUnwritten = false;
    for (BodyProxy* bp : mBodies) {
        if (!bp->interpolate) continue;
        const b2Body& b = *bp->body;
        const bool unwritten = std::exchange(bp->unwritten, false);
        if (!Simulating(*bp) || b.GetType() == b2_staticBody) {
            if (unwritten) Place(*bp, bp->synced);
            continue;
        }
        Pose2 now = bp->gamePosition || bp->gameAngle ? ShownPose(*bp) : Pose2{};
        if (bp->transform->version() != mBodyScan[bp->index].version) {
            // Moved by game code from its true pose: shown there until the next step teleports it.
            if (!bp->showing) {
                if (unwritten) Place(*bp, bp->synced);
                continue;
            }
            now = PoseOf(*bp->transform);
            NoteGameMove(*bp, now);
        }
        const Pose2& from = bp->previous;
        const Pose2& to = bp->synced;
        const bool moving = !(from.position == to.position && from.angle == to.angle);
        if (!bp->showing && !moving) {
            if (unwritten) Place(*bp, bp->synced);
            continue;
        }
        Pose2 show{bp->gamePosition ? now.position : from.position + (to.position - from.position) * alpha,
                   bp->gameAngle ? now.angle : from.angle + WrapPi(to.angle - from.angle) * alpha};
        Place(*bp, show);
        StampShown(*bp);
        bp->showing = moving || bp->gamePosition || bp->gameAngle;
    }
}
}  // namespace vt::detail
