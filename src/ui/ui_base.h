// The base of every user-interface element: a visibility flag and an interaction state, each announced by
// an event when it changes, plus the list of elements below it.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/event.h"

namespace vt {
class RectTransform;
}

namespace vantrel {

enum class State : int32_t { NON_INTERACTIVE = 0, INTERACTIVE = 1, DISABLED = 2 };

using OnStateChange = vt::Event<>;
using OnVisibilityChange = vt::Event<>;

class UIBase : public vt::Behaviour<UIBase> {
public:
    UIBase() = default;
    // A copy (a spawned template) takes the settings only; state, child list and listeners start afresh.
    UIBase(const UIBase& o) : vt::Behaviour<UIBase>(o), _Visible(o._Visible), _State(o._State) {}

    // Settings: the initial visibility and state. _Visible stays current through SetVisibility; _State
    // mirrors mState and is polled every frame, so a direct write is picked up on the next frame.
    bool _Visible = true;
    State _State = State::NON_INTERACTIVE;

    // Every element on this object and its active descendants, gathered on the first frame.
    std::vector<vt::Ref<UIBase>> mChildUIItem;

    // Listeners read the new value from the element (pState(), _Visible).
    OnStateChange onStateChage;
    OnVisibilityChange onVisibilityChange;

    virtual State pState() const { return mState; }
    // Takes a new state and announces it; the current value changes nothing.
    virtual void pState(State value);

    // Applies the initial state, gathers the elements below and announces the initial visibility.
    void Start() override;

    // Appends an element to mChildUIItem; the element itself is skipped.
    virtual void AddUIItem(UIBase* uiItem);

    // Picks up a direct write of _State.
    void Update() override;

    // Announces a change of visibility; in every case replays the entry or exit animation of the
    // TweenAnim on this object.
    virtual void SetVisibility(bool isVisible);

    // The rect transform of this object, looked up once (nullptr when it has none).
    vt::RectTransform* pRectTransform() const;

protected:
    State mState = State::NON_INTERACTIVE;  // until the first frame applies _State

private:
    mutable vt::Ref<vt::RectTransform> mRectTransform;
};

}  // namespace vantrel
