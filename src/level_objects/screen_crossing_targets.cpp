/*
 * Start fixes the destination and subscribes to each child target's burst, then may open the
 * dialog. Update marches the group there, and the burst count decides whether arrival is a loss.
 * Either outcome disables the component, which ends the march.
 */
#include "level_objects/screen_crossing_targets.h"

#include "level_objects/rule_dialog.h"
#include "level_objects/target.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"

namespace vantrel {

vt::Vector3 ScreenCrossingTargets::EdgePoint() const {
    const vt::Camera* camera = vt::Camera::main();
    if (!camera) return {};
    // Without a reference point the group is measured from itself, rather than marching to the origin.
    const vt::Vector3 from = (m_TargetsParent ? m_TargetsParent->transform() : transform()).position();
    // Only one screen coordinate is replaced below, so the group travels straight along that axis.
    // On a screen 1920 pixels high, a start at (540, 300) moving Up leads to (540, 1920).
    vt::Vector3 screen = camera->WorldToScreenPoint(from);
    switch (m_MoveDirection) {
        case MoveDirection::Up:
            screen.y = static_cast<float>(camera->pixelHeight());
            break;
        case MoveDirection::Down:
            screen.y = 0.0f;
            break;
        case MoveDirection::Left:
            screen.x = 0.0f;
            break;
        case MoveDirection::Right:
            screen.x = static_cast<float>(camera->pixelWidth());
            break;
        default:
            return {};
    }
    // Converting back needs the depth in front of the camera; the distance along z puts the result
    // in the group's own plane.
    screen.z = std::abs(from.z - camera->transform().position().z);
    return camera->ScreenToWorldPoint(screen);
}

void ScreenCrossingTargets::Start() {
    // Computed once: a camera that moves or resizes later does not shift the destination.
    mDestinationPoint = EdgePoint();
    for (Target* target : GetComponentsInChildren<Target>()) {
        mTargets.emplace_back(target);
        target->OnTargetDestroy.Add(this, &ScreenCrossingTargets::OnTargetDestroy);
    }
    if (!m_ShowTutorialDb) return;
    RuleDialog dialog;
    dialog.text = m_TutorialDesc;
    // The callback may outlive the group, so it holds a reference that is checked rather than a
    // bare pointer.
    dialog.onOk = [self = vt::Ref<ScreenCrossingTargets>(this)] {
        if (self) self->OnOK();
    };
    dialog.owner = vt::Ref<vt::Component>(this);
    RuleDialog::OnShow.Invoke(dialog);
    // With no dialog to acknowledge, the group sets off at once rather than wait for ever.
    if (!dialog.shown) {
        vt::Log::Warning("ScreenCrossingTargets: no question dialog in the scene; the group moves at once");
        m_ShowTutorialDb = false;
    }
}

void ScreenCrossingTargets::OnOK() { m_ShowTutorialDb = false; }

void ScreenCrossingTargets::Update() {
    if (!m_ShowTutorialDb)
        transform().SetPosition(vt::Vector3::MoveTowards(transform().position(), mDestinationPoint,
                                                         m_MoveSpeed * vt::Time::deltaTime()));
    // MoveTowards does not overshoot, so the tiny tolerance is reached. A group that found no
    // targets has both counts at 0 and never reports a loss.
    if ((transform().position() - mDestinationPoint).SqrMagnitude() < 1e-10f &&
        mDestroyedTargets != static_cast<int>(mTargets.size())) {
        // Disabled before the event is raised, so the loss is reported once.
        SetEnabled(false);
        OnReachedEdge.Invoke();
    }
}

void ScreenCrossingTargets::OnTargetDestroy() {
    ++mDestroyedTargets;
    if (mDestroyedTargets == static_cast<int>(mTargets.size())) SetEnabled(false);
}

void ScreenCrossingTargets::OnDestroy() {
    // Targets that are already gone are skipped; the rest must not keep a handler into a destroyed
    // group.
    for (const vt::Ref<Target>& target : mTargets)
        if (target) target->OnTargetDestroy.Remove(this, &ScreenCrossingTargets::OnTargetDestroy);
}

}  // namespace vantrel
