/*
 * Hands a click on a toggle to the screens that enclose it, by way of an event trigger added at
 * start.
 */
#include "ui/ui_toggle_button.h"

#include "platform/game_object.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/toggle.h"
#include "ui/ui_screen.h"

namespace vantrel {

vt::Toggle* UIToggleButton::pToggle() const { return mToggle.get(); }

void UIToggleButton::Start() {
    // Fills mParentUI, the list a click is sent to.
    UIItem::Start();
    mToggle = GetComponent<vt::Toggle>();
    gameObject()->AddComponent<vt::EventTrigger>()->onPointerClick.Add(this,
                                                                       &UIToggleButton::ClickFromTrigger);
}

void UIToggleButton::OnPointerClick(const vt::PointerEventData* eventData) {
    if (pState() != State::INTERACTIVE) return;
    // Walks a copy, so a handler that changes mParentUI cannot upset the loop.
    const std::vector<vt::Ref<UIScreen>> screens = mParentUI;
    for (const vt::Ref<UIScreen>& screen : screens)
        if (screen) screen->OnToggleButtonClick(this, eventData);
}

}  // namespace vantrel
