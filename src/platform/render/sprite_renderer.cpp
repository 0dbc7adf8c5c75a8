/*
 * Draws one sprite as a textured quad placed by its object's transform. Prepare turns away
 * renderers with nothing to show and reports depth, texture and bounds; Emit relies on that check
 * and uses the sprite without testing it again. Both get their geometry from Corners, so the
 * culling box and the drawn quad agree.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/game_object.h"

namespace vt {

// Gives bottom left, bottom right, top right, top left, as seen before the transform. The sprite
// must not be null.
void SpriteRenderer::Corners(Vector3 out[4]) const {
    const Sprite& s = *sprite;
    const Vector2 size = s.worldSize();
    float x0 = -s.pivot.x * size.x, y0 = -s.pivot.y * size.y;
    float x1 = x0 + size.x, y1 = y0 + size.y;
    // A flip mirrors the quad about the pivot too (the texture coordinates swap in Emit); the corners
    // keep their order, so the drawing stays one unmirrored quad.
    if (flipX) {
        // A width of 2 with pivot 0.25 spans -0.5 to 1.5, and flipped it spans -1.5 to 0.5.
        const float left = -x1;
        x1 = -x0;
        x0 = left;
    }
    if (flipY) {
        const float bottom = -y1;
        y1 = -y0;
        y0 = bottom;
    }
    const Matrix4x4& m = transform().localToWorldMatrix();
    out[0] = m.MultiplyPoint({x0, y0, 0});
    out[1] = m.MultiplyPoint({x1, y0, 0});
    out[2] = m.MultiplyPoint({x1, y1, 0});
    out[3] = m.MultiplyPoint({x0, y1, 0});
}

Rect SpriteRenderer::WorldBounds() const {
    if (!sprite) return {};
    Vector3 c[4];
    Corners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x);
        maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y);
        maxY = std::max(maxY, c[i].y);
    }
    // The tiny minimum matters because Overlaps takes a zero width or height as always visible, so
    // a sprite scaled flat would never be culled.
    return {minX, minY, std::max(maxX - minX, 1e-4f), std::max(maxY - minY, 1e-4f)};
}

bool SpriteRenderer::Prepare(const RenderView&, RenderSlot& slot) {
    if (!sprite || !sprite->texture || color.a <= 0.0f) return false;
    slot.depth = transform().position().z;
    slot.texture = sprite->texture.get();
    slot.worldBounds = WorldBounds();
    return true;
}

void SpriteRenderer::Emit(const RenderView& view, DrawStream& stream) {
    const Sprite& s = *sprite;
    Vector3 c[4];
    Corners(c);
    // These sizes are set even while the pixels are pending, so emitting does not force a paint.
    const float tw = static_cast<float>(s.texture->width), th = static_cast<float>(s.texture->height);
    float u0 = s.region.x / tw, u1 = (s.region.x + s.region.width) / tw;
    float vTop = s.region.y / th, vBottom = (s.region.y + s.region.height) / th;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(vTop, vBottom);
    stream.Begin(s.texture.get());
    stream.AddQuad(MakeVertex(view.ToPixels(c[0]), color, u0, vBottom),
                   MakeVertex(view.ToPixels(c[1]), color, u1, vBottom),
                   MakeVertex(view.ToPixels(c[2]), color, u1, vTop),
                   MakeVertex(view.ToPixels(c[3]), color, u0, vTop));
}

}  // namespace vt
