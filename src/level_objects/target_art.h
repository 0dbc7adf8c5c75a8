// Art for the level's objects painted by code: the coloured targets ("Target_<Colour>"), each also as
// two halves that fly apart when it bursts ("TargetHalf_<Colour>_L" and "..._R"), and the "Block".
#pragma once

namespace vantrel {

// Adds the targets in Red, Blue, Green and Yellow, their halves and the block to the sprite set (once).
void RegisterLevelObjectArt();

}  // namespace vantrel
