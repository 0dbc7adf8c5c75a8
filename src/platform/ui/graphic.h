// The base of everything a canvas draws (images, text): a colour, whether it catches the pointer, and
// how it describes itself to the screen-space drawing contract.
//
// One graphic per object: the canvas pass finds it through the object's RectTransform, which the graphic
// adds when its object has none yet.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/render/ui_draw.h"

namespace vt {

class RectTransform;

// Where the canvas pass found a graphic on the screen.
struct UIDrawItem {
    Rect rect;                     // screen pixels, before rotation
    float rotationDegrees = 0.0f;  // about the rect's centre, counter-clockwise
    float pixelScale = 1.0f;       // screen pixels per local unit (vertical), for font sizes
    float alpha = 1.0f;            // product of the canvas groups above
};

class Graphic : public Component {
public:
    Color color = Color::white();
    // Whether the pointer can hit this graphic (invisible graphics catch it too, as long as this is on).
    bool raycastTarget = true;

    // The colour multiplier a control's transition sets (normal, highlighted, pressed, disabled);
    // kept apart from color so that the authored colour survives the transitions.
    Color stateTint() const { return mStateTint; }
    void SetStateTint(Color tint) { mStateTint = tint; }
    // The colour drawn: color times the state tint, its alpha times the groups' alpha.
    Color DrawColor(float groupAlpha) const;

    RectTransform& rectTransform() const;

    // Called by the canvas pass, in hierarchy order (parents before children).
    virtual void Draw(UIDrawContext& ctx, const UIDrawItem& item) const = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color mStateTint = Color::white();
};

}  // namespace vt
