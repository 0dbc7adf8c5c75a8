#include "level_objects/rotate_ping_pong.h"

#include "platform/game_object.h"
#include "platform/tween/tween.h"

namespace vantrel {

void RotatePingPong::Start() {
    transform().SetLocalEulerAngles({0, 0, -m_Angle});
    if (m_Duration <= 0.0f) return;  // no swing without a duration: it rests at -angle
    // The angle is tweened as a plain number from -angle: read back from the rotation, -90 would be 270
    // and the swing would go round the long way.
    vt::Tween::Value(this, -m_Angle, m_Angle, m_Duration,
                     [this](float z) {
                         transform().SetLocalEulerAngles({0, 0, z});
                     })
        .SetEase(vt::Ease::InOutSine)
        .SetLoopPingPong();
}

void RotatePingPong::Stop() {
    vt::Tween::Cancel(this);
    SetEnabled(false);  // not started yet: it now never starts rocking
}

void RotatePingPong::OnDestroy() { vt::Tween::Cancel(gameObject()); }

}  // namespace vantrel
