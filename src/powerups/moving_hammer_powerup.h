// A hammer hanging in the level: an arrow knocks it loose and it flies off spinning under physics,
// bursting the targets and breaking the "Breakable" objects it passes through.
#pragma once

#include "platform/component.h"

namespace vt {
class Collider2D;
class Rigidbody2D;
}  // namespace vt

namespace vantrel {

class MovingHammerPowerup : public vt::Behaviour<MovingHammerPowerup> {
public:
    vt::Ref<vt::Rigidbody2D> m_Rigidbody;  // kinematic until struck

    template <class F>
    void Fields(F& f) {
        f.Component("m_Rigidbody", m_Rigidbody);
    }

    static constexpr float kLaunchSpeed = 20.0f;
    static constexpr float kSpinDegreesPerSecond = -1000.0f;  // clockwise

    // Far out of the level it can reach nothing more: it goes, rather than fall for ever.
    static constexpr float kOutOfLevel = 40.0f;

    void OnTriggerEnter2D(vt::Collider2D* other) override;
    void Update() override;
};

}  // namespace vantrel
