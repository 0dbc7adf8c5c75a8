// The base of every user-interface element: a visibility flag and an interaction state, each announced by
// an event when it changes.
#pragma once

#include "platform/component.h"
#include "platform/event.h"

namespace vantrel {

enum class State { NON_INTERACTIVE = 0, INTERACTIVE = 1, DISABLED = 2 };

class UIBase : public vt::Behaviour<UIBase> {
public:
    bool _Visible = true;
    State _State = State::NON_INTERACTIVE;

    vt::Event<> onStateChage;
    vt::Event<> onVisibilityChange;

    virtual State pState() const { return mState; }
    virtual void pState(State value) {
        if (value == mState) return;
        mState = value;
        _State = value;
        onStateChage.Invoke();
    }

    virtual void SetVisibility(bool isVisible) {
        if (isVisible == _Visible) return;
        _Visible = isVisible;
        onVisibilityChange.Invoke();
    }

protected:
    State mState = State::NON_INTERACTIVE;
};

}  // namespace vantrel
