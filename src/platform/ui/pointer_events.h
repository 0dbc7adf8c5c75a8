// Pointer events on user-interface objects: what a handler is told, and the interfaces a component
// implements (next to vt::Behaviour<Self>) to receive them.
//
//   class Knob : public vt::Behaviour<Knob>, public vt::IDragHandler {
//       void OnDrag(const vt::PointerEventData& e) override { angle += e.delta.x; }
//   };
//
// The event system raycasts the pointer and sends each event to the object under it, or to the nearest
// parent with an enabled component that handles that kind (the event bubbles up to the first handler).
// Enter and exit are told to every object whose subtree the pointer entered or left.
#pragma once

#include "platform/math.h"
#include "platform/object.h"

namespace vt {

class GameObject;

// The kinds of event, in the order a press goes through them.
enum class PointerEventKind {
    Enter,
    Exit,
    Down,
    Up,
    Click,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll,
    Select,
    Deselect
};

struct PointerEventData {
    int pointerId = -1;                     // -1: the mouse; otherwise the touch's finger id
    Vector2 position;                       // screen pixels, (0, 0) at the bottom left
    Vector2 delta;                          // movement since the last frame
    Vector2 pressPosition;                  // where the pointer went down
    float scrollDelta = 0.0f;               // wheel movement this frame (Scroll)
    Ref<GameObject> pointerCurrentRaycast;  // the raycast target under the pointer now
    Ref<GameObject> pointerPressRaycast;    // the raycast target the pointer went down on
    Ref<GameObject> pointerEnter;           // the object the pointer is over (what got Enter last)
    Ref<GameObject> pointerPress;           // the object that handled Down (or would handle Click)
    Ref<GameObject> pointerDrag;            // the object that receives the drag
    bool eligibleForClick = false;          // still a click when released (no drag has started)
    bool dragging = false;
    // Whether a drag starts only after the pointer has moved past the threshold; a handler may clear it in
    // OnInitializePotentialDrag to follow the pointer from the first movement (sliders do).
    bool useDragThreshold = true;
    int clickCount = 0;      // 1 for a click, 2 for a double click within kDoubleClickSeconds
    float clickTime = 0.0f;  // unscaled time of the last click

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
// Sent to the object that handled Down, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
// Down and up on the same object, with no drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
// Sent on the press to the object that would receive a drag, before any drag starts.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
// The pointer moved while dragging; a drag goes to the object that got the press, wherever the pointer is.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};
// The mouse wheel turned over the object.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& e) = 0;
};
// The event system's selection (the control that takes keys and typing) moved to or away from the object.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

// A handler that takes only some of the kinds it implements; the others pass on to the parents as if it
// were not there (an event trigger with only a click listener does not stop drags reaching a list).
class IPointerEventFilter {
public:
    virtual ~IPointerEventFilter() = default;
    virtual bool WantsEvent(PointerEventKind kind) const = 0;
};

}  // namespace vt
