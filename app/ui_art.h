// The screens' own art, painted by code: the cards and pill buttons every screen uses, the stars, coin
// and heart, the sky behind the level, the HUD glyphs (settings gear, restart, the two boosters), round
// buttons, slider parts and settings glyphs, the present, video badge and glow of the end screens.
#pragma once

#include "platform/math.h"

namespace vantrel {

// The level timer's bar ("TimerBar"), painted at the size it shows so its rounded ends keep their shape.
inline constexpr vt::Vector2 kTimerBarSize{196, 18};

// Adds the sprites to the sprite set (once); each is painted when it is first drawn.
void RegisterUiArt();

}  // namespace vantrel
