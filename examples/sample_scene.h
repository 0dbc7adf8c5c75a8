// The sample scene: a showcase of what the engine draws (every sprite of the starter set, tints, alpha,
// rotation and sorting, a line renderer, particles, text and a background) until the game's own scenes
// take its place.
#pragma once

namespace vantrel {

inline constexpr const char* kSampleScene = "Sample";

}  // namespace vantrel
