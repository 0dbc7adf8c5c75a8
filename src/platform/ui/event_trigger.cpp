#include "platform/ui/event_trigger.h"

namespace vt {

bool EventTrigger::WantsEvent(PointerEventKind kind) const {
    switch (kind) {
        case PointerEventKind::Enter:
            return !onPointerEnter.Empty();
        case PointerEventKind::Exit:
            return !onPointerExit.Empty();
        case PointerEventKind::Down:
            return !onPointerDown.Empty();
        case PointerEventKind::Up:
            return !onPointerUp.Empty();
        case PointerEventKind::Click:
            return !onPointerClick.Empty();
        // A drag is begun, continued and ended by one object, so any drag listener takes all three.
        case PointerEventKind::BeginDrag:
        case PointerEventKind::Drag:
        case PointerEventKind::EndDrag:
            return !onBeginDrag.Empty() || !onDrag.Empty() || !onEndDrag.Empty();
        default:
            return false;
    }
}

}  // namespace vt
