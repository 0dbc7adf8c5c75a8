// The game's scenes by name: each assembler builds the objects and screens of one scene.
#pragma once

namespace vantrel {

// The scene a run starts in unless --scene names another: the policy gate, which hands over to the
// gameplay scene.
inline constexpr const char* kFirstScene = "Start";

// Registers every scene assembler with the engine's scene manager (safe to call more than once).
void RegisterScenes();

}  // namespace vantrel
