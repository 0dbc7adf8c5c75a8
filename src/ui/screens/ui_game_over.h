// The game-over screen: why the level was lost, with a restart button (and, from the second failure in a
// row, the skip offer).
#pragma once

#include "ui/ui_screen.h"

namespace vt {
class GameObject;
class Text;
}  // namespace vt

namespace vantrel {

class UIGameOver : public vt::Behaviour<UIGameOver, UIScreen> {
public:
    vt::Ref<vt::GameObject> m_Panel;
    vt::Ref<vt::Text> m_TxtLevelFailReason;
    vt::Ref<vt::GameObject> m_BtnRestart;

    bool mShowSkipLevel = false;
    void ShowSkipLevel(bool show) { mShowSkipLevel = show; }
    void SetVisibility(bool isVisible) override;
    void Start() override;

    // The caption for the recorded failure reason.
    static const char* ReasonText(int reason);

private:
    void OnRestart();
};

}  // namespace vantrel
