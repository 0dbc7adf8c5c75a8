// Textures and sprites: pixel images (painted by code on first use, or loaded) and the regions of them that
// renderers draw.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"

namespace vt {

// Identity of one texture object for the back ends' caches: every texture made or copied gets a new one,
// so a cache never mistakes a new texture for a freed one that had the same address.
struct TextureId {
    uint64_t value;
    TextureId() : value(Next()) {}
    TextureId(const TextureId&) : value(Next()) {}
    TextureId& operator=(const TextureId&) { return *this; }
    static uint64_t Next() {
        static uint64_t next = 0;
        return ++next;
    }
};

// An RGBA8 image owned by the texture store; back ends upload it on first use.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // row-major, top row first, 0xAABBGGRR (bytes R, G, B, A in memory)
    uint32_t version = 1;          // bumped when the pixels change, so back ends re-upload
    TextureId id;
    // Pixels still to be made: the sprite set paints its art only when a back end first uploads it, so
    // art that is never drawn (headless runs, screens never opened) costs nothing. Width and height are
    // already set while it is pending.
    std::function<void(Texture&)> pendingPaint;

    // Runs the pending paint, once; anything about to read the pixels calls it first. A texture is
    // never made const, so a back end holding it as const may still fill it in.
    void EnsurePainted() const {
        if (!pendingPaint) return;
        Texture& self = const_cast<Texture&>(*this);
        auto paint = std::move(self.pendingPaint);
        self.pendingPaint = nullptr;
        paint(self);
    }
    bool painted() const { return !pendingPaint; }
};

using TexturePtr = std::shared_ptr<Texture>;

// A region of a texture with a pivot; pixelsPerUnit turns its pixel size into world units.
struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect region;                // in texture pixels, y down from the top row
    Vector2 pivot{0.5f, 0.5f};  // 0..1 inside the region, (0, 0) at the bottom left
    float pixelsPerUnit = 100.0f;
    // Nine-slice borders in pixels (left, bottom, right, top) for images that stretch; all zero: none.
    float border[4] = {0, 0, 0, 0};

    Vector2 worldSize() const { return {region.width / pixelsPerUnit, region.height / pixelsPerUnit}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace vt
