// Art for targets painted by code: each coloured dot as two halves that fly apart when it bursts.
#pragma once

namespace vantrel {

// Adds "TargetHalf_<Colour>_L" and "..._R" for Red, Blue, Green and Yellow to the sprite set (once).
void RegisterTargetArt();

}  // namespace vantrel
