// Pinch zoom on a level's root: the two-finger gesture and its first-time hint.
#pragma once

#include "platform/component.h"

namespace vantrel {

class FingerPinchGesture : public vt::Behaviour<FingerPinchGesture> {
public:
    // Called when the level is ready: shows the pinch hint when it is due.
    void CheckGamePlayUI() {}
};

}  // namespace vantrel
