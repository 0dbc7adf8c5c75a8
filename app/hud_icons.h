// The HUD's white glyphs (settings gear, home, restart, the two boosters), painted by code into the sprite
// set once, to sit on the coloured button sprites.
#pragma once

namespace vantrel {

void RegisterHudIcons();

}  // namespace vantrel
