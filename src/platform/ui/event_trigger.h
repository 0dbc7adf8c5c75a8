// Pointer event listeners on an object, for content that wires actions without writing a class.
//
//   auto* trigger = go->AddComponent<vt::EventTrigger>();
//   trigger->onPointerClick.Add([](const vt::PointerEventData&) { vt::Log::Info("tapped"); });
//
// Only the kinds with listeners are taken; the rest go on to the parents (a trigger listening for clicks
// inside a scrolling list does not stop the list from being dragged).
#pragma once

#include "platform/component.h"
#include "platform/event.h"
#include "platform/ui/pointer_events.h"

namespace vt {

class EventTrigger : public Behaviour<EventTrigger>,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IPointerEventFilter {
public:
    using Listeners = Event<const PointerEventData&>;
    Listeners onPointerEnter;
    Listeners onPointerExit;
    Listeners onPointerDown;
    Listeners onPointerUp;
    Listeners onPointerClick;
    Listeners onBeginDrag;
    Listeners onDrag;
    Listeners onEndDrag;

    void OnPointerEnter(const PointerEventData& e) override { onPointerEnter.Invoke(e); }
    void OnPointerExit(const PointerEventData& e) override { onPointerExit.Invoke(e); }
    void OnPointerDown(const PointerEventData& e) override { onPointerDown.Invoke(e); }
    void OnPointerUp(const PointerEventData& e) override { onPointerUp.Invoke(e); }
    void OnPointerClick(const PointerEventData& e) override { onPointerClick.Invoke(e); }
    void OnBeginDrag(const PointerEventData& e) override { onBeginDrag.Invoke(e); }
    void OnDrag(const PointerEventData& e) override { onDrag.Invoke(e); }
    void OnEndDrag(const PointerEventData& e) override { onEndDrag.Invoke(e); }

    bool WantsEvent(PointerEventKind kind) const override;
};

}  // namespace vt
