// A one-off tween on the first frame: moves its object's local position to m_EndScale over one second.
// Despite its name it moves the object rather than scaling it.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/tween/ease.h"

namespace vantrel {

class ScaleTween : public vt::Behaviour<ScaleTween> {
public:
    vt::Ease m_TweenType = vt::Ease::Unset;
    vt::Vector3 m_EndScale;

    void PlayEnrtyAnim() {}
    void PlayExitAnim() {}

    void Start() override;
};

}  // namespace vantrel
