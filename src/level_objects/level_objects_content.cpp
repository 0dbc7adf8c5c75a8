/*
 * Makes the level-object components known to the component registry by name. One call runs three
 * art registration functions, then registers each class listed here under a string equal to its
 * class name. The full headers are needed because each class is passed as a template argument.
 */
#include "level_objects/level_objects_content.h"

#include "level_objects/bird_flap.h"
#include "level_objects/burst_particles.h"
#include "level_objects/floater.h"
#include "level_objects/move_animation.h"
#include "level_objects/mover_art.h"
#include "level_objects/non_shooting_item.h"
#include "level_objects/object_follow_path.h"
#include "level_objects/rotate_ping_pong.h"
#include "level_objects/rule_art.h"
#include "level_objects/rule_dialog.h"
#include "level_objects/screen_crossing_targets.h"
#include "level_objects/sequence_manager.h"
#include "level_objects/sequence_target.h"
#include "level_objects/simple_move.h"
#include "level_objects/target.h"
#include "level_objects/target_art.h"
#include "level_objects/target_rotation.h"
#include "level_objects/teleport_object.h"
#include "platform/content/content.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/animator.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"

namespace vantrel {

// Each type's settings are its field list, next to its members.
void RegisterLevelObjectComponents() {
    RegisterLevelObjectArt();
    RegisterMoverArt();
    RegisterRuleArt();
    // The compiler does not check the string against the type, so renaming a class leaves its
    // registered name as it was; content that uses the name depends on the string.
    vt::ComponentRegistry::Register<TargetRotation>("TargetRotation");
    vt::ComponentRegistry::Register<ObjectFollowPath>("ObjectFollowPath");
    vt::ComponentRegistry::Register<TeleportObject>("TeleportObject");
    vt::ComponentRegistry::Register<MoveAnimation>("MoveAnimation");
    vt::ComponentRegistry::Register<SimpleMove>("SimpleMove");
    // Its field list holds the turn speed, amplitude and frequency. The centre of the bob is not a
    // setting: Start takes it from the object's position.
    vt::ComponentRegistry::Register<Floater>("Floater");
    vt::ComponentRegistry::Register<RotatePingPong>("RotatePingPong");
    vt::ComponentRegistry::Register<Target>("Target");
    vt::ComponentRegistry::Register<DamageTarget>("DamageTarget");
    vt::ComponentRegistry::Register<PropsTarget>("PropsTarget");
    // Only the particle system is a setting; colour and position arrive with each SetParticles
    // call.
    vt::ComponentRegistry::Register<BurstParticles>("BurstParticles");
    vt::ComponentRegistry::Register<SequenceManager>("SequenceManager");
    vt::ComponentRegistry::Register<SequenceTarget>("SequenceTarget");
    vt::ComponentRegistry::Register<RuleDialogText>("RuleDialogText");
    vt::ComponentRegistry::Register<ScreenCrossingTargets>("ScreenCrossingTargets");
    vt::ComponentRegistry::Register<NonShootingItem>("NonShootingItem");
    // The elapsed time and last x stay out of its field list, being state that Update builds up.
    vt::ComponentRegistry::Register<BirdFlap>("BirdFlap");
}

}  // namespace vantrel
