// Art for the level's objects painted by code: the coloured targets ("Target_<Colour>"), each also as
// two halves that fly apart when it bursts ("TargetHalf_<Colour>_L" and "..._R"), and the "Block".
// Every colour has its own dark mark in the centre (red a triangle, blue a square, green a cross, yellow
// a star), so targets differ in shape as well as colour.
#pragma once

namespace vantrel {

// Adds the targets in Red, Blue, Green and Yellow, their halves and the block to the sprite set (once).
void RegisterLevelObjectArt();

}  // namespace vantrel
