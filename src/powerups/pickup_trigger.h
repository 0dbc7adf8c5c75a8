// What the pick-ups share: recognising the arrow that sets one off, and the bits of a pick-up's going.
#pragma once

#include "platform/object.h"

namespace vt {
class Collider2D;
class GameObject;
}  // namespace vt

namespace vantrel {

// Whether the collider entering a pick-up belongs to an arrow (its object's name says so).
bool IsArrowCollider(const vt::Collider2D* other);
// Hides a pick-up's tutorial hint, when it has one.
void HideTutorialHint(const vt::Ref<vt::GameObject>& hint);
// Spawns a pick-up's particle effect where the pick-up is, unturned.
void SpawnParticlesAt(const vt::Ref<vt::GameObject>& effect, const vt::GameObject& where);

}  // namespace vantrel
