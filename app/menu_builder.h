// The main menu and the level selection screen of the gameplay scene.
#pragma once

namespace vt {
class Transform;
}

namespace vantrel {

class UIManager;

// Builds both screens under the canvas, one level entry per level of the table, and registers them with
// the screen holder.
void BuildMenus(vt::Transform& canvas, UIManager& ui, int levelCount);

}  // namespace vantrel
