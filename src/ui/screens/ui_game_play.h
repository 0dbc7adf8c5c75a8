// The gameplay HUD: level number, arrows left, coins and the in-level buttons.
#pragma once

#include "ui/ui_screen.h"

namespace vt {
class GameObject;
class Text;
}  // namespace vt

namespace vantrel {

class UIGamePlay : public vt::Behaviour<UIGamePlay, UIScreen> {
public:
    vt::Ref<vt::GameObject> m_Panel;  // shown with the HUD
    vt::Ref<vt::Text> m_TxtLevelNumber;
    vt::Ref<vt::Text> m_TxtArrows;
    vt::Ref<vt::Text> m_TxtCoins;
    vt::Ref<vt::GameObject> m_Buttons;     // the in-level buttons, shown and hidden together
    vt::Ref<vt::GameObject> m_BtnRestart;  // rebuilds the level

    void SetNumOfArrows(int totalArrows);
    void SetLevelNumber(int levelNumber);
    void SetTotalCoins(int totalCoins);
    // One arrow was shot: the shown count drops by one.
    void OnArrowShoot() { SetNumOfArrows(mArrowsLeft - 1); }
    void ShowButtons(bool show);
    void SetVisibility(bool isVisible) override;

    void Start() override;

    int arrowsLeft() const { return mArrowsLeft; }
    int levelNumber() const { return mLevelNumber; }
    bool buttonsShown() const { return mButtonsShown; }

private:
    void OnRestart();
    int mLevelNumber = 0;
    int mArrowsLeft = 0;
    int mTotalCoins = 0;
    bool mButtonsShown = false;
};

}  // namespace vantrel
