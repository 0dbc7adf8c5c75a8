// What every back end draws: textured triangles in screen pixels, grouped into batches that share one
// texture and one clip rectangle, so a frame costs one draw call per batch.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/render/sprite.h"

namespace vt {

// One corner of a triangle. Positions are pixels of the drawable with (0, 0) at the TOP left (the back
// end's convention); the layout matches SDL_Vertex so the SDL back end hands vertices over as they are.
struct DrawVertex {
    float x = 0, y = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

// An axis-aligned clip in drawable pixels, top-left origin.
struct ClipRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ClipRect&) const = default;
};

// A run of triangles drawn with one texture (nullptr: untextured) inside one clip (none: whole target).
struct DrawBatch {
    const Texture* texture = nullptr;
    bool clipped = false;
    ClipRect clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    bool operator==(const DrawBatch&) const = default;
};

// Counts of one rendered frame, for tests and benchmarks.
struct RenderStats {
    int drawCalls = 0;    // batches handed to the back end
    int worldItems = 0;   // renderers drawn (after culling)
    int culledItems = 0;  // renderers outside the camera's view
    int uiCommands = 0;   // images and text runs drawn through the UI context
    int triangles = 0;
    bool unchanged = false;  // the same as the frame on screen, so it was not drawn again
};

inline uint8_t ToByte(float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }

// A frame's geometry: vertices, indices and the batches over them. Consecutive triangles with the same
// texture and clip join the open batch.
class DrawStream {
public:
    void Clear();

    // Starts (or continues) a batch for this texture under the current clip and returns the index of the
    // first vertex that the caller is about to add.
    uint32_t Begin(const Texture* texture);
    // A quad from four vertices (top-left, top-right, bottom-right, bottom-left order is not required;
    // they go around the quad) after Begin.
    void AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d);
    void AddVertex(const DrawVertex& v) { mVertices.push_back(v); }
    void AddTriangle(uint32_t i0, uint32_t i1, uint32_t i2);

    void SetClip(const ClipRect* clip);

    const std::vector<DrawVertex>& vertices() const { return mVertices; }
    const std::vector<int>& indices() const { return mIndices; }
    const std::vector<DrawBatch>& batches() const { return mBatches; }
    uint32_t vertexCount() const { return static_cast<uint32_t>(mVertices.size()); }
    // Same triangles, vertices and batches (textures compared by address).
    bool SameGeometry(const DrawStream& other) const;

private:
    std::vector<DrawVertex> mVertices;
    std::vector<int> mIndices;
    std::vector<DrawBatch> mBatches;
    bool mClipped = false;
    ClipRect mClip;
};

}  // namespace vt
