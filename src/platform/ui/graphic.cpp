/*
 * Registers an enabled graphic in its object's RectTransform, where the canvas pass finds it, and
 * computes its drawn colour.
 */
#include "platform/ui/graphic.h"

#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"

namespace vt {

Color Graphic::DrawColor(float groupAlpha) const {
    Color c = color * mStateTint;
    c.a *= groupAlpha;
    return c;
}

RectTransform& Graphic::rectTransform() const { return RectTransform::Ensure(*gameObject()); }

void Graphic::Awake() { RectTransform::Ensure(*gameObject()); }

void Graphic::OnEnable() { RectTransform::Ensure(*gameObject()).mParts->graphic = this; }

void Graphic::OnDisable() {
    // Clears the entry only if it is this graphic's own, since another may have registered since.
    if (RectTransform* rt = RectTransform::Of(gameObject()); rt && rt->mParts->graphic == this)
        rt->mParts->graphic = nullptr;
}

}  // namespace vt
