// A slider: a value between minValue and maxValue that the player sets by pressing on or dragging the
// track; it shows the value by stretching a fill rect and placing a handle.
//
// The track is the handle's parent rect (the handle slide area), else the fill's parent rect (the fill
// area), else the slider's own rect. Pressing on the handle keeps the grip where it was taken; pressing
// elsewhere on the track jumps the value there. The slider follows the pointer from its first movement.
#pragma once

#include "platform/event.h"
#include "platform/ui/not_copied.h"
#include "platform/ui/selectable.h"

namespace vt {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Behaviour<Slider, Selectable>,
               public IInitializePotentialDragHandler,
               public IDragHandler {
public:
    Ref<RectTransform> fillRect;    // stretched from the start of its parent to the value
    Ref<RectTransform> handleRect;  // placed at the value along its parent
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    // Told the new value whenever it changes by the player or by SetValue.
    Event<float> onValueChanged;

    float value() const { return mValue; }
    void SetValue(float v);
    // Sets the value and its display without telling the listeners.
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    // Places the fill and the handle for the current value.
    void UpdateVisuals();

    void OnPointerDown(const PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    bool horizontal() const;
    bool reversed() const;
    RectTransform* Track() const;
    void FollowPointer(Vector2 screenPoint);

    float mValue = 0.0f;
    NotCopied<Vector2> mGripOffset;  // where the handle was taken, relative to its centre
};

}  // namespace vt
