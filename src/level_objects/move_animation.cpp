#include "level_objects/move_animation.h"

#include "platform/game_object.h"
#include "platform/physics/collider2d.h"

namespace vantrel {

void MoveAnimation::Start() {
    transform().SetLocalPosition(m_LocalStartPosition);
    // A swing without a duration would turn round every frame: it stays at its start instead.
    if (m_Time <= 0.0f) return;
    // Sine in-out: it slows into each end like a pendulum, so the turn reads as a swing, not a bounce.
    m_LtDec = vt::Tween::MoveLocal(gameObject(), m_LocalEndPosition, m_Time)
                  .SetEase(vt::Ease::InOutSine)
                  .SetLoopPingPong();
}

void MoveAnimation::OnTriggerEnter2D(vt::Collider2D* other) {
    if (!other || other->gameObject()->name.find("Arrow") == std::string::npos) return;
    vt::Tween::Cancel(gameObject());
}

void MoveAnimation::Stop() {
    m_LtDec.Cancel();
    SetEnabled(false);  // not started yet: it now never starts its swing
}

void MoveAnimation::OnDestroy() { vt::Tween::Cancel(gameObject()); }

}  // namespace vantrel
