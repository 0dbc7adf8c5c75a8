/*
 * Stops the level's motion when an arrow enters the pick-up. The trigger runs three independent
 * steps, for movers, rotators and animators, then leaves particles and destroys the pick-up. For
 * movers and rotators a filled list limits the freeze to its entries, while an empty one searches
 * the scene.
 */
#include "powerups/freeze_power_up.h"

#include "level_objects/floater.h"
#include "level_objects/move_animation.h"
#include "level_objects/object_follow_path.h"
#include "level_objects/rotate_ping_pong.h"
#include "level_objects/simple_move.h"
#include "level_objects/target_rotation.h"
#include "level_objects/teleport_object.h"
#include "platform/game_object.h"
#include "platform/render/animator.h"
#include "platform/scene.h"
#include "powerups/pickup_trigger.h"

namespace vantrel {
namespace {

template <class T>
void DisableAll() {
    for (T* mover : vt::FindObjectsOfType<T>(true)) mover->SetEnabled(false);
}

}  // namespace

void FreezePowerUp::StopMovingObjects() {
    // A filled list replaces the whole search: with one path listed, only that path stops, and
    // teleporters, simple movers, floaters and swings keep going. Null entries are skipped but
    // still make the list count as filled.
    if (!m_ObjectFollowPathList.empty()) {
        for (const auto& path : m_ObjectFollowPathList)
            if (path) path->Stop();
        return;
    }
    for (ObjectFollowPath* path : vt::FindObjectsOfType<ObjectFollowPath>(true)) path->Stop();
    // The level's other movers freeze along with the paths.
    DisableAll<TeleportObject>();
    DisableAll<SimpleMove>();
    DisableAll<Floater>();
    for (MoveAnimation* swing : vt::FindObjectsOfType<MoveAnimation>(true)) swing->Stop();
}

void FreezePowerUp::StopRotatingObjects() {
    // The same rule as for movers: with rotators listed, the rockers are left running.
    if (!m_TargetRotationList.empty()) {
        for (const auto& rotator : m_TargetRotationList)
            if (rotator) rotator->SetEnabled(false);
        return;
    }
    DisableAll<TargetRotation>();
    for (RotatePingPong* rocker : vt::FindObjectsOfType<RotatePingPong>(true)) rocker->Stop();
}

void FreezePowerUp::StopAnimators() {
    for (const auto& animator : m_AnimatorToDisable)
        if (animator) animator->SetEnabled(false);
}

void FreezePowerUp::OnTriggerEnter2D(vt::Collider2D* other) {
    if (mUsed || !IsArrowCollider(other)) return;
    // Set before any other work, so a second arrow's call returns at the check above.
    mUsed = true;
    HideTutorialHint(m_TutorialObject);
    StopMovingObjects();
    StopRotatingObjects();
    StopAnimators();
    // Spawned before the destroy, since it takes this object as its place.
    SpawnParticlesAt(m_DestroyParticles, *gameObject());
    vt::Destroy(gameObject());
}

}  // namespace vantrel
