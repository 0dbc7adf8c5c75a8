// An on/off switch: a click flips it; a graphic (a check mark) is shown while it is on. Toggles in the same
// ToggleGroup are exclusive: turning one on turns the others off.
#pragma once

#include <vector>

#include "platform/event.h"
#include "platform/ui/not_copied.h"
#include "platform/ui/selectable.h"

namespace vt {

class ToggleGroup;

class Toggle : public Behaviour<Toggle, Selectable>, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;  // enabled while on
    Ref<ToggleGroup> group;
    // Told the new state whenever it changes by a click or by SetIsOn.
    Event<bool> onValueChanged;

    bool isOn() const { return mIsOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool mIsOn = true;
};

// Keeps at most one of its enabled toggles on; with allowSwitchOff false, clicking the one that is on keeps
// it on.
class ToggleGroup final : public Behaviour<ToggleGroup> {
public:
    bool allowSwitchOff = false;

    // The enabled toggles of the group that are on.
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // Turns every other toggle off (toggle has just been turned on).
    void NotifyToggleOn(Toggle* toggle, bool notify);
    NotCopied<std::vector<Toggle*>> mToggles;
};

}  // namespace vt
