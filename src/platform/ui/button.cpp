/*
 * Sends pointer clicks and scripted presses through one shared check.
 */
#include "platform/ui/button.h"

namespace vt {

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

}  // namespace vt
