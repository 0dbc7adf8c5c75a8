#include "ui/ui_base.h"

#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"
#include "ui/tween_anim.h"

namespace vantrel {

void UIBase::pState(State value) {
    // The setting follows even when the state does not change: set before the element's first frame,
    // the state must not be overwritten there by the setting it started with.
    _State = value;
    if (value == mState) return;
    mState = value;
    onStateChage.Invoke();
}

void UIBase::Start() {
    pState(_State);
    for (UIBase* element : GetComponentsInChildren<UIBase>()) AddUIItem(element);
    SetVisibility(_Visible);
    // Every listener applies the initial visibility, though it did not change.
    onVisibilityChange.Invoke();
}

void UIBase::AddUIItem(UIBase* uiItem) {
    if (uiItem == this) return;
    mChildUIItem.emplace_back(uiItem);
}

void UIBase::Update() { pState(_State); }

void UIBase::SetVisibility(bool isVisible) {
    if (isVisible != _Visible) {
        _Visible = isVisible;
        onVisibilityChange.Invoke();
    }
    if (TweenAnim* anim = GetComponent<TweenAnim>()) {
        if (isVisible)
            anim->PlayEnrtyAnim();
        else
            anim->PlayExitAnim();
    }
}

vt::RectTransform* UIBase::pRectTransform() const {
    if (!mRectTransform) mRectTransform = vt::RectTransform::Of(gameObject());
    return mRectTransform.get();
}

}  // namespace vantrel
