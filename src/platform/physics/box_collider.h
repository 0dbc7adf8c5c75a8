// A 3D box on a scene object that the pointer's ray can hit (the bow's drag box, the editor's background).
//
// The box is centred on `center` with edges `size`, both in the object's local space, and follows the
// object's world transform: position, any rotation and scale. Only enabled boxes on active objects are
// hit; a box with a zero scale on an axis is never hit (give a flat box a zero size instead).
#pragma once

#include "platform/camera.h"
#include "platform/component.h"
#include "platform/math.h"

namespace vt {

namespace detail {
void ResetBoxColliderList();
}

struct RaycastHit;

class BoxCollider : public Behaviour<BoxCollider> {
public:
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};

    BoxCollider() = default;
    BoxCollider(const BoxCollider& o) : Behaviour<BoxCollider>(o), center(o.center), size(o.size) {}
    ~BoxCollider() override;

    // Where the ray enters this box within maxDistance; a ray starting inside the box does not hit it.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit* hit) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    friend void detail::ResetBoxColliderList();
    int mRegistryIndex = -1;  // in the list of boxes Physics::Raycast looks through
};

}  // namespace vt
