// A UI item over an engine toggle: a click in the INTERACTIVE state is handed to every enclosing screen.
#pragma once

#include "ui/ui_item.h"

namespace vt {
class Toggle;
struct PointerEventData;
}  // namespace vt

namespace vantrel {

class UIToggleButton : public vt::Behaviour<UIToggleButton, UIItem> {
public:
    // The toggle on this object, looked up on the first frame.
    vt::Toggle* pToggle() const;

    // Adds the event trigger that delivers the click.
    void Start() override;
    virtual void OnPointerClick(const vt::PointerEventData* eventData);

private:
    void ClickFromTrigger(const vt::PointerEventData& e) { OnPointerClick(&e); }
    vt::Ref<vt::Toggle> mToggle;
};

}  // namespace vantrel
