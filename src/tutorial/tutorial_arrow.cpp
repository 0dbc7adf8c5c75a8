/*
 * Steps the anchored position toward the current target each frame and swaps the target on
 * arrival, so the leg OnEnable chooses is the start of an endless alternation in Update.
 */
#include "tutorial/tutorial_arrow.h"

#include "platform/time.h"
#include "platform/ui/rect_transform.h"

namespace vantrel {

void TutorialArrow::OnEnable() { mTargetPos = {m_Position1.x, m_Position1.y, 0.0f}; }

void TutorialArrow::Update() {
    vt::RectTransform* rect = m_RectTransform.get();
    if (!rect) return;
    const vt::Vector2 at = rect->anchoredPosition();
    // MoveTowards stops on the target instead of passing it, which lets the arrival tests below
    // succeed. At speed 10 and a 0.02 s frame the step is 0.2 units.
    const vt::Vector3 moved =
        vt::Vector3::MoveTowards({at.x, at.y, 0.0f}, mTargetPos, m_Speed * vt::Time::deltaTime());
    rect->SetAnchoredPosition({moved.x, moved.y});
    if (Arrived(moved, {m_Position1.x, m_Position1.y, 0.0f}))
        mTargetPos = {m_Position2.x, m_Position2.y, 0.0f};
    else if (Arrived(moved, {m_Position2.x, m_Position2.y, 0.0f}))
        mTargetPos = {m_Position1.x, m_Position1.y, 0.0f};
}

}  // namespace vantrel
