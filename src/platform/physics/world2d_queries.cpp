// Ray casts and point queries against the world's fixtures.
#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics/internal/b2_convert.h"
#include "platform/physics/internal/world2d.h"

namespace vt::detail {
namespace {
// The record is looked at only when a filter needs it: a plain cast touches nothing but Box2D's data.
bool Accept(b2Fixture* f, const RaycastOptions& o) {
    // Triggers are screened from Box2D's own sensor flag, before any record is looked up.
    if (!o.includeTriggers && f->IsSensor()) return false;
    if (!o.ignoreCollider && !o.ignoreBody) return true;
    const ColliderProxy* cp = ProxyOfFixture(f);
    // Once a filter names a collider or a body, a fixture without a record cannot be compared with
    // it and is rejected; without such a filter it would have passed above.
    if (!cp) return false;
    if (o.ignoreCollider == cp->collider) return false;
    if (o.ignoreBody && cp->owner && cp->owner->rb == o.ignoreBody) return false;
    return true;
}

// Turns Box2D's raw report into the public hit. A fixture without a record gives a default hit,
// which AllRay tests for and drops.
RaycastHit2D MakeHit(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction, float length) {
    const ColliderProxy* cp = ProxyOfFixture(f);
    RaycastHit2D h;
    if (!cp) return h;
    h.collider = cp->collider;
    h.rigidbody = cp->owner ? cp->owner->rb : nullptr;
    h.point = V(point);
    h.normal = V(normal);
    h.fraction = fraction;
    // Box2D reports a fraction of the segment cast, so length must be that same segment's length:
    // fraction 0.25 of an 8 unit cast is a distance of 2.
    h.distance = fraction * length;
    return h;
}

// Keeps the nearest accepted fixture. Box2D reports fixtures in no particular order, so the result
// rests on the value returned from each report.
class ClosestRay : public b2RayCastCallback {
public:
    explicit ClosestRay(const RaycastOptions& o) : mOptions(o) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        // Returning -1 makes Box2D go on as if this fixture were not there, so a filtered one
        // never shortens the ray.
        if (!Accept(f, mOptions)) return -1.0f;
        fixture = f;
        point = p;
        normal = n;
        this->fraction = fraction;
        // Clips the ray at this hit, so anything reported later is nearer: after hits at 0.6 and
        // then 0.3, the fields hold the one at 0.3.
        return fraction;
    }
    b2Fixture* fixture = nullptr;
    b2Vec2 point, normal;
    float fraction = 1.0f;

private:
    const RaycastOptions& mOptions;
};

// Every hit along the ray, either into a fixed buffer (the closest ones, sorted) or into a vector.
class AllRay : public b2RayCastCallback {
public:
    AllRay(const RaycastOptions& o, float length, std::span<RaycastHit2D> out, std::vector<RaycastHit2D>* all)
        : mOptions(o), mLength(length), mOut(out), mAll(all) {}

    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!Accept(f, mOptions)) return -1.0f;
        RaycastHit2D h = MakeHit(f, point, normal, fraction, mLength);
        if (!h) return -1.0f;
        if (mAll) {
            mAll->push_back(h);
            // Returning 1 leaves the ray at full length, so farther fixtures are still reported.
            // Pieces of one collider are all pushed here; RaycastInto sorts and merges them after
            // the cast.
            return 1.0f;
        }
        Insert(h);
        return 1.0f;
    }
    int count = 0;

private:
    // A collider made of several pieces is reported once, at its nearest piece.
    void Insert(const RaycastHit2D& h) {
        for (int i = 0; i < count; ++i) {
            if (mOut[static_cast<size_t>(i)].collider != h.collider) continue;
            if (mOut[static_cast<size_t>(i)].fraction <= h.fraction) return;
            // The known piece is farther, so it is taken out and the new one placed afresh below.
            // With fractions 0.2, 0.5, 0.8 and a piece of the third collider at 0.3, the buffer
            // becomes 0.2, 0.3, 0.5.
            for (int j = i; j + 1 < count; ++j)
                mOut[static_cast<size_t>(j)] = mOut[static_cast<size_t>(j) + 1];
            --count;
            break;
        }
        int cap = static_cast<int>(mOut.size());
        if (cap == 0) return;
        // A full buffer takes only a hit strictly nearer than its last one, which then drops off
        // the end.
        if (count == cap && mOut[static_cast<size_t>(cap) - 1].fraction <= h.fraction) return;
        int pos = count < cap ? count : cap - 1;
        while (pos > 0 && mOut[static_cast<size_t>(pos) - 1].fraction > h.fraction) {
            mOut[static_cast<size_t>(pos)] = mOut[static_cast<size_t>(pos) - 1];
            --pos;
        }
        mOut[static_cast<size_t>(pos)] = h;
        if (count < cap) ++count;
    }

    const RaycastOptions& mOptions;
    float mLength;
    std::span<RaycastHit2D> mOut;
    std::vector<RaycastHit2D>* mAll;
};

// Box2D offers fixtures whose bounding boxes meet the query box; TestPoint then decides on the
// real shape. Returning true asks for the next candidate, false ends the query.
class PointQuery : public b2QueryCallback {
public:
    PointQuery(b2Vec2 p, const RaycastOptions& o, std::span<Collider2D*> out, std::vector<Collider2D*>* all,
               bool firstOnly)
        : mPoint(p), mOptions(o), mOut(out), mAll(all), mFirstOnly(firstOnly) {}

