// Builds the gameplay HUD under the game canvas.
#pragma once

namespace vt {
class Transform;
}

namespace vantrel {

class UIGamePlay;
class UIPowerUp;

UIGamePlay* BuildHud(vt::Transform& canvas);
// The power-up panel with the hammer and long-trajectory buttons, over the HUD's bottom right.
UIPowerUp* BuildPowerUpPanel(vt::Transform& canvas);

// Shows or hides the pill under the HUD's time-left caption (the caption itself follows the game mode
// when the HUD is shown).
void ShowTimeLeftPill(UIGamePlay& hud, bool shown);

}  // namespace vantrel
