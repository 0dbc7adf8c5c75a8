// The world's contacts: the pairs that began and ended touching in a step, the triggers a fast body
// passed clean through, and their delivery to the components of both sides.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/physics/internal/b2_convert.h"
#include "platform/physics/internal/world2d.h"

namespace vt::detail {
namespace {
bool Overlaps(const ColliderProxy& a, const ColliderProxy& b) {
    for (const b2Fixture* fa : a.fixtures)
        for (const b2Fixture* fb : b.fixtures)
            if (b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0, fa->GetBody()->GetTransform(),
                              fb->GetBody()->GetTransform()))
                return true;
    return false;
}

// The triggers a fast collider's centre crossed during the step.
class SweepQuery : public b2RayCastCallback {
public:
    SweepQuery(const b2Body* self, bool selfIsTrigger, std::vector<std::pair<float, ColliderProxy*>>& out)
        : mSelf(self), mSelfIsTrigger(selfIsTrigger), mOut(out) {}
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
        ColliderProxy* cp = ProxyOfFixture(f);
        if (cp && f->GetBody() != mSelf && (mSelfIsTrigger || f->IsSensor())) mOut.emplace_back(fraction, cp);
        return 1.0f;
    }

private:
    const b2Body* mSelf;
    bool mSelfIsTrigger;
    std::vector<std::pair<float, ColliderProxy*>>& mOut;
};
}  // namespace

void World2D::SweepTriggers() {
    // Box2D's continuous collision ignores triggers, so a fast arrow can jump clean over a small one
    // between two steps. For Continuous bodies that moved farther than their own length, the path of
    // each collider's centre is cast; triggers it crossed without touching at either end of the step
    // get an entry and an exit now.
    for (BodyProxy* bp : mBodies) {
        if (!bp->sweeping) continue;
        bp->sweeping = false;
        const b2Body* body = bp->body;
        b2Transform from;
        from.Set(B(bp->sweepFrom.position), bp->sweepFrom.angle);
        const b2Transform& to = body->GetTransform();
        for (ColliderProxy* cp : bp->colliders) {
            if (cp->fixtures.empty()) continue;
            b2AABB box;
            cp->fixtures.front()->GetShape()->ComputeAABB(&box, to, 0);
            for (size_t i = 1; i < cp->fixtures.size(); ++i) {
                b2AABB more;
                cp->fixtures[i]->GetShape()->ComputeAABB(&more, to, 0);
                box.Combine(more);
            }
            b2Vec2 end = box.GetCenter();
            b2Vec2 start = b2Mul(from, b2MulT(to, end));
            b2Vec2 d = end - start;
            float len = d.Length();
            if (len < 1e-6f) continue;
            b2Vec2 half = box.GetExtents();
            float reach = 2.0f * (std::fabs(d.x) * half.x + std::fabs(d.y) * half.y) / len;
            if (len <= reach) continue;  // the poses at both ends overlap along the path

            mSwept.clear();
            SweepQuery q(body, cp->collider->mIsTrigger, mSwept);
            mWorld->RayCast(&q, start, end);
            std::sort(mSwept.begin(), mSwept.end(),
                      [](const auto& x, const auto& y) { return x.first < y.first; });
            uint64_t self = KeyOf(*cp->collider);
            for (size_t i = 0; i < mSwept.size(); ++i) {
                ColliderProxy* other = mSwept[i].second;
                bool seen = false;
                for (size_t k = 0; k < i; ++k) seen |= mSwept[k].second == other;
                if (seen) continue;
                uint64_t o = KeyOf(*other->collider);
                PairKey key = self < o ? PairKey{self, o, true} : PairKey{o, self, true};
                // Box2D refreshes its contacts at the start of a step, so the touching pairs after it
                // are those of the pose before it; a trigger overlapped at the new pose is reported by
                // the next step. Either way the usual entry or exit covers it.
                if (std::binary_search(mTouching.begin(), mTouching.end(), key) ||
                    std::binary_search(mNextTouching.begin(), mNextTouching.end(), key) ||
                    Overlaps(*cp, *other))
                    continue;
                ContactEvent e;
                e.key = key;
                e.enter = true;
                mEvents.push_back(e);
                e.enter = false;
                mEvents.push_back(e);
            }
        }
    }
}

void World2D::RecordBegin(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return;
    const ColliderProxy* pa = ProxyOfFixture(fa);
    const ColliderProxy* pb = ProxyOfFixture(fb);
    if (!pa || !pb) return;
    uint64_t ka = KeyOf(*pa->collider), kb = KeyOf(*pb->collider);
    Vector2 va = V(fa->GetBody()->GetLinearVelocity()), vb = V(fb->GetBody()->GetLinearVelocity());
    for (const Begun& g : mBegun)
        if ((g.a == ka && g.b == kb) || (g.a == kb && g.b == ka)) return;
    if (ka < kb)
        mBegun.push_back({ka, kb, va, vb});
    else
        mBegun.push_back({kb, ka, vb, va});
}

