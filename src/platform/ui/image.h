// A picture on a canvas: a sprite (or a plain rectangle of its colour), simple, nine-sliced or filled.
#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace vt {

enum class ImageType { Simple, Sliced, Filled };

class Image : public Behaviour<Image, Graphic> {
public:
    SpritePtr sprite;  // nullptr: a plain rectangle of the colour
    ImageType type = ImageType::Simple;
    // Filled images show fillAmount (0..1) of the picture: from the left (or the right with fillFromEnd),
    // from the bottom, or a clockwise sweep from the top (counter-clockwise with fillFromEnd).
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    bool fillFromEnd = false;
    // Fit the sprite inside the rect without stretching it (the hit area stays the whole rect).
    bool preserveAspect = false;

    // Sizes the rect to the sprite's pixel size.
    void SetNativeSize();

    void Draw(UIDrawContext& ctx, const UIDrawItem& item) const override;
};

}  // namespace vt
