// The settings screen of the gameplay scene: music and effect volume sliders, the left-handed switch, the
// skins button and the back and home buttons on one card, laid out for the 1280 x 720 canvas.
#pragma once

namespace vt {
class Transform;
}

namespace vantrel {

class LevelManager;
class UIManager;
class UIOptionsV2;

// Builds the screen hidden under the canvas, registers it with the screen holder and hands it to the HUD
// when the HUD is already built.
UIOptionsV2* BuildOptionsScreen(vt::Transform& canvas, UIManager& ui, LevelManager* levels);

}  // namespace vantrel
