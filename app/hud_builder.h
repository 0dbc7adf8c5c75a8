// Builds the gameplay HUD under the game canvas.
#pragma once

namespace vt {
class Transform;
}

namespace vantrel {

class UIGamePlay;

UIGamePlay* BuildHud(vt::Transform& canvas);

// Shows or hides the pill under the HUD's time-left caption (the caption itself follows the game mode
// when the HUD is shown).
void ShowTimeLeftPill(UIGamePlay& hud, bool shown);

}  // namespace vantrel
