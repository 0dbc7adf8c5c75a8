// The countdown bar of a timed level: seconds left and a fill bar, hidden as soon as the level ends.
#pragma once

#include "art/palette.h"
#include "core/level_timer_screen.h"
#include "ui/ui_screen.h"

namespace vt {
class Image;
class Text;
}  // namespace vt

namespace vantrel {

class UIGameOver;
class UILevelCompleteV2;

class UILevelTimer : public vt::Behaviour<UILevelTimer, UIScreen>, public LevelTimerScreen {
public:
    vt::Ref<vt::Text> m_TxtTimeLeft;
    vt::Ref<vt::Image> m_FillImage;
    // In the last seconds the bar and the caption turn warm, so running out does not come as a surprise.
    int m_WarnSeconds = 5;
    vt::Color m_FillColor = palette::kGreen.base;
    vt::Color m_WarnColor = palette::kRed.base;
    vt::Color m_TextColor = palette::kInk;

    // Called every frame by the level timer; fillAmount runs from 1 (full time) to 0.
    void UpdateTimeLeft(int timeLeft, float fillAmount) override;
    void ShowTimer() override { SetVisibility(true); }
    void Hide() { SetVisibility(false); }

    void Start() override;
    void OnDestroy() override;

private:
    void OnEndScreenVisibility();
    vt::Ref<UILevelCompleteV2> mLevelComplete;
    vt::Ref<UIGameOver> mGameOver;
};

}  // namespace vantrel
