// The game-over screen: why the level was lost, restart, quit to the main menu and, from the second
// failure in a row, the offer to skip the level for a rewarded video.
#pragma once

#include "platform/event.h"
#include "platform/routine.h"
#include "ui/ui_screen.h"

namespace vt {
class GameObject;
class Image;
class Text;
}  // namespace vt

namespace vantrel {

class LevelManager;

class UIGameOver : public vt::Behaviour<UIGameOver, UIScreen> {
public:
    vt::Ref<UIItem> m_BtnSkipLevel;
    vt::Ref<UIItem> m_BtnWatchVideo;  // a second button with the skip action
    vt::Ref<vt::Image> m_LevelFailCauseImage;
    vt::Ref<LevelManager> m_LevelManager;
    vt::Ref<vt::Text> m_TxtLevelFailReason;

    // Fired each time the screen is shown.
    vt::Event<> OnVisible;

    void Start() override;
    void SetVisibility(bool isVisible) override;
    void OnUIScreenVisibilityChange() override;
    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override;

    // Shows or hides the skip offer; the level manager can withhold it (the last two levels).
    void ShowSkipLevel(bool show);
    void ForceShowSkipLevel();

    // The caption for a failure reason, or nullptr when the reason has none.
    static const char* ReasonText(int reason);

private:
    void SetSkipButtonsActive(bool active);
    vt::Routine WaitThenLoadNextLevel();
};

}  // namespace vantrel