void World2D::CollectContacts() {
    mNow.clear();
    for (b2Contact* c = mWorld->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        const ColliderProxy* pa = ProxyOfFixture(fa);
        const ColliderProxy* pb = ProxyOfFixture(fb);
        if (!pa || !pb || pa == pb) continue;
        uint64_t ka = KeyOf(*pa->collider), kb = KeyOf(*pb->collider);
        bool trigger = fa->IsSensor() || fb->IsSensor();
        mNow.push_back({ka < kb ? PairKey{ka, kb, trigger} : PairKey{kb, ka, trigger}, c});
    }
    std::sort(mNow.begin(), mNow.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });

    auto enter = [&](const Touch& t) {
        ContactEvent e;
        e.key = t.key;
        e.enter = true;
        if (!t.key.trigger) {
            b2Contact* c = t.contact;
            bool aIsFixtureA = KeyOf(*ProxyOfFixture(c->GetFixtureA())->collider) == t.key.a;
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            e.pointCount = std::min(c->GetManifold()->pointCount, 2);
            for (int i = 0; i < e.pointCount; ++i) e.points[i] = V(wm.points[i]);
            e.normal = aIsFixtureA ? V(wm.normal) : -V(wm.normal);
            const b2Body* bodyA = aIsFixtureA ? c->GetFixtureA()->GetBody() : c->GetFixtureB()->GetBody();
            const b2Body* bodyB = aIsFixtureA ? c->GetFixtureB()->GetBody() : c->GetFixtureA()->GetBody();
            e.velocityA = V(bodyA->GetLinearVelocity());
            e.velocityB = V(bodyB->GetLinearVelocity());
            for (const Begun& g : mBegun) {
                if (g.a == t.key.a && g.b == t.key.b) {
                    e.velocityA = g.velocityA;
                    e.velocityB = g.velocityB;
                    break;
                }
            }
        }
        mEvents.push_back(e);
    };
    auto exit = [&](const PairKey& k) {
        ContactEvent e;
        e.key = k;
        e.enter = false;
        mEvents.push_back(e);
    };

    // Both lists are sorted: a merge gives the pairs that began and the pairs that ended.
    mNextTouching.clear();
    size_t i = 0, j = 0;
    while (i < mTouching.size() || j < mNow.size()) {
        if (j < mNow.size() && !mNextTouching.empty() && mNow[j].key == mNextTouching.back()) {
            ++j;  // another fixture pair of the same two colliders
            continue;
        }
        if (j >= mNow.size() || (i < mTouching.size() && mTouching[i] < mNow[j].key)) {
            exit(mTouching[i++]);
        } else if (i >= mTouching.size() || mNow[j].key < mTouching[i]) {
            enter(mNow[j]);
            mNextTouching.push_back(mNow[j++].key);
        } else {
            mNextTouching.push_back(mTouching[i++]);
            ++j;
        }
    }
    std::swap(mTouching, mNextTouching);
    // Exits first, so an object leaving one trigger for the next hears it in that order.
    std::sort(mEvents.begin(), mEvents.end(), [](const ContactEvent& x, const ContactEvent& y) {
        if (x.enter != y.enter) return !x.enter;
        return x.key < y.key;
    });
}

void World2D::Dispatch() {
    if (mEvents.empty()) return;
    mDispatching = true;
    mAbortDispatch = false;
    for (size_t i = 0; i < mEvents.size() && !mAbortDispatch; ++i) {
        const ContactEvent e = mEvents[i];
        Collider2D* a = ColliderOfKey(e.key.a);
        Collider2D* b = ColliderOfKey(e.key.b);
        if (!a || !b) continue;  // a destroyed collider leaves silently
        Deliver(*a, *b, e, true);
        if (mAbortDispatch) break;
        a = ColliderOfKey(e.key.a);
        b = ColliderOfKey(e.key.b);
        if (!a || !b) continue;
        Deliver(*b, *a, e, false);
    }
    mEvents.clear();
    mDispatching = false;
    mAbortDispatch = false;
}

void World2D::Deliver(Collider2D& self, Collider2D& other, const ContactEvent& e, bool selfIsA) {
    GameObject* go = self.gameObject();
    Rigidbody2D* rb = self.attachedRigidbody();
    mRecipients.clear();
    for (const auto& comp : go->components()) mRecipients.emplace_back(comp.get());
    if (rb && rb->gameObject() != go)
        for (const auto& comp : rb->gameObject()->components()) mRecipients.emplace_back(comp.get());

    Collision2D col;
    if (!e.key.trigger) {
        col.collider = &other;
        col.otherCollider = &self;
        col.rigidbody = other.attachedRigidbody();
        col.otherRigidbody = rb;
        col.gameObject = other.gameObject();
        if (e.enter) {
            col.relativeVelocity = selfIsA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
            col.contactCount = e.pointCount;
            Vector2 normal = selfIsA ? -e.normal : e.normal;
            for (int i = 0; i < e.pointCount; ++i) col.contacts[i] = {e.points[i], normal};
        } else {
            Vector2 mine = rb ? rb->velocity() : Vector2{};
            Vector2 theirs = col.rigidbody ? col.rigidbody->velocity() : Vector2{};
            col.relativeVelocity = theirs - mine;
        }
    }

    // The list is a snapshot of weak handles: components added meanwhile wait for the next contact,
    // destroyed or disabled ones are skipped.
    for (size_t k = 0; k < mRecipients.size(); ++k) {
        Component* comp = mRecipients[k].get();
        if (!comp || !comp->isActiveAndEnabled()) continue;
        if (e.key.trigger) {
            if (e.enter)
                comp->OnTriggerEnter2D(&other);
            else
                comp->OnTriggerExit2D(&other);
        } else {
            if (e.enter)
                comp->OnCollisionEnter2D(col);
            else
                comp->OnCollisionExit2D(col);
        }
        if (mAbortDispatch) return;
    }
}
}  // namespace vt::detail
