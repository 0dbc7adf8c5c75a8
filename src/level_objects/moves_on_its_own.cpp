/*
 * Climbs from the object through its parents to the root and answers yes at the first one that
 * carries a mover component.
 */
#include "level_objects/moves_on_its_own.h"

#include "level_objects/floater.h"
#include "level_objects/move_animation.h"
#include "level_objects/object_follow_path.h"
#include "level_objects/rotate_ping_pong.h"
#include "level_objects/simple_move.h"
#include "level_objects/target_rotation.h"
#include "level_objects/teleport_object.h"
#include "platform/game_object.h"

namespace vantrel {
namespace {

// A new kind of mover has to be added here, or objects it carries count as still. Only presence is
// tested: a mover that has been stopped is not told apart from a running one.
bool CarriesMover(const vt::GameObject& go) {
    return go.GetComponent<ObjectFollowPath>() || go.GetComponent<TargetRotation>() ||
           go.GetComponent<TeleportObject>() || go.GetComponent<MoveAnimation>() ||
           go.GetComponent<SimpleMove>() || go.GetComponent<Floater>() || go.GetComponent<RotatePingPong>();
}

}  // namespace

bool MovesOnItsOwn(const vt::GameObject& object) {
    for (const vt::Transform* t = &object.transform(); t; t = t->parent())
        if (CarriesMover(*t->gameObject())) return true;
    return false;
}

}  // namespace vantrel
