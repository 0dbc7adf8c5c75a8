/*
 * Builds a triangle strip around a list of points. Prepare works out depth, texture and world
 * bounds, and Emit converts the points to pixels, places two vertices at each one and joins
 * neighbouring pairs with two triangles. Both apply the object's matrix only when the points are
 * local, so the bounds match what is drawn.
 */
#include "platform/render/line_renderer.h"

#include "platform/game_object.h"
#include "platform/render/sprites.h"

namespace vt {

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < positionCount()) mPoints[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? mPoints[static_cast<size_t>(index)] : Vector3{};
}

const Texture* LineRenderer::DrawTexture() const {
    if (texture) return texture.get();
    const SpritePtr& soft = Sprites::Find("Line");
    return soft ? soft->texture.get() : nullptr;
}

bool LineRenderer::Prepare(const RenderView&, RenderSlot& slot) {
    // Emit needs at least two points: it takes a direction from points 0 and 1 and subtracts one
    // from an unsigned count.
    if (mPoints.size() < 2 || (startColor.a <= 0 && endColor.a <= 0)) return false;
    const Matrix4x4* m = useWorldSpace ? nullptr : &transform().localToWorldMatrix();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f, z = 0;
    for (const Vector3& p0 : mPoints) {
        Vector3 p = m ? m->MultiplyPoint(p0) : p0;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        z += p.z;
    }
    float pad = std::max(startWidth, endWidth);
    // World points may lie far from the object, so their average z gives the depth; local points
    // use the object's own z.
    slot.depth = useWorldSpace ? z / static_cast<float>(mPoints.size()) : transform().position().z;
    slot.texture = DrawTexture();
    slot.worldBounds = {minX - pad, minY - pad, maxX - minX + 2 * pad, maxY - minY + 2 * pad};
    return true;
}

void LineRenderer::Emit(const RenderView& view, DrawStream& stream) {
    const Matrix4x4* m = useWorldSpace ? nullptr : &transform().localToWorldMatrix();
    mScratch.clear();
    for (const Vector3& p : mPoints) mScratch.push_back(view.ToPixels(m ? m->MultiplyPoint(p) : p));
    const size_t n = mScratch.size();
    // Two points already share their only segment, so closing the loop takes at least three.
    const bool closed = loop && n > 2;
    const float ppu = view.pixelsPerUnit();
    uint32_t base = stream.Begin(DrawTexture());
    auto dirAt = [&](size_t a, size_t b) { return (mScratch[b] - mScratch[a]).Normalized(); };
    for (size_t i = 0; i < n; ++i) {
        // Width and colour progress by point index, not by length: with five points, point 1 is at
        // 0.25 however long its segment is.
        const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        const float half = Mathf::LerpUnclamped(startWidth, endWidth, t) * ppu * 0.5f;
        // At the ends, a closed strip uses the edge from the last point back to the first, while
        // an open one repeats its only neighbouring segment and so ends square.
        Vector2 dIn = i > 0 ? dirAt(i - 1, i) : (closed ? dirAt(n - 1, 0) : dirAt(0, 1));
        Vector2 dOut = i + 1 < n ? dirAt(i, i + 1) : (closed ? dirAt(n - 1, 0) : dIn);
        Vector2 tangent = (dIn + dOut).Normalized();
        // When the line doubles back, the two directions cancel out and leave no tangent, so the
        // outgoing one is used.
        if (tangent.SqrMagnitude() < 1e-6f) tangent = dOut;
        Vector2 normal{-tangent.y, tangent.x};
        // Mitre: stretch the join so the strip keeps its width, but not without bound at sharp turns.
        Vector2 segNormal{-dOut.y, dOut.x};
        float cosHalf = std::fabs(Vector2::Dot(normal, segNormal));
        // A right-angle turn has cosHalf of about 0.71 and stretches the join 1.41 times; the 0.35
        // floor stops the stretch at about 2.86.
        float scale = 1.0f / std::max(cosHalf, 0.35f);
        Color c = Color::Lerp(startColor, endColor, t);
        stream.AddVertex(MakeVertex(mScratch[i] + normal * (half * scale), c, 0.5f, 0));
        stream.AddVertex(MakeVertex(mScratch[i] - normal * (half * scale), c, 0.5f, 1));
    }
    const size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        // Point i owns vertices 2i and 2i + 1. The modulo joins a closed strip's last pair to its
        // first: with four points, segment 3 runs from vertex 6 to vertex 0.
        uint32_t a = base + static_cast<uint32_t>(2 * i), b = base + static_cast<uint32_t>(2 * ((i + 1) % n));
        stream.AddTriangle(a, a + 1, b + 1);
        stream.AddTriangle(a, b + 1, b);
    }
}

}  // namespace vt
