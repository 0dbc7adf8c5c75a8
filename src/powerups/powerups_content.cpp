#include "powerups/powerups_content.h"

#include "platform/content/content.h"
#include "powerups/hammer_power_up.h"
#include "powerups/powerups_art.h"

namespace vantrel {

void RegisterPowerUpComponents() {
    RegisterPowerUpArt();
    vt::ComponentRegistry::Register<HammerPowerUp>("HammerPowerUp");
}

}  // namespace vantrel
