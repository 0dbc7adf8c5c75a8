// One configured tween of a UI animation: ease, start and end values, delay and duration. All zeros is off.
#pragma once

#include "platform/math.h"
#include "platform/tween/ease.h"

namespace vantrel {

struct AnimVector {
    vt::Ease _TweenType = vt::Ease::Unset;  // Unset (0) switches this tween off
    vt::Vector3 _StartVector;               // applied at once when the tween starts
    vt::Vector3 _EndVector;
    float _Delay = 0.0f;  // seconds spent at the start value before moving
    float _Duration = 0.0f;

    bool IsOn() const { return _TweenType != vt::Ease::Unset; }
};

}  // namespace vantrel
