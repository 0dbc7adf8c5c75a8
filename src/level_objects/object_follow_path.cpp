/*
 * Each frame moves the object towards the current point and picks the next one on arrival,
 * wrapping at the end of the list.
 */
#include "level_objects/object_follow_path.h"

#include "platform/game_object.h"
#include "platform/time.h"

namespace vantrel {

void ObjectFollowPath::Update() {
    if (m_PathPoints.empty()) return;
    if (mTargetPointIndex >= static_cast<int>(m_PathPoints.size())) mTargetPointIndex = 0;
    vt::GameObject* point = m_PathPoints[static_cast<size_t>(mTargetPointIndex)].get();
    // A missing point is not skipped: the object waits here with the index unchanged.
    if (!point) return;
    const vt::Vector3 target = point->transform().position();
    transform().SetPosition(
        vt::Vector3::MoveTowards(transform().position(), target, m_MoveSpeed * vt::Time::deltaTime()));
    // With three points, index 2 wraps to 0.
    if ((transform().position() - target).SqrMagnitude() < 1e-10f)
        mTargetPointIndex = (mTargetPointIndex + 1) % static_cast<int>(m_PathPoints.size());
}

}  // namespace vantrel
