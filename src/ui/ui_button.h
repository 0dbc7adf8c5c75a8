// A UI item that reacts to the pointer: hover and normal looks, and a click handed to every screen that
// encloses it, which acts on the button's object name.
#pragma once

#include "platform/math.h"
#include "platform/render/sprite.h"
#include "ui/ui_item.h"

namespace vt {
struct PointerEventData;
}

namespace vantrel {

class UIButton : public vt::Behaviour<UIButton, UIItem> {
public:
    vt::SpritePtr _NormalImage;
    vt::SpritePtr _HoverImage;
    vt::SpritePtr _DisabledImage;
    vt::Color _NormalTextColor = vt::Color::white();
    vt::Color _HoverTextColor = vt::Color::white();
    vt::Color _NormalColor = vt::Color::white();
    vt::Color _HoverColor{0.5f, 0.5f, 0.5f, 1.0f};

    // Adds the event trigger that delivers click, enter and exit.
    void Start() override;
    void SetInteractive() override;
    void SetDisabled() override;
    // Also drops the hover look: a button shown or hidden under the pointer starts out normal.
    void OnItemVisibilityChange() override;

    // The pointer event may be absent (a look restored by code). All three do nothing unless INTERACTIVE.
    virtual void OnPointerClick(const vt::PointerEventData* eventData);
    virtual void OnPointerEnter(const vt::PointerEventData* eventData);
    virtual void OnPointerExit(const vt::PointerEventData* eventData);

private:
    void ShowNormalLook();
    void ClickFromTrigger(const vt::PointerEventData& e) { OnPointerClick(&e); }
    void EnterFromTrigger(const vt::PointerEventData& e) { OnPointerEnter(&e); }
    void ExitFromTrigger(const vt::PointerEventData& e) { OnPointerExit(&e); }
};

}  // namespace vantrel
