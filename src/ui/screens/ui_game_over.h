// The game-over screen: why the level was lost, restart, quit to the main menu and, from the second
// failure in a row, the offer to skip the level for a rewarded video.
#pragma once

#include "platform/event.h"
#include "platform/routine.h"
#include "ui/ui_screen.h"

namespace vt {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace vt

namespace vantrel {

class LevelManager;
class UINotice;

class UIGameOver : public vt::Behaviour<UIGameOver, UIScreen> {
public:
    vt::Ref<UIItem> m_BtnSkipLevel;
    vt::Ref<UIItem> m_BtnWatchVideo;  // a second button with the skip action
    vt::Ref<vt::Image> m_LevelFailCauseImage;
    vt::Ref<LevelManager> m_LevelManager;
    vt::Ref<vt::Text> m_TxtLevelFailReason;
    // Says so when the skip is asked for and no video is ready (may be absent).
    vt::Ref<UINotice> m_NoVideoNotice;
    // The card, sized to end under the buttons it shows: taller while the skip row is offered (optional).
    vt::Ref<vt::RectTransform> m_Card;
    float m_CardHeightWithoutSkip = 0;
    float m_CardHeightWithSkip = 0;

    // Fired each time the screen is shown.
    vt::Event<> OnVisible;

    void Start() override;
    void SetVisibility(bool isVisible) override;
    void OnUIScreenVisibilityChange() override;
    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override;
    // The back key goes to the main menu, as "Menu" does.
    bool OnBackKey() override;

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
