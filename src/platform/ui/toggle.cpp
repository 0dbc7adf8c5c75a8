/*
 * Flips a stored on/off state, shows it by enabling a graphic, and keeps grouped toggles
 * exclusive. Clicks and setters meet in Toggle::Set, which calls the group, and the group calls
 * Set(false) on the others; only turning on notifies the group, so this does not loop. A toggle is
 * in its group's list from OnEnable to OnDisable.
 */
#include "platform/ui/toggle.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/ui/graphic.h"

namespace vt {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (mIsOn == on) return;
    // Stored before anyone is told, so listeners of the toggles being turned off already see this
    // one as on.
    mIsOn = on;
    ShowGraphic();
    ToggleGroup* g = group.get();
    if (on && g && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(mIsOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    ToggleGroup* g = group.get();
    if (mIsOn && g && !g->allowSwitchOff) return;  // the group keeps one on
    SetIsOn(!mIsOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
    if (ToggleGroup* g = group.get()) {
        g->Register(this);
        // When several toggles start on, each one enabled turns off those before it, so the last
        // stays on.
        if (mIsOn) g->NotifyToggleOn(this, true);
    }
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group.get()) g->Unregister(this);
    Selectable::OnDisable();
}

// ---- group ----

void ToggleGroup::Register(Toggle* toggle) {
    if (std::find(mToggles->begin(), mToggles->end(), toggle) == mToggles->end()) mToggles->push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) { std::erase(mToggles.value, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // A copy: listeners told of the change may enable or disable toggles of the group.
    std::vector<Toggle*> others = mToggles.value;
    for (Toggle* t : others)
        if (t != toggle && t->isOn()) t->Set(false, notify);
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : mToggles.value)
        if (t->isOn()) on.push_back(t);
    return on;
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(mToggles->begin(), mToggles->end(), [](const Toggle* t) { return t->isOn(); });
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    std::vector<Toggle*> all = mToggles.value;
    // allowSwitchOff is only checked on clicks, so this can leave the group with none on.
    for (Toggle* t : all) t->Set(false, notify);
}

}  // namespace vt
