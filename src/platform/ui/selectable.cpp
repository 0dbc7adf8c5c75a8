/*
 * Turns pointer and interactability state into one tint on the target graphic. Pointer handlers
 * set the inside and down flags, then call RefreshState, which picks a colour through
 * currentState. A press also takes the event system's selection, and being disabled or made
 * non-interactable gives it up.
 */
#include "platform/ui/selectable.h"

#include "platform/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_event_system.h"

namespace vt {

void Selectable::SetInteractable(bool on) {
    if (mInteractable == on) return;
    mInteractable = on;
    if (!on) {
        UIEventSystem* es = UIEventSystem::Current();
        if (es && es->selectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
    }
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return mInteractable && CanvasGroup::AllowsInteraction(gameObject());
}

SelectionState Selectable::currentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // Pressed needs both flags: dragging off a held control shows Normal, and coming back shows
    // Pressed again because down is still set.
    if (mState->down && mState->inside) return SelectionState::Pressed;
    if (mState->inside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::RefreshState() {
    if (transition != Transition::ColorTint || !gameObject()) return;
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    Graphic* g = targetGraphic.get();
    if (!g) return;
    // An inactive control keeps this colour, whatever its interactable setting.
    Color c = colors.normalColor;
    if (isActiveAndEnabled()) {
        switch (currentState()) {
            case SelectionState::Normal:
                c = colors.normalColor;
                break;
            case SelectionState::Highlighted:
                c = colors.highlightedColor;
                break;
            case SelectionState::Pressed:
                c = colors.pressedColor;
                break;
            case SelectionState::Disabled:
                c = colors.disabledColor;
                break;
        }
    }
    // Alpha is scaled too, and results are clamped: 0.6 with multiplier 2 gives 1, not 1.2.
    float k = colors.colorMultiplier;
    g->SetStateTint(
        {Mathf::Clamp01(c.r * k), Mathf::Clamp01(c.g * k), Mathf::Clamp01(c.b * k), Mathf::Clamp01(c.a * k)});
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    mState->inside = true;
    RefreshState();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    mState->inside = false;
    RefreshState();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    mState->down = true;
    if (UIEventSystem* es = UIEventSystem::Current()) es->SetSelectedGameObject(gameObject());
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // Cleared without asking IsInteractable, so a control switched off during a press does not
    // stay down.
    mState->down = false;
    RefreshState();
}

void Selectable::OnSelect() { mState->selected = true; }
void Selectable::OnDeselect() { mState->selected = false; }

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshState(); }

void Selectable::OnDisable() {
    // Reset before anything else, so a control enabled again does not start out hovered or
    // pressed.
    mState.value = State{};
    // When the object is being destroyed, its selection and tint are left alone.
    if (gameObject()->IsDestroyQueued()) return;
    UIEventSystem* es = UIEventSystem::Current();
    if (es && es->selectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
    RefreshState();
}

}  // namespace vt
