// Draws a polyline of world or local points as a strip of the given width (start to end), with mitred
// joins, in one colour or a colour that runs from start to end.
#pragma once

#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace vt {

class LineRenderer : public Behaviour<LineRenderer, Renderer> {
public:
    // Points are in world space, or in the object's local space (they follow its transform).
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;  // world units
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    // Runs across the strip (v = 0 on one edge, 1 on the other); nullptr: the sprite set's soft-edged
    // "Line", which gives the strip anti-aliased edges.
    TexturePtr texture;

    void SetWidth(float w) { startWidth = endWidth = w; }
    void SetColor(Color c) { startColor = endColor = c; }

    int positionCount() const { return static_cast<int>(mPoints.size()); }
    void SetPositionCount(int n) { mPoints.resize(static_cast<size_t>(std::max(0, n))); }
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { mPoints = points; }
    const std::vector<Vector3>& positions() const { return mPoints; }

    bool Prepare(const RenderView& view, RenderSlot& slot) override;
    void Emit(const RenderView& view, DrawStream& stream) override;

private:
    const Texture* DrawTexture() const;

    std::vector<Vector3> mPoints;
    std::vector<Vector2> mScratch;  // points in pixels, reused every frame
};

}  // namespace vt
