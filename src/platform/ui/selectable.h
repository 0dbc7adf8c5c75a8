// The base of the controls the player operates (buttons, sliders, toggles, input fields): whether it can
// be used, and the colour its target graphic shows for normal, highlighted (hovered), pressed and disabled.
//
// The colour goes to the target graphic's state tint (not its colour) and changes at once. A control is
// usable when its interactable flag is on and every canvas group above allows interaction.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui/not_copied.h"
#include "platform/ui/pointer_events.h"

namespace vt {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

enum class Transition { None, ColorTint };

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
};

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // The graphic that shows the state; when none is set, the graphic on this object (found on Awake).
    Ref<Graphic> targetGraphic;

    bool interactable() const { return mInteractable; }
    void SetInteractable(bool on);
    // Interactable, and allowed by every canvas group above.
    bool IsInteractable() const;

    SelectionState currentState() const;
    bool isPointerInside() const { return mState->inside; }
    bool isPointerDown() const { return mState->down; }
    bool isSelected() const { return mState->selected; }
    // Shows the current state on the target graphic again (canvas groups call it when they change).
    void RefreshState();

    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

private:
    struct State {
        bool inside = false;
        bool down = false;
        bool selected = false;
    };
    bool mInteractable = true;
    NotCopied<State> mState;
};

}  // namespace vt
