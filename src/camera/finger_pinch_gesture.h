// Pinch zoom on a level's root: the two-finger gesture and its first-time hint.
#pragma once

#include "platform/component.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/object.h"

namespace vantrel {

class FingerPinchGesture : public vt::Behaviour<FingerPinchGesture> {
public:
    float pinchThreshold = 5.0f;             // screen pixels between the touches below which nothing happens
    float fovChangeSpeed = 10.0f;            // size change per pixel of movement per second
    vt::Ref<vt::GameObject> tutorialObject;  // the pinch hint, optional
    float previousDistance = 0.0f;           // touch distance at the last step; 0 at the start of each pinch
    float minSize = 0.0f;
    float maxSize = 0.0f;

    // How many times a level whose gesture has a hint has been made ready since the game started.
    static inline int sDisplayTime = 0;
    // The hint is shown while fewer levels than this have announced it.
    static constexpr int kHintShows = 3;

    // The gesture cannot reach the bow or the HUD; the game's wiring connects these.
    static inline vt::Event<bool> OnEnableBowArrowController;
    static inline vt::Event<bool> OnShowGamePlayUI;
    // A second finger came down: the touch is a pinch now, whatever the first finger was doing.
    static inline vt::Event<> OnPinchStarted;

    template <class F>
    void Fields(F& f) {
        f.Field("pinchThreshold", pinchThreshold);
        f.Field("fovChangeSpeed", fovChangeSpeed);
        f.Object("tutorialObject", tutorialObject);
    }

    void SetZoomRange(float min, float max) {
        minSize = min;
        maxSize = max;
    }
    // Called when the level is ready: counts the hint and hides the HUD while it is due.
    void CheckGamePlayUI();
    // Dismisses a shown hint: aiming and the HUD come back.
    void CheckPinchGestureDisabling();
    // Brings back a HUD that CheckGamePlayUI hid when no hint is going to be shown after all.
    void ReleaseGamePlayUI();

    void OnEnable() override;
    void Update() override;

private:
    bool mHidHud = false;
};

}  // namespace vantrel
