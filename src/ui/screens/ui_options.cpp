#include "ui/screens/ui_options.h"

#include "platform/audio/audio_listener.h"
#include "platform/game_object.h"
#include "platform/prefs.h"
#include "platform/ui/toggle.h"
#include "ui/ui_item.h"
#include "ui/ui_toggle_button.h"

namespace vantrel {
namespace {

// The engine toggle of a toggle button, looked up here: the dialog may be shown before the buttons have
// had their first frame.
vt::Toggle* ToggleOf(const UIToggleButton* button) {
    return button ? button->GetComponent<vt::Toggle>() : nullptr;
}

// Both toggles of a pair are set without telling their listeners: showing the dialog changes nothing.
void ShowChoice(const vt::Ref<UIToggleButton>& on, const vt::Ref<UIToggleButton>& off, bool choice) {
    if (vt::Toggle* t = ToggleOf(on.get())) t->SetIsOnWithoutNotify(choice);
    if (vt::Toggle* t = ToggleOf(off.get())) t->SetIsOnWithoutNotify(!choice);
}

bool IsOn(const vt::Ref<UIToggleButton>& button) {
    vt::Toggle* t = ToggleOf(button.get());
    return t && t->isOn();
}

}  // namespace

void UIOptions::SetVisibility(bool isVisible) {
    UIConfirmDB::SetVisibility(isVisible);
    if (!isVisible) return;
    ShowChoice(mBtnSoundOn, mBtnSoundOff, vt::Prefs::GetFloat("GameSound", 1.0f) == 1.0f);
    ShowChoice(mBtnTrajectoryOn, mBtnTrajectoryOff, vt::Prefs::GetInt(SHOW_TRAJECTORY, 1) == 1);
    ShowChoice(mBtnTutorialOn, mBtnTutorialOff, vt::Prefs::GetInt(TUTORIAL_COMPLETE, -1) == -1);
}

void UIOptions::OnToggleButtonClick(UIToggleButton* toggleButton, const vt::PointerEventData* eventData) {
    UIConfirmDB::OnToggleButtonClick(toggleButton, eventData);
    vt::Toggle* toggle = ToggleOf(toggleButton);
    const bool on = toggle && toggle->isOn();
    if (toggleButton == mBtnSoundOn.get())
        vt::AudioListener::SetVolume(on ? 1.0f : 0.0f);
    else if (toggleButton == mBtnSoundOff.get())
        vt::AudioListener::SetVolume(on ? 0.0f : 1.0f);
}

void UIOptions::OnClick(UIItem* item, const vt::PointerEventData* eventData) {
    if (item->gameObject()->name == "BtnYes") Save();
    UIConfirmDB::OnClick(item, eventData);
}

void UIOptions::Save() {
    vt::Prefs::SetFloat("GameSound", vt::AudioListener::volume());
    vt::Prefs::SetInt(SHOW_TRAJECTORY, IsOn(mBtnTrajectoryOn) ? 1 : 0);
    vt::Prefs::SetInt(TUTORIAL_COMPLETE, IsOn(mBtnTutorialOn) ? -1 : 0);
}

}  // namespace vantrel
