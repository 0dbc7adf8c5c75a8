// `--show WHAT`: opens one screen of the gameplay scene over the first level once it is ready, so its
// layout can be looked at in the window or caught with --screenshot, without playing up to it.
#pragma once

#include <string>
#include <vector>

namespace vt {
class Scene;
}

namespace vantrel {

// What --show accepts: a screen by name, a game-over reason, or a HUD button to press.
std::vector<std::string> ScreenPreviewNames();
bool IsScreenPreviewName(const std::string& what);

// Adds to the scene the component that opens `what` a moment after the level is ready.
void AddScreenPreview(vt::Scene& scene, const std::string& what);

}  // namespace vantrel
