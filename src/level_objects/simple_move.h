// Drifts at a constant speed along a direction given in its own axes; it never stops.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace vt {
class Transform;
}

namespace vantrel {

class SimpleMove : public vt::Behaviour<SimpleMove> {
public:
    float m_MoveSpeed = 0.5f;  // units per second
    vt::Vector3 m_MoveDirection{};

    template <class F>
    void Fields(F& f) {
        f.Field("m_MoveSpeed", m_MoveSpeed);
        f.Field("m_MoveDirection", m_MoveDirection);
    }

    void Start() override;
    void Update() override;

private:
    vt::Transform* m_Transform = nullptr;
};

}  // namespace vantrel
