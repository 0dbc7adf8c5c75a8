// The main menu and the level selection screen of the gameplay scene.
#pragma once

namespace vt {
class BackgroundRenderer;
class Transform;
}  // namespace vt

namespace vantrel {

class UIConfirmDB;
class UIManager;

// Builds both screens under the canvas, one level entry per level of the table, and registers them with
// the screen holder.
void BuildMenus(vt::Transform& canvas, UIManager& ui, int levelCount);

// Hands the main menu what the rest of the scene builds: the settings and skin store from the screen
// holder, the question dialog, and the scene's background with the menu's own backdrop for it.
void ConnectMainMenu(UIManager& ui, vt::BackgroundRenderer* background, UIConfirmDB* dialog);

}  // namespace vantrel
