// Conversions between the engine's 2D types and Box2D's, shared by the physics sources.
#pragma once

#include <box2d/box2d.h>

#include <cmath>

#include "platform/math.h"
#include "platform/physics/physics2d.h"

namespace vt::detail {

struct ColliderProxy;

inline b2Vec2 B(Vector2 v) { return {v.x, v.y}; }
inline Vector2 V(const b2Vec2& v) { return {v.x, v.y}; }
inline bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

inline b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}

// The collider proxy a fixture was built for (kept in the fixture's user data).
inline ColliderProxy* ProxyOfFixture(b2Fixture* f) {
    return reinterpret_cast<ColliderProxy*>(f->GetUserData().pointer);
}

}  // namespace vt::detail
