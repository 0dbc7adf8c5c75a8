// The pick-ups' sprites, drawn in code: a glass bubble with a sign a player reads at a glance, the
// hammer, and the breakable block whole and broken.
#pragma once

namespace vantrel {

void RegisterPickupArt();

}  // namespace vantrel
