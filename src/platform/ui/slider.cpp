/*
 * Turns presses and drags on a track into a value within the range, and turns that value back into
 * anchors for the fill and the handle. A pointer position goes through FollowPointer to a fraction
 * of the track, then through SetNormalizedValue and SetValue to Set, which clamps, stores, shows
 * and announces it. OnPointerDown leaves behind the grip that OnDrag subtracts.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"

namespace vt {

bool Slider::horizontal() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}
bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::ClampValue(float v) const {
    // The bounds are put in order first, so a range given backwards, such as 10 to 0, still clamps
    // to 0..10.
    v = Mathf::Clamp(v, std::fmin(minValue, maxValue), std::fmax(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    v = ClampValue(v);
    // Compared after clamping: at a maximum of 1, SetValue(5) stores 1 again and tells nobody. The
    // visuals are placed even so, since the range or direction may have changed.
    bool changed = v != mValue;
    mValue = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(v);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue, maxValue)) return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, mValue);
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue, maxValue, t)); }

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    // With RightToLeft and a normalized value of 0.25, this is 0.75: the fill spans 0.75..1 and
    // the handle sits at 0.75.
    float at = reversed() ? 1.0f - n : n;
    auto along = [this](Vector2& v, float value) { (horizontal() ? v.x : v.y) = value; };
    if (RectTransform* fill = fillRect.get()) {
        Vector2 min{0.0f, 0.0f}, max{1.0f, 1.0f};
        along(reversed() ? min : max, at);
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 min{0.0f, 0.0f}, max{1.0f, 1.0f};
        along(min, at);
        along(max, at);
        handle->SetAnchors(min, max);
    }
}

RectTransform* Slider::Track() const {
    if (RectTransform* handle = handleRect.get())
        if (RectTransform* area = RectTransform::Of(handle->gameObject()->parentObject())) return area;
    if (RectTransform* fill = fillRect.get())
        if (RectTransform* area = RectTransform::Of(fill->gameObject()->parentObject())) return area;
    return RectTransform::Of(gameObject());
}

void Slider::FollowPointer(Vector2 screenPoint) {
    RectTransform* track = Track();
    Vector2 local;
    if (!track || !track->ScreenPointToLocal(screenPoint, local)) return;
    Rect r = track->rect();
    float length = horizontal() ? r.width : r.height;
    if (length <= 0.0f) return;
    // Measured from the rect's own origin: with x = -100 and width 200, a local x of 50 gives
    // 0.75.
    float t = Mathf::Clamp01(horizontal() ? (local.x - r.x) / length : (local.y - r.y) / length);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    // Cleared on each usable press, so a press on the bare track does not inherit the grip of an
    // earlier one.
    mGripOffset.value = {};
    RectTransform* handle = handleRect.get();
    if (handle && handle->RectangleContainsScreenPoint(e.position)) {
        // Taken by the handle: it keeps its place under the pointer instead of jumping to it.
        mGripOffset.value = e.position - handle->screenRect().center();
        return;
    }
    FollowPointer(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(const PointerEventData& e) {
    if (IsInteractable()) FollowPointer(e.position - mGripOffset.value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The range fields can be written directly, so the stored value is brought back inside them
    // here, without telling the listeners.
    mValue = ClampValue(mValue);
    UpdateVisuals();
}

}  // namespace vt
