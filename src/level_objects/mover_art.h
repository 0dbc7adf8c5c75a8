// The art of the moving and redirecting objects: the arrow divert, its exit marks and a teleporter's spots.
#pragma once

namespace vantrel {

void RegisterMoverArt();

}  // namespace vantrel
