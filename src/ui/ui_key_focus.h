// Keyboard focus over the buttons the player can reach: Tab / Shift+Tab and the arrow keys move it in
// reading order (top to bottom, left to right), Enter or Space presses the focused button, and a ring
// drawn over every screen marks it. Sliders take the focus too: Left and Right step them.
//
// A button is reachable when it is shown, interactive and the topmost thing under its centre: the same
// test a tap makes, so a dialog's backdrop keeps the focus inside the dialog and a hidden or covered screen
// is skipped. The first key shows the focus on the screen's main action (UIMainAction) without acting;
// from then on focus follows screen changes by itself. The pointer leaves it alone.
//
// Over the running level (only UIOverLevel buttons reachable) the focus moves with Tab alone and is never
// placed by itself: the arrow keys and Space belong to the bow then.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace vt {
class GameObject;
class Slider;
class UIDrawContext;
}  // namespace vt

namespace vantrel {

class UIKeyFocus : public vt::Behaviour<UIKeyFocus> {
public:
    // The ring's middle runs this far outside the button's rect, clear of the face drawn inside it.
    static constexpr float kRingGap = 4.0f;
    static constexpr float kRingEdge = 2.0f;  // the dark edges either side of the bright band
    static constexpr float kRingBand = 4.0f;
    // Left and Right move a focused slider by its range over this many steps.
    static constexpr float kSliderSteps = 10.0f;

    struct Reachable {
        vt::GameObject* object = nullptr;
        vt::Rect rect;  // screen pixels
        bool overLevel = false;
        bool mainAction = false;
        vt::Slider* slider = nullptr;  // a slider, which Left and Right step instead of leaving
    };

    // The focused button, or nullptr.
    vt::GameObject* focused() const { return mFocused.get(); }
    // Whether the keyboard has been used for the interface: the focus is shown from then on.
    bool keyboardInUse() const { return mKeyboardInUse; }

    // The buttons the keyboard can reach now, in reading order.
    static std::vector<Reachable> FindReachable();
    // Whether the keys go to the level: no reachable button other than the HUD's (nothing over the level
    // asks for an answer). The bow aims with the keyboard only then.
    static bool KeysReachLevel();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Move(const std::vector<Reachable>& reachable, int step, bool byRow);
    void Press(const Reachable& button);
    void Step(vt::Slider& slider, int direction);
    void DrawRing(vt::UIDrawContext& ctx);

    vt::Ref<vt::GameObject> mFocused;
    bool mKeyboardInUse = false;
    int mDrawLayer = 0;
};

}  // namespace vantrel