    bool ReportFixture(b2Fixture* f) override {
        const ColliderProxy* cp = ProxyOfFixture(f);
        if (!cp || !Accept(f, mOptions) || !f->TestPoint(mPoint)) return true;
        Collider2D* c = cp->collider;
        if (mAll) {
            if (std::find(mAll->begin(), mAll->end(), c) == mAll->end()) mAll->push_back(c);
            return !mFirstOnly;
        }
        // A collider with several fixtures over the point is listed once.
        for (int i = 0; i < count; ++i)
            if (mOut[static_cast<size_t>(i)] == c) return true;
        if (count < static_cast<int>(mOut.size())) mOut[static_cast<size_t>(count++)] = c;
        return !mFirstOnly && count < static_cast<int>(mOut.size());
    }
    int count = 0;

private:
    b2Vec2 mPoint;
    const RaycastOptions& mOptions;
    std::span<Collider2D*> mOut;
    std::vector<Collider2D*>* mAll;
    bool mFirstOnly;
};
}  // namespace

RaycastHit2D World2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                              const RaycastOptions& options) {
    Flush();
    if (!Finite(origin) || !Finite(direction)) return {};
    float len = direction.Magnitude();
    // Without a usable direction or length the cast becomes a point lookup at the origin. The
    // comparisons are negated so that a NaN distance lands here too.
    if (!(len > 1e-6f) || !(distance > 0.0f)) {
        Collider2D* c = nullptr;
        OverlapPointInto(origin, std::span<Collider2D*>(&c, 1), options, nullptr);
        RaycastHit2D h;
        if (c) {
            h.collider = c;
            // Only collider, body and point are filled in; normal, fraction and distance keep
            // their defaults.
            h.rigidbody = c->mProxy.p && c->mProxy.p->owner ? c->mProxy.p->owner->rb : nullptr;
            h.point = origin;
        }
        return h;
    }
    // The cap keeps the end point finite when the caller passes an infinite distance.
    float length = std::min(distance, 1e6f);
    // Scales without normalising first: direction (0, 2) with distance 5 gives a factor of 2.5 and
    // an end 5 units above the origin.
    Vector2 end = origin + direction * (length / len);
    ClosestRay cb(options);
    mWorld->RayCast(&cb, B(origin), B(end));
    return cb.fixture ? MakeHit(cb.fixture, cb.point, cb.normal, cb.fraction, length) : RaycastHit2D{};
}

// Hits go to the vector when one is given, and out is then ignored; otherwise to out, which holds
// at most its own size. Returns the number of hits this call stored.
int World2D::RaycastInto(Vector2 origin, Vector2 direction, float distance, std::span<RaycastHit2D> out,
                         const RaycastOptions& options, std::vector<RaycastHit2D>* all) {
    Flush();
    if (!Finite(origin) || !Finite(direction)) return 0;
    float len = direction.Magnitude();
    if (!(len > 1e-6f) || !(distance > 0.0f)) {
        RaycastHit2D h = Raycast(origin, direction, distance, options);
        if (!h) return 0;
        if (all) {
            all->push_back(h);
            return 1;
        }
        if (out.empty()) return 0;
        out[0] = h;
        return 1;
    }
    float length = std::min(distance, 1e6f);
    Vector2 end = origin + direction * (length / len);
    AllRay cb(options, length, out, all);
    // Hits already in the vector are left alone: sorting and merging start at this index.
    size_t before = all ? all->size() : 0;
    mWorld->RayCast(&cb, B(origin), B(end));
    if (!all) return cb.count;
    // Closest first; a collider of several pieces once, at its nearest piece.
    std::sort(all->begin() + static_cast<std::ptrdiff_t>(before), all->end(),
              [](const RaycastHit2D& x, const RaycastHit2D& y) { return x.fraction < y.fraction; });
    // Compacts in place. The range is sorted, so the first entry of a collider is its nearest: A
    // at 0.2, B at 0.4, A at 0.5 becomes A, B and the result is 2.
    size_t w = before;
    for (size_t r = before; r < all->size(); ++r) {
        bool seen = false;
        for (size_t k = before; k < w; ++k) seen |= (*all)[k].collider == (*all)[r].collider;
        if (!seen) (*all)[w++] = (*all)[r];
    }
    all->resize(w);
    return static_cast<int>(w - before);
}

int World2D::OverlapPointInto(Vector2 point, std::span<Collider2D*> out, const RaycastOptions& options,
                              std::vector<Collider2D*>* all) {
    Flush();
    if (!Finite(point)) return 0;
    // With room for a single result the query can end at the first match, which is how Raycast
    // calls it.
    bool firstOnly = !all && out.size() == 1;
    PointQuery q(B(point), options, out, all, firstOnly);
    b2AABB box;
    // A tiny box around the point is enough to gather candidates; its margin does not widen the
    // result, since each fixture is still tested against the exact point.
    box.lowerBound = B(point - Vector2{1e-4f, 1e-4f});
    box.upperBound = B(point + Vector2{1e-4f, 1e-4f});
    mWorld->QueryAABB(&q, box);
    return all ? static_cast<int>(all->size()) : q.count;
}
}  // namespace vt::detail
