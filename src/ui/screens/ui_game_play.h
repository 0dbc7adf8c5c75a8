// The gameplay HUD: level number, arrows left, coins and the in-level buttons.
#pragma once

#include "ui/ui_base.h"

namespace vantrel {

class UIGamePlay : public vt::Behaviour<UIGamePlay, UIBase> {
public:
    int mLevelNumber = 0;
    int mArrowsLeft = 0;
    int mTotalCoins = 0;
    bool mButtonsShown = false;

    void SetNumOfArrows(int totalArrows) { mArrowsLeft = totalArrows; }
    void SetLevelNumber(int levelNumber) { mLevelNumber = levelNumber; }
    void SetTotalCoins(int totalCoins) { mTotalCoins = totalCoins; }
    // One arrow was shot: the shown count drops by one.
    void OnArrowShoot() { --mArrowsLeft; }
    void ShowButtons(bool show);
};

}  // namespace vantrel
