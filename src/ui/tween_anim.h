// Entry and exit motion of a UI element: moves and scales its object when the element is shown or hidden.
#pragma once

#include "platform/component.h"
#include "ui/anim_vector.h"

namespace vt {
class RectTransform;
}

namespace vantrel {

class TweenAnim : public vt::Behaviour<TweenAnim> {
public:
    bool _PlayOnStart = false;
    AnimVector m_EntryAnimMoveVector;
    AnimVector m_ExitAnimMoveVector;
    AnimVector m_EntryAnimScaleVector;
    AnimVector m_ExitAnimScaleVector;

    // The element appears: it jumps to the start anchored position and scale, then tweens to the ends.
    void PlayEnrtyAnim();
    // The element goes: the same with the exit vectors, except that the start is a local position.
    void PlayExitAnim();

    void Start() override;

private:
    vt::Ref<vt::RectTransform> mRectTransform;  // looked up on the first entry movement
};

}  // namespace vantrel
