// Art for the HUD power-ups painted by code: "Hammer" (the hammer in the level, its head up, its pivot at
// the grip), and the catalogue icons "IconHammer" and "IconLongTrajectory".
#pragma once

namespace vantrel {

// Adds the power-up sprites to the sprite set (once).
void RegisterPowerUpArt();

}  // namespace vantrel
