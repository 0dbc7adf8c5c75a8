/*
 * Draws one tinted quad as a backdrop. Prepare fills the slot with texture, depth and bounds, or
 * declines when the tint is fully transparent; Emit then builds the corners in pixels and adds
 * them to the stream. Both branch on fillView and compute the same world rectangle, so a change to
 * one must be matched in the other.
 */
#include "platform/render/background_renderer.h"

#include <limits>

#include "platform/game_object.h"

namespace vt {

bool BackgroundRenderer::Prepare(const RenderView&, RenderSlot& slot) {
    if (mMaterial.tint.a <= 0.0f) return false;
    slot.texture = mMaterial.texture.get();
    if (fillView) {
        slot.depth = std::numeric_limits<float>::max();
        slot.worldBounds = {};
    } else {
        Vector3 p = transform().position();
        slot.depth = p.z;
        slot.worldBounds = {worldRect.x + p.x, worldRect.y + p.y, worldRect.width, worldRect.height};
    }
    return true;
}

void BackgroundRenderer::Emit(const RenderView& view, DrawStream& stream) {
    Vector2 tl, tr, br, bl;
    if (fillView) {
        float w = static_cast<float>(view.width()), h = static_cast<float>(view.height());
        tl = {0, 0}, tr = {w, 0}, br = {w, h}, bl = {0, h};
    } else {
        Vector3 p = transform().position();
        float x0 = worldRect.x + p.x, y0 = worldRect.y + p.y;
        float x1 = x0 + worldRect.width, y1 = y0 + worldRect.height;
        // World y grows upward while pixel y grows downward, so the top corners take y1, the
        // larger world value.
        tl = view.ToPixels({x0, y1, 0}), tr = view.ToPixels({x1, y1, 0});
        br = view.ToPixels({x1, y0, 0}), bl = view.ToPixels({x0, y0, 0});
    }
    const Color c = mMaterial.tint;
    stream.Begin(mMaterial.texture.get());
    stream.AddQuad(MakeVertex(tl, c, 0, 0), MakeVertex(tr, c, 1, 0), MakeVertex(br, c, 1, 1),
                   MakeVertex(bl, c, 0, 1));
}

}  // namespace vt
