/*
 * Turns two-finger touches into camera size changes and runs the pinch hint. CheckGamePlayUI hides
 * the HUD and notes that in mHidHud; the HUD returns when a pinch dismisses the hint, or through
 * ReleaseGamePlayUI when no hint is active.
 */
#include "camera/finger_pinch_gesture.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/time.h"

namespace vantrel {

void FingerPinchGesture::CheckGamePlayUI() {
    if (!tutorialObject) return;
    ++sDisplayTime;
    mHidHud = true;
    OnShowGamePlayUI.Invoke(false);
}

void FingerPinchGesture::CheckPinchGestureDisabling() {
    // The hint's own active state is the guard, so fingers that keep closing raise these events
    // only once.
    if (!tutorialObject || !tutorialObject->activeSelf()) return;
    tutorialObject->SetActive(false);
    OnEnableBowArrowController.Invoke(true);
    mHidHud = false;
    OnShowGamePlayUI.Invoke(true);
}

void FingerPinchGesture::ReleaseGamePlayUI() {
    if (!mHidHud || (tutorialObject && tutorialObject->activeSelf())) return;
    mHidHud = false;
    OnShowGamePlayUI.Invoke(true);
}

void FingerPinchGesture::OnEnable() {
    // CheckGamePlayUI raises the count, so if it runs first the hint appears at counts 1 and 2 but
    // not at 3.
    if (tutorialObject && sDisplayTime < kHintShows) {
        tutorialObject->SetActive(true);
        OnEnableBowArrowController.Invoke(false);
    } else {
        // The hint is not due: a HUD hidden for it would otherwise never come back.
        ReleaseGamePlayUI();
    }
}

void FingerPinchGesture::Update() {
    if (vt::Input::touchCount() != 2) return;
    const vt::Touch a = vt::Input::GetTouch(0);
    const vt::Touch b = vt::Input::GetTouch(1);
    if (a.phase == vt::TouchPhase::Began || b.phase == vt::TouchPhase::Began) OnPinchStarted.Invoke();
    vt::Camera* camera = vt::Camera::main();
    if (camera && a.phase == vt::TouchPhase::Moved && b.phase == vt::TouchPhase::Moved) {
        const float distance = (a.position - b.position).Magnitude();
        if (distance >= pinchThreshold && distance != previousDistance) {
            // The length of the summed movements: fingers moving apart symmetrically cancel out.
            const float step =
                (a.deltaPosition + b.deltaPosition).Magnitude() * vt::Time::deltaTime() * fovChangeSpeed;
            if (distance > previousDistance) {
                camera->orthographicSize -= step;
            } else {
                // A larger orthographic size shows more of the level, so closing fingers zoom out;
                // only this direction dismisses the hint.
                camera->orthographicSize += step;
                CheckPinchGestureDisabling();
            }
            // Both limits are 0 until SetZoomRange is called, and std::clamp needs minSize to be
            // no greater than maxSize.
            camera->orthographicSize = std::clamp(camera->orthographicSize, minSize, maxSize);
            previousDistance = distance;
        }
    }
    // Forgetting the distance keeps the next pinch from being compared with this one.
    if (a.phase == vt::TouchPhase::Ended || b.phase == vt::TouchPhase::Ended) previousDistance = 0.0f;
}

}  // namespace vantrel
