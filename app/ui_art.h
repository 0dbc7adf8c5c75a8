// The screens' own art, painted by code: the cards and pill buttons every screen uses, the stars, coin
// and heart, the sky behind the level, the HUD glyphs (settings gear, restart, the two boosters), round
// buttons, slider parts and settings glyphs, the present, video badge and glow of the end screens.
#pragma once

namespace vantrel {

// Adds the sprites to the sprite set (once); each is painted when it is first drawn.
void RegisterUiArt();

}  // namespace vantrel
