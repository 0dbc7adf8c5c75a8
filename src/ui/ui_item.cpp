/*
 * Turns state and visibility changes into settings on the item's image and label. The constructors
 * hook two handlers to the item's own events; a state change then picks one of three looks, and a
 * visibility change also goes down the tree. Image and label may each be missing, so both are
 * tested before use.
 */
#include "ui/ui_item.h"

#include "platform/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/ui_screen.h"

namespace vantrel {

void UIItem::ListenToOwnEvents() {
    onStateChage.Add(this, &UIItem::OnItemStateChange);
    onVisibilityChange.Add(this, &UIItem::OnItemVisibilityChange);
}

std::optional<std::string> UIItem::pText() const {
    if (!_Text) return std::nullopt;
    return _Text->text;
}

void UIItem::pText(const std::string& value) {
    if (_Text) _Text->text = value;
}

void UIItem::Start() {
    if (!_Background) _Background = GetComponent<vt::Image>();
    UIBase::Start();
    mParentUI.clear();
    // Objects inactive at this moment are skipped, so a screen on one stays out of the list.
    for (vt::GameObject* o = gameObject(); o; o = o->parentObject())
        if (o->activeInHierarchy())
            for (UIScreen* screen : o->GetComponents<UIScreen>()) mParentUI.emplace_back(screen);
}

void UIItem::OnItemStateChange() {
    switch (pState()) {
        case State::INTERACTIVE:
            SetInteractive();
            break;
        case State::NON_INTERACTIVE:
            SetNonIteractive();
            break;
        // Every state but the two above counts as disabled.
        default:
            SetDisabled();
            break;
    }
}

void UIItem::SetInteractive() {
    if (_Background) _Background->raycastTarget = true;
    if (_Text) _Text->raycastTarget = true;
}

void UIItem::SetNonIteractive() {
    if (_Background) _Background->raycastTarget = false;
    if (_Text) _Text->raycastTarget = false;
}

void UIItem::SetDisabled() { SetNonIteractive(); }

void UIItem::OnItemVisibilityChange() {
    if (_Background) _Background->SetEnabled(_Visible);
    if (_Text) _Text->SetEnabled(_Visible);
    // The search includes this item itself, whose _Visible already holds the value passed.
    for (UIItem* item : GetComponentsInChildren<UIItem>()) item->SetVisibility(_Visible);
}

}  // namespace vantrel
