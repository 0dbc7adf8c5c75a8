#include "ui/tween_anim.h"

#include "platform/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"

namespace vantrel {
namespace {

// Tweens from where the object is now: the caller has just put it at the start value, so it waits there
// through the delay.
void MoveTo(vt::GameObject* go, const AnimVector& v) {
    vt::Tween::MoveLocal(go, v._EndVector, v._Duration).SetDelay(v._Delay).SetEase(v._TweenType);
}

void ScaleTo(vt::GameObject* go, const AnimVector& v) {
    if (!v.IsOn()) return;
    go->transform().SetLocalScale(v._StartVector);
    vt::Tween::ScaleLocal(go, v._EndVector, v._Duration).SetDelay(v._Delay).SetEase(v._TweenType);
}

}  // namespace

void TweenAnim::PlayEnrtyAnim() {
    vt::GameObject* go = gameObject();
    if (m_EntryAnimMoveVector.IsOn()) {
        if (!mRectTransform) mRectTransform = vt::RectTransform::Of(go);
        const vt::Vector3& start = m_EntryAnimMoveVector._StartVector;
        if (mRectTransform) {
            mRectTransform->SetAnchoredPosition({start.x, start.y});
        } else {
            // Not a canvas object: the anchored position is the local x and y.
            vt::Vector3 p = go->transform().localPosition();
            go->transform().SetLocalPosition({start.x, start.y, p.z});
        }
        MoveTo(go, m_EntryAnimMoveVector);
    }
    ScaleTo(go, m_EntryAnimScaleVector);
}

void TweenAnim::PlayExitAnim() {
    vt::GameObject* go = gameObject();
    if (m_ExitAnimMoveVector.IsOn()) {
        go->transform().SetLocalPosition(m_ExitAnimMoveVector._StartVector);
        MoveTo(go, m_ExitAnimMoveVector);
    }
    ScaleTo(go, m_ExitAnimScaleVector);
}

void TweenAnim::Start() {
    if (_PlayOnStart) PlayEnrtyAnim();
}

}  // namespace vantrel
