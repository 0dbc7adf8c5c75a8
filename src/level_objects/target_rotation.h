// Spins a level object about the view axis at a set speed and direction.
#pragma once

#include "platform/component.h"

namespace vantrel {

enum class eRotationDirection { ClockWise = -1, None = 0, AntiClockWise = 1 };

class TargetRotation : public vt::Behaviour<TargetRotation> {
public:
    eRotationDirection m_RotationDirection = eRotationDirection::None;
    float m_RotationSpeed = 10.0f;  // degrees per second

    template <class F>
    void Fields(F& f) {
        f.Enum("m_RotationDirection", m_RotationDirection,
               {{"ClockWise", eRotationDirection::ClockWise},
                {"None", eRotationDirection::None},
                {"AntiClockWise", eRotationDirection::AntiClockWise}});
        f.Field("m_RotationSpeed", m_RotationSpeed);
    }

    void Update() override;
};

}  // namespace vantrel
