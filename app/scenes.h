// The game's scenes by name: each assembler builds the objects and screens of one scene.
#pragma once

namespace vantrel {

inline constexpr const char* kFirstScene = "Empty";

// Registers every scene assembler with the engine's scene manager (safe to call more than once).
void RegisterScenes();

}  // namespace vantrel
