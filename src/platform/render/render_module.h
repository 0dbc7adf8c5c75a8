// The render module: once per frame, after LateUpdate, draws the scene's renderers through the main
// camera, then the screen-space UI layers, into the back end (a window or headless).
//
//   engine.AddModule<vt::RenderModule>();                      // headless: builds and counts the frame
//   engine.AddModule<vt::RenderModule>(window.CreateBackend()); // draws into an SDL window
//
// The module also starts the text module (when the font is found) and registers it as the UI's text
// metrics, so wrapping and measuring work the same headless and in a window.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/render/draw_stream.h"
#include "platform/render/render_backend.h"
#include "platform/render/renderer.h"

namespace vt {

class Camera;
class TextSystem;

class RenderModule : public EngineModule {
public:
    explicit RenderModule(std::unique_ptr<RenderBackend> backend = nullptr);
    ~RenderModule() override;

    void Render() override;
    void EndFrame() override;

    // Builds and draws one frame now (the window loop redraws this way while the game is paused). On a
    // back end that keeps its picture, a frame identical to the last one drawn is built but not drawn
    // again, so a still screen costs little.
    void RenderFrame();
    // The next frame is drawn even if nothing changed (the window was uncovered and lost its picture).
    void Redraw() { mLastValid = false; }

    // When on, the sprite set is repainted at the drawable's scale as the window changes size, so the
    // art stays sharp (windowed runs); off by default so tests see the art at scale 1.
    void SetArtFollowsScreen(bool on) { mArtFollowsScreen = on; }

    RenderBackend& backend() { return *mBackend; }
    const RenderStats& lastFrame() const { return mStats; }
    TextSystem* text() { return mText.get(); }

    // The next rendered frame is kept as RGBA pixels; back ends without pixels keep nothing.
    void RequestCapture() {
        mCaptureRequested = true;
        mHasCapture = false;
    }
    bool hasCapture() const { return mHasCapture; }
    const Texture& capture() const { return mCapture; }

    // The current module of the running engine, or nullptr.
    static RenderModule* Current();

private:
    void BuildWorld(const Camera* camera);
    bool SameAsLastDrawn(Color clear) const;
    void RememberDrawn(Color clear);

    std::unique_ptr<RenderBackend> mBackend;
    std::unique_ptr<TextSystem> mText;
    DrawStream mStream;
    RenderStats mStats;
    // What the back end shows now: the last frame drawn, its clear colour, size and texture versions.
    DrawStream mLast;
    Color mLastClear;
    int mLastWidth = 0, mLastHeight = 0;
    std::vector<std::pair<uint64_t, uint32_t>> mLastTextures;
    bool mLastValid = false;
    struct Item {
        float depth;
        int order;
        const Texture* texture;
        uint64_t sequence;
        Renderer* renderer;
        int rank;
    };
    std::vector<Item> mItems;
    std::vector<const Texture*> mRunTextures;
    bool mArtFollowsScreen = false;
    bool mCaptureRequested = false;
    bool mHasCapture = false;
    Texture mCapture;
};

}  // namespace vt
