// The interface between the render module and whatever shows the frame: a window (SDL) or nothing
// (headless, which only counts what would have been drawn).
#pragma once

#include <memory>

#include "platform/math.h"
#include "platform/render/draw_stream.h"
#include "platform/render/sprite.h"

namespace vt {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;

    // Size of the drawable in pixels (the window's, at its pixel density).
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;

    // Called at the start of every frame, drawn or not, before it is built: picks up a new drawable size.
    virtual void StartFrame() {}
    // True when the target goes on showing the last presented frame until the next one (a window), so a
    // frame identical to it need not be drawn again.
    virtual bool keepsLastFrame() const { return false; }

    virtual void BeginFrame(Color clear) = 0;
    // Draws every batch of the stream in order; returns the number of draw calls made.
    virtual int Draw(const DrawStream& stream) = 0;
    // Reads the frame drawn so far as RGBA pixels (top row first); false if this back end has no pixels.
    virtual bool ReadPixels(Texture& out) {
        (void)out;
        return false;
    }
    virtual void Present() = 0;
};

// Draws nothing; the frame is still built, sorted and batched, so counts match a windowed run.
class HeadlessBackend final : public RenderBackend {
public:
    HeadlessBackend(int width = 0, int height = 0) : mWidth(width), mHeight(height) {}
    const char* name() const override { return "headless"; }
    // Zero means "follow Screen".
    int pixelWidth() const override;
    int pixelHeight() const override;
    void BeginFrame(Color) override {}
    int Draw(const DrawStream& stream) override { return static_cast<int>(stream.batches().size()); }
    void Present() override {}

private:
    int mWidth, mHeight;
};

}  // namespace vt
