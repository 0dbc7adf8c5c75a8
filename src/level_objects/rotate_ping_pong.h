// Rocks back and forth about the view axis between -angle and +angle.
#pragma once

#include "platform/component.h"

namespace vantrel {

class RotatePingPong : public vt::Behaviour<RotatePingPong> {
public:
    float m_Angle = 90.0f;    // half-swing, degrees
    float m_Duration = 1.0f;  // seconds from one side to the other

    template <class F>
    void Fields(F& f) {
        f.Field("m_Angle", m_Angle);
        f.Field("m_Duration", m_Duration);
    }

    void Start() override;
    void OnDestroy() override;
    // Stops the rocking where it is, for good (a freeze).
    void Stop();
};

}  // namespace vantrel
