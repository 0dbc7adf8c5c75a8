// The hammer hint's pulse: the object's scale swings between two scales at a steady speed.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace vantrel {

class HammerScalePingPong : public vt::Behaviour<HammerScalePingPong> {
public:
    vt::Vector3 m_Scale1{1, 1, 1};
    vt::Vector3 m_Scale2{1, 1, 1};
    float m_Speed = 10.0f;  // scale units per second

    template <class F>
    void Fields(F& f) {
        f.Field("m_Scale1", m_Scale1);
        f.Field("m_Scale2", m_Scale2);
        f.Field("m_Speed", m_Speed);
    }

    // Each enable heads for the first scale again, from wherever the scale is.
    void OnEnable() override { mTargetScale = m_Scale1; }
    void Update() override;

private:
    vt::Vector3 mTargetScale;
};

}  // namespace vantrel
