/*
 * Turns an image's settings into one ImageDraw for the context, and can size the rect to its
 * sprite.
 */
#include "platform/ui/image.h"

#include "platform/ui/rect_transform.h"

namespace vt {

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rt = rectTransform();
    rt.SetSizeWithCurrentAnchors(RectAxis::Horizontal, sprite->region.width);
    rt.SetSizeWithCurrentAnchors(RectAxis::Vertical, sprite->region.height);
}

void Image::Draw(UIDrawContext& ctx, const UIDrawItem& item) const {
    ImageDraw d;
    d.tint = DrawColor(item.alpha);
    // A fully transparent image draws nothing but can still catch the pointer through
    // raycastTarget.
    if (d.tint.a <= 0.0f) return;
    d.sprite = sprite.get();
    d.rect = item.rect;
    d.rotationDegrees = item.rotationDegrees;
    if (type == ImageType::Filled && fillMethod != FillMethod::None) {
        d.fill = fillMethod;
        d.fillAmount = Mathf::Clamp01(fillAmount);
        d.fillFromEnd = fillFromEnd;
        if (d.fillAmount <= 0.0f) return;
    }
    d.preserveAspect = preserveAspect;
    // Slicing needs a sprite; without one a Sliced image is a plain rectangle.
    d.sliced = type == ImageType::Sliced && sprite;
    ctx.DrawImage(d);
}

}  // namespace vt
