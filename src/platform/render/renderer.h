// Base of the scene components that draw in the world: they register while enabled, and the render
// module asks each for its place in the draw order and then for its triangles.
//
// Draw order: larger z (farther from the camera) first, then lower sortingOrder first; renderers with
// equal depth and order are grouped by texture so they batch, then kept in the order they were enabled.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/render/draw_stream.h"

namespace vt {

namespace detail {
void ResetRendererList();
}

class Camera;

// The camera's mapping from world points to drawable pixels (top-left origin) for one frame.
class RenderView {
public:
    RenderView() = default;
    RenderView(const Camera& camera, int pixelWidth, int pixelHeight);

    Vector2 ToPixels(Vector3 world) const {
        return {mAx * world.x + mBx * world.y + mCx, mAy * world.x + mBy * world.y + mCy};
    }
    // Pixels per world unit: height / (2 * the visible half-height).
    float pixelsPerUnit() const { return mScale; }
    // The visible world rectangle (axis-aligned bounds when the camera is turned).
    const Rect& worldBounds() const { return mBounds; }
    bool Overlaps(const Rect& worldRect) const;
    int width() const { return mWidth; }
    int height() const { return mHeight; }

private:
    float mAx = 1, mBx = 0, mCx = 0, mAy = 0, mBy = -1, mCy = 0;
    float mScale = 1;
    Rect mBounds;
    int mWidth = 0, mHeight = 0;
};

// Where a renderer sits in this frame's draw order, and what it covers.
struct RenderSlot {
    float depth = 0;  // world z; larger is drawn first
    const Texture* texture = nullptr;
    Rect worldBounds;  // for culling; width or height <= 0 means "always visible"
};

class Renderer : public Component {
public:
    int sortingOrder = 0;

    Renderer() = default;
    Renderer(const Renderer& o) : Component(o), sortingOrder(o.sortingOrder) {}

    // Registration with the render list follows the enabled state.
    void OnEnable() final;
    void OnDisable() final;

    // Fills the slot and returns true when there is something to draw this frame.
    virtual bool Prepare(const RenderView& view, RenderSlot& slot) = 0;
    // Adds this renderer's triangles (stream.Begin(slot.texture) first).
    virtual void Emit(const RenderView& view, DrawStream& stream) = 0;

    // Every renderer enabled in a running scene, in no particular order, and its registration number.
    static const std::vector<Renderer*>& All();
    uint64_t registrationOrder() const { return mSequence; }

private:
    friend void detail::ResetRendererList();
    int mListIndex = -1;
    uint64_t mSequence = 0;
};

// Helpers for renderers' vertices.
inline DrawVertex MakeVertex(Vector2 pixels, Color c, float u, float v) {
    return DrawVertex{pixels.x, pixels.y, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a), u, v};
}

}  // namespace vt
