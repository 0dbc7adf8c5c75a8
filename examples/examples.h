// The engine's example scenes, built with VANTREL_BUILD_EXAMPLES: each shows what the engine draws and
// how its controls behave, apart from the game.
#pragma once

namespace vantrel {

// Registers every example scene with the scene manager (safe to call more than once).
void RegisterExampleScenes();

}  // namespace vantrel
