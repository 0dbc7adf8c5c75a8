// The screens' own art, painted by code into the sprite set once: the HUD glyphs (settings gear,
// restart, the two boosters), round buttons, slider parts and settings glyphs, the present, video badge
// and glow of the end screens.
#pragma once

namespace vantrel {

void RegisterUiArt();

}  // namespace vantrel
