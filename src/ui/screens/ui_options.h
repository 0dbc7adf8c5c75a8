// The older settings dialog: sound, trajectory preview and tutorial, each an on/off pair of toggles, saved
// by its yes button. The sound pair is heard at once; the other two take effect when saved.
#pragma once

#include "ui/screens/ui_confirm_db.h"

namespace vantrel {

class UIToggleButton;

class UIOptions : public vt::Behaviour<UIOptions, UIConfirmDB> {
public:
    static constexpr const char* SHOW_TRAJECTORY = "ShowTrajectory";
    static constexpr const char* TUTORIAL_COMPLETE = "TutorialComplete";

    vt::Ref<UIToggleButton> mBtnSoundOn;
    vt::Ref<UIToggleButton> mBtnSoundOff;
    vt::Ref<UIToggleButton> mBtnTrajectoryOn;
    vt::Ref<UIToggleButton> mBtnTrajectoryOff;
    vt::Ref<UIToggleButton> mBtnTutorialOn;
    vt::Ref<UIToggleButton> mBtnTutorialOff;

    // Showing sets every pair from the stored choices.
    void SetVisibility(bool isVisible) override;
    // A sound toggle sets the listener's volume from its new state.
    void OnToggleButtonClick(UIToggleButton* toggleButton, const vt::PointerEventData* eventData) override;
    // "BtnYes" saves the three choices; then every name is handled as the confirmation dialog does.
    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override;

private:
    void Save();
};

}  // namespace vantrel
