/*
 * Gives an item its button looks and passes its clicks to the enclosing screens. Start hooks the
 * pointer events up through an event trigger. Clicks and hover changes take effect only in the
 * INTERACTIVE state, and the state and visibility hooks switch between the normal and disabled
 * looks.
 */
#include "ui/ui_button.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/ui_screen.h"

namespace vantrel {

void UIButton::Start() {
    UIItem::Start();
    auto* trigger = gameObject()->AddComponent<vt::EventTrigger>();
    trigger->onPointerClick.Add(this, &UIButton::ClickFromTrigger);
    trigger->onPointerEnter.Add(this, &UIButton::EnterFromTrigger);
    trigger->onPointerExit.Add(this, &UIButton::ExitFromTrigger);
}

void UIButton::ShowNormalLook() {
    // The sprite changes only when a normal image is set; the text colour is applied even without
    // a background.
    if (_Background && _NormalImage) _Background->sprite = _NormalImage;
    if (_Text) _Text->color = _NormalTextColor;
    if (!_Background) {
        // No background to tint: note which button, and carry on.
        vt::Log::Info(gameObject()->name);
        return;
    }
    _Background->color = _NormalColor;
}

void UIButton::SetInteractive() {
    UIItem::SetInteractive();
    ShowNormalLook();
}

void UIButton::SetDisabled() {
    UIItem::SetDisabled();
    if (_Background) _Background->sprite = _DisabledImage;
}

void UIButton::OnItemVisibilityChange() {
    UIItem::OnItemVisibilityChange();
    // Goes back to the normal look, so a hover look does not outlast a hide or show.
    OnPointerExit(nullptr);
}

void UIButton::OnPointerClick(const vt::PointerEventData* eventData) {
    if (pState() != State::INTERACTIVE) return;
    // A copy: a screen acting on the click may change what encloses the button.
    const std::vector<vt::Ref<UIScreen>> screens = mParentUI;
    // Each Ref is tested at its turn, since an earlier screen's handler may have removed a later
    // one.
    for (const vt::Ref<UIScreen>& screen : screens)
        if (screen) screen->OnClick(this, eventData);
}

void UIButton::OnPointerEnter(const vt::PointerEventData* eventData) {
    (void)eventData;
    if (pState() != State::INTERACTIVE) return;
    if (_Background && _HoverImage) _Background->sprite = _HoverImage;
    if (_Text) _Text->color = _HoverTextColor;
    if (_Background) _Background->color = _HoverColor;
}

void UIButton::OnPointerExit(const vt::PointerEventData* eventData) {
    (void)eventData;
    // A disabled button keeps its disabled sprite when the pointer leaves.
    if (pState() != State::INTERACTIVE) return;
    ShowNormalLook();
}

}  // namespace vantrel
