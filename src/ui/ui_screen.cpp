#include "ui/ui_screen.h"

#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_raycaster.h"
#include "ui/ui_item.h"
#include "ui/ui_toggle_button.h"

namespace vantrel {

void UIScreen::ListenToOwnEvents() {
    onStateChage.Add(this, &UIScreen::OnScreenStateChange);
    onVisibilityChange.Add(this, &UIScreen::OnUIScreenVisibilityChange);
}

vt::Canvas* UIScreen::pCanvas() {
    if (!mCanvas) mCanvas = GetComponent<vt::Canvas>();
    return mCanvas.get();
}

void UIScreen::Start() {
    mGraphicRaycaster = GetComponent<vt::CanvasRaycaster>();
    UIBase::Start();
}

void UIScreen::OnClick(UIItem* item, const vt::PointerEventData* eventData) {
    (void)item;
    (void)eventData;
}

void UIScreen::OnToggleButtonClick(UIToggleButton* toggleButton, const vt::PointerEventData* eventData) {
    (void)toggleButton;
    (void)eventData;
}

void UIScreen::OnUIScreenVisibilityChange() {
    if (vt::Canvas* canvas = pCanvas()) canvas->SetEnabled(_Visible);
    // Showing turns input on whatever the state; the next state change decides again. Hiding a screen on
    // a shared canvas already hides its content, so it needs no group of its own for that.
    SetInputEnabled(_Visible, false);
    const std::vector<vt::Ref<UIBase>> children = mChildUIItem;
    for (const vt::Ref<UIBase>& child : children)
        if (child) child->SetVisibility(_Visible);
    if (m_Panel) m_Panel->SetActive(_Visible);
}

void UIScreen::OnScreenStateChange() { SetInputEnabled(pState() == State::INTERACTIVE, true); }

void UIScreen::SetInputEnabled(bool on, bool createGroup) {
    if (mGraphicRaycaster) {
        mGraphicRaycaster->SetEnabled(on);
        return;
    }
    if (!mInputGroup && !on && createGroup) {
        mInputGroup = GetComponent<vt::CanvasGroup>();
        if (!mInputGroup) mInputGroup = gameObject()->AddComponent<vt::CanvasGroup>();
    }
    if (mInputGroup) mInputGroup->blocksRaycasts = on;
}

}  // namespace vantrel
