// The gameplay scene: camera, backdrop, trajectory dots, managers, sound sources and screens, wired.
#pragma once

namespace vt {
class Scene;
}

namespace vantrel {

inline constexpr const char* kGamePlayScene = "GamePlay";

// Builds the scene from the loaded content (LoadGameContent must have succeeded).
void BuildGamePlay(vt::Scene& scene);

}  // namespace vantrel
