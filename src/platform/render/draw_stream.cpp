/*
 * Collects a frame's vertices and indices and groups the triangles into batches by texture and
 * clip. Begin opens or continues a batch, and AddTriangle extends the last one, so Begin must come
 * before any triangle.
 */
#include "platform/render/draw_stream.h"

#include <cstring>

namespace vt {

bool DrawStream::SameGeometry(const DrawStream& other) const {
    // Vertices are plain bytes without padding, so a byte compare is exact and fast.
    static_assert(sizeof(DrawVertex) == 4 * sizeof(float) + 4);
    // The byte compare is by bit pattern, so 0.0 and -0.0 count as different.
    return mBatches == other.mBatches && mIndices == other.mIndices &&
           mVertices.size() == other.mVertices.size() &&
           (mVertices.empty() || std::memcmp(mVertices.data(), other.mVertices.data(),
                                             mVertices.size() * sizeof(DrawVertex)) == 0);
}

void DrawStream::Clear() {
    mVertices.clear();
    mIndices.clear();
    mBatches.clear();
    mClipped = false;
}

uint32_t DrawStream::Begin(const Texture* texture) {
    // Only the last batch is tried, which keeps the drawing order; the rectangle matters only
    // while clipping is on.
    bool join = !mBatches.empty() && mBatches.back().texture == texture &&
                mBatches.back().clipped == mClipped && (!mClipped || mBatches.back().clip == mClip);
    if (!join) {
        DrawBatch b;
        b.texture = texture;
        b.clipped = mClipped;
        b.clip = mClip;
        b.firstIndex = static_cast<uint32_t>(mIndices.size());
        mBatches.push_back(b);
    }
    return static_cast<uint32_t>(mVertices.size());
}

void DrawStream::AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d) {
    uint32_t i = static_cast<uint32_t>(mVertices.size());
    mVertices.push_back(a);
    mVertices.push_back(b);
    mVertices.push_back(c);
    mVertices.push_back(d);
    // The quad is split along a-c: starting at vertex 4, the triangles are 4, 5, 6 and 4, 6, 7.
    AddTriangle(i, i + 1, i + 2);
    AddTriangle(i, i + 2, i + 3);
}

void DrawStream::AddTriangle(uint32_t i0, uint32_t i1, uint32_t i2) {
    mIndices.push_back(static_cast<int>(i0));
    mIndices.push_back(static_cast<int>(i1));
    mIndices.push_back(static_cast<int>(i2));
    mBatches.back().indexCount += 3;
}

// The rectangle is copied and takes effect at the next Begin; the open batch keeps its own clip.
void DrawStream::SetClip(const ClipRect* clip) {
    mClipped = clip != nullptr;
    if (clip) mClip = *clip;
}

}  // namespace vt
