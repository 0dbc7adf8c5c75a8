// Fading and locking a subtree of user-interface objects as one.
#pragma once

#include "platform/component.h"

namespace vt {

// Fades and locks a subtree: alpha multiplies every colour drawn below it, interactable off makes the
// controls below refuse input (and show their disabled colour), blocksRaycasts off lets the pointer through
// everything below. ignoreParentGroups starts afresh instead of combining with groups further up.
class CanvasGroup final : public Behaviour<CanvasGroup> {
public:
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    bool interactable() const { return mInteractable; }
    // The controls below update their colour at once.
    void SetInteractable(bool on);

    // Whether controls under this object may be used, given every enabled group on the way up.
    static bool AllowsInteraction(const GameObject* object);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshControls();
    bool mInteractable = true;
};

}  // namespace vt
