/*
 * Finds the nearest enabled box that a ray enters. Boxes add themselves to a shared list in
 * OnEnable and leave it in OnDisable, each remembering its index so that removal needs no search.
 * Physics::Raycast walks that list and hands each active box a shrinking distance limit, while the
 * box's own test runs in local space, where its faces line up with the axes.
 */
#include "platform/physics/box_collider.h"

#include <cmath>
#include <vector>

#include "platform/game_object.h"
#include "platform/internal/reset_parts.h"
#include "platform/physics/physics.h"

namespace vt {
namespace {
std::vector<BoxCollider*>& Registry() {
    static std::vector<BoxCollider*> boxes;
    return boxes;
}
}  // namespace

// Leaves the list in case the box is still enabled; OnDisable does nothing if it has already left.
BoxCollider::~BoxCollider() { OnDisable(); }

void BoxCollider::OnEnable() {
    if (mRegistryIndex >= 0) return;
    mRegistryIndex = static_cast<int>(Registry().size());
    Registry().push_back(this);
}

void BoxCollider::OnDisable() {
    if (mRegistryIndex < 0) return;
    auto& list = Registry();
    // The last box fills the gap and takes over its index: removing A from [A, B, C] leaves [C,
    // B]. The own index is reset last, so this also works when the box is itself the last entry.
    list[static_cast<size_t>(mRegistryIndex)] = list.back();
    list[static_cast<size_t>(mRegistryIndex)]->mRegistryIndex = mRegistryIndex;
    list.pop_back();
    mRegistryIndex = -1;
}

void detail::ResetBoxColliderList() {
    // Without this mark a later OnDisable would index into the emptied list.
    for (BoxCollider* b : Registry()) b->mRegistryIndex = -1;
    Registry().clear();
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit* hit) const {
    if (!gameObject()) return false;
    const Matrix4x4& m = transform().localToWorldMatrix();
    // A zero scale on an axis leaves no inverse; such a box is not hit.
    float det = m.m[0][0] * (m.m[1][1] * m.m[2][2] - m.m[2][1] * m.m[1][2]) -
                m.m[1][0] * (m.m[0][1] * m.m[2][2] - m.m[2][1] * m.m[0][2]) +
                m.m[2][0] * (m.m[0][1] * m.m[1][2] - m.m[1][1] * m.m[0][2]);
    if (std::fabs(det) < 1e-12f) return false;
    Matrix4x4 inv = m.InverseAffine();

    // The ray in the box's local space keeps its parameter, so t is the world distance along the ray.
    Vector3 o = inv.MultiplyPoint(ray.origin);
    // Not normalised on purpose, since changing its length would change t.
    Vector3 d = inv.MultiplyVector(ray.direction);
    const float oa[3] = {o.x, o.y, o.z}, da[3] = {d.x, d.y, d.z};
    const float lo[3] = {center.x - std::fabs(size.x) * 0.5f, center.y - std::fabs(size.y) * 0.5f,
                         center.z - std::fabs(size.z) * 0.5f};
    const float hi[3] = {center.x + std::fabs(size.x) * 0.5f, center.y + std::fabs(size.y) * 0.5f,
                         center.z + std::fabs(size.z) * 0.5f};
    float tEnter = -INFINITY, tExit = INFINITY;
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces never crosses them, so it must already lie between them.
        if (std::fabs(da[i]) < 1e-12f) {
            if (oa[i] < lo[i] || oa[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - oa[i]) / da[i], t2 = (hi[i] - oa[i]) / da[i];
        float sign = -1.0f;  // entering through the low face: the normal points down the axis
        // A ray heading down the axis meets the high face first; the swap keeps t1 as the entry.
        // For faces at -1 and 1, an origin at 5 and direction -1, t1 and t2 become 4 and 6.
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        tExit = std::min(tExit, t2);
    }
    // The latest entry must come before the earliest exit. A negative entry means the box is
    // behind the ray or contains its origin, and neither counts as a hit.
    if (enterAxis < 0 || tEnter > tExit || tEnter < 0.0f || tEnter > maxDistance) return false;
    if (hit) {
        hit->collider = const_cast<BoxCollider*>(this);
        hit->distance = tEnter;
        hit->point = ray.GetPoint(tEnter);
        // Normals go through the inverse transpose.
        hit->normal =
            Vector3{inv.m[0][enterAxis], inv.m[1][enterAxis], inv.m[2][enterAxis]}.Normalized() * enterSign;
    }
    return true;
}

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

bool Physics::Raycast(const Ray& ray, float maxDistance, RaycastHit* hit) {
    RaycastHit best;
    bool found = false;
    float limit = maxDistance;
    for (BoxCollider* box : Registry()) {
        if (!box->isActiveAndEnabled()) continue;
        RaycastHit h;
        // On equal distances the box earlier in the list wins.
        if (box->Raycast(ray, limit, &h) && (!found || h.distance < best.distance)) {
            best = h;
            found = true;
            limit = h.distance;
        }
    }
    if (found && hit) *hit = best;
    return found;
}

}  // namespace vt
