/*
 * Adds the power-up sprites and six component types to their registries, the components each under
 * a text name.
 */
#include "powerups/powerups_content.h"

#include "level_objects/object_follow_path.h"
#include "level_objects/target.h"
#include "level_objects/target_rotation.h"
#include "platform/content/content.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "powerups/freeze_power_up.h"
#include "powerups/hammer_power_up.h"
#include "powerups/moving_hammer_powerup.h"
#include "powerups/pickup_art.h"
#include "powerups/power_up_tutorial.h"
#include "powerups/powerups_art.h"
#include "powerups/random_destroy_powerup.h"
#include "powerups/shrink_power_up.h"

namespace vantrel {

// Each type's settings are its field list, next to its members.
void RegisterPowerUpComponents() {
    RegisterPowerUpArt();
    RegisterPickupArt();
    // The string, not the C++ type, is the name that content uses for the component. If a class is
    // renamed, its string has to stay as it is, or content written with the old name no longer
    // finds it. A new component in this folder needs its own line here before content can name it.
    vt::ComponentRegistry::Register<HammerPowerUp>("HammerPowerUp");
    vt::ComponentRegistry::Register<FreezePowerUp>("FreezePowerUp");
    vt::ComponentRegistry::Register<ShrinkPowerUp>("ShrinkPowerUp");
    vt::ComponentRegistry::Register<RandomDestroyPowerup>("RandomDestroyPowerup");
    vt::ComponentRegistry::Register<MovingHammerPowerup>("MovingHammerPowerup");
    vt::ComponentRegistry::Register<PowerUpTutorial>("PowerUpTutorial");
}

}  // namespace vantrel
