// Draws a sprite at its object's world placement (position, rotation and scale), around the sprite's
// pivot, sized by its pixels per unit, tinted by a colour whose alpha fades it.
#pragma once

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace vt {

class SpriteRenderer : public Behaviour<SpriteRenderer, Renderer> {
public:
    SpritePtr sprite;
    Color color = Color::white();
    // Mirror the picture about the pivot's vertical (flipX) or horizontal (flipY) line: a sprite hung
    // off-centre (from an edge) comes out on the other side of its pivot.
    bool flipX = false;
    bool flipY = false;

    // The world-space box the sprite covers now (a turned sprite's axis-aligned bounds).
    Rect WorldBounds() const;

    bool Prepare(const RenderView& view, RenderSlot& slot) override;
    void Emit(const RenderView& view, DrawStream& stream) override;

private:
    // Corners in world space: bottom-left, bottom-right, top-right, top-left.
    void Corners(Vector3 out[4]) const;
};

}  // namespace vt
