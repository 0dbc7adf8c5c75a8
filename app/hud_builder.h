// Builds the gameplay HUD under the game canvas.
#pragma once

#include <vector>

#include "platform/component.h"

namespace vt {
class RectTransform;
class Transform;
}  // namespace vt

namespace vantrel {

class UIGamePlay;
class UIPowerUp;

UIGamePlay* BuildHud(vt::Transform& canvas);
// The power-up panel with the hammer and long-trajectory buttons, over the HUD's bottom right.
UIPowerUp* BuildPowerUpPanel(vt::Transform& canvas);

// Shows or hides the pill under the HUD's time-left caption (the caption itself follows the game mode
// when the HUD is shown).
void ShowTimeLeftPill(UIGamePlay& hud, bool shown);

// Left-handed play: the HUD's corner groups change sides (the buttons at the top right go top left and
// the pills the other way; the boosters and the power-up panel swap bottom corners). Groups centred on
// the width stay where they are, and nothing inside a group is turned round, so text still reads.
class HudSides : public vt::Behaviour<HudSides> {
public:
    std::vector<vt::Ref<vt::RectTransform>> m_Groups;

    // Puts the groups on the mirrored sides, or back on their own; a no-op when they already are.
    void Show(bool mirrored);
    bool isMirrored() const { return mMirrored; }

private:
    bool mMirrored = false;
};

// Adds the sides keeper to the HUD, over the HUD's own groups and the power-up panel's buttons.
HudSides* AddHudSides(UIGamePlay& hud, UIPowerUp& powerUps);

}  // namespace vantrel
