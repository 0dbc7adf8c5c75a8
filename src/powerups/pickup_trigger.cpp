/*
 * Helpers that a pick-up's trigger handler calls in passing: each tests its pointer or reference
 * before using it, so a collider without an object, an unset hint or an unset effect simply does
 * nothing.
 */
#include "powerups/pickup_trigger.h"

#include "level_objects/target.h"
#include "platform/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/scene.h"

namespace vantrel {

bool IsArrowCollider(const vt::Collider2D* other) {
    return other && other->gameObject() && IsArrowName(other->gameObject()->name);
}

void HideTutorialHint(const vt::Ref<vt::GameObject>& hint) {
    if (hint) hint->SetActive(false);
}

void SpawnParticlesAt(const vt::Ref<vt::GameObject>& effect, const vt::GameObject& where) {
    if (effect) vt::Instantiate(*effect, where.transform().position(), vt::Quaternion::identity());
}

}  // namespace vantrel
