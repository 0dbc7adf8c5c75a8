// A UI screen: owns a canvas and its pointer input, switches both with its visibility and state, passes
// its visibility to every element below it, and is told of clicks on the buttons it encloses.
#pragma once

#include "ui/ui_base.h"

namespace vt {
class Canvas;
class GameObject;
class CanvasGroup;
class CanvasRaycaster;
struct PointerEventData;
}  // namespace vt

namespace vantrel {

class UIItem;
class UIToggleButton;

class UIScreen : public vt::Behaviour<UIScreen, UIBase> {
public:
    // The screen that contains this one (the level selection menu goes back to it).
    vt::Ref<UIScreen> m_ParentUIScreen;
    // The content the screen shows, switched on and off with its visibility, for a screen that draws into
    // a shared canvas and keeps its own object active (may be absent).
    vt::Ref<vt::GameObject> m_Panel;

    UIScreen() { ListenToOwnEvents(); }
    UIScreen(const UIScreen& o)
        : vt::Behaviour<UIScreen, UIBase>(o), m_ParentUIScreen(o.m_ParentUIScreen), m_Panel(o.m_Panel) {
        ListenToOwnEvents();
    }

    // The canvas on this object, looked up once (nullptr when the screen draws into an enclosing canvas).
    vt::Canvas* pCanvas();

    // Looks up the raycaster, then the base set-up.
    void Start() override;

    // A click on an INTERACTIVE button or toggle below this screen; screens act on the object's name.
    virtual void OnClick(UIItem* item, const vt::PointerEventData* eventData);
    virtual void OnToggleButtonClick(UIToggleButton* toggleButton, const vt::PointerEventData* eventData);
    // Canvas, panel and input follow the visibility, which then goes to every element of the child list.
    virtual void OnUIScreenVisibilityChange();
    // Input is on exactly while INTERACTIVE; the items keep their own states.
    virtual void OnScreenStateChange();
    // The back key while this screen is the topmost shown one: a screen that takes it (acting on it or
    // not, such as a card that must be answered) returns true; false passes it to the screens beneath.
    virtual bool OnBackKey() { return false; }

protected:
    vt::Ref<vt::Canvas> mCanvas;
    vt::Ref<vt::CanvasRaycaster> mGraphicRaycaster;  // may be absent

private:
    void ListenToOwnEvents();
    // A screen with a canvas of its own switches that canvas's raycaster. A screen drawn into a shared
    // canvas (whose one raycaster serves every screen on it) switches a group over its own subtree, made
    // the first time its input goes off.
    void SetInputEnabled(bool on, bool createGroup);
    vt::Ref<vt::CanvasGroup> mInputGroup;
};

}  // namespace vantrel
