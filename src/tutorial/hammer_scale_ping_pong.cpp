/*
 * Moves the object's scale toward a target each frame and swaps the target on arrival.
 */
#include "tutorial/hammer_scale_ping_pong.h"

#include "platform/game_object.h"
#include "platform/time.h"
#include "tutorial/tutorial_arrow.h"

namespace vantrel {

void HammerScalePingPong::Update() {
    const vt::Vector3 scale =
        vt::Vector3::MoveTowards(transform().localScale(), mTargetScale, m_Speed * vt::Time::deltaTime());
    transform().SetLocalScale(scale);
    // With two equal scales this first test keeps winning, and the scale simply rests.
    if (Arrived(scale, m_Scale1))
        mTargetScale = m_Scale2;
    else if (Arrived(scale, m_Scale2))
        mTargetScale = m_Scale1;
}

}  // namespace vantrel
