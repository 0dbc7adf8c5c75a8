// 3D ray casts against the scene's BoxColliders, for the camera's ray through the pointer.
#pragma once

#include <limits>

#include "platform/camera.h"
#include "platform/math.h"

namespace vt {

class BoxCollider;
class Transform;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vector3 point;
    Vector3 normal;  // of the face the ray entered, pointing out of the box
    float distance = 0.0f;
    Transform* transform() const;
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest enabled box the ray enters within maxDistance; fills hit (if given) and returns true.
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity, RaycastHit* hit = nullptr);
};

}  // namespace vt
