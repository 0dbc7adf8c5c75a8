/*
 * Builds each frame as one stream of triangles, world first and UI after it, and hands it to the
 * back end unless the picture would be the same as the last one drawn. Renderers are asked for a
 * slot, culled against the camera's view, sorted, then told to emit. Two stream buffers swap roles
 * every frame, so the new stream can be compared with the previous one. The comparison also needs
 * the clear colour, size and texture versions, which are recorded only after a real draw.
 */
#include "platform/render/render_module.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/render/sprites.h"
#include "platform/render/ui_draw.h"
#include "platform/render/ui_geometry.h"
#include "platform/screen.h"
#include "platform/text/text_system.h"

namespace vt {
namespace {
RenderModule* gCurrent = nullptr;
}

int HeadlessBackend::pixelWidth() const { return mWidth > 0 ? mWidth : Screen::width(); }
int HeadlessBackend::pixelHeight() const { return mHeight > 0 ? mHeight : Screen::height(); }

RenderModule::RenderModule(std::unique_ptr<RenderBackend> backend)
    : mBackend(backend ? std::move(backend) : std::make_unique<HeadlessBackend>()) {
    mText = std::make_unique<TextSystem>();
    // Without an available text system no metrics are registered, though mText itself still exists
    // and is handed to the UI context.
    if (mText->available()) UIDrawLayers::SetTextMetrics(mText.get());
    gCurrent = this;
}

RenderModule::~RenderModule() {
    // Cleared only while it is still this module's own pointer, so metrics registered by someone
    // else later survive; gCurrent below follows the same rule.
    if (UIDrawLayers::textMetrics() == mText.get()) UIDrawLayers::SetTextMetrics(nullptr);
    if (gCurrent == this) gCurrent = nullptr;
}

RenderModule* RenderModule::Current() { return gCurrent; }

void RenderModule::Render() { RenderFrame(); }

void RenderModule::EndFrame() {
    if (mText) mText->EndFrame();
}

void RenderModule::BuildWorld(const Camera* camera) {
    if (!camera) return;
    const int w = mBackend->pixelWidth(), h = mBackend->pixelHeight();
    // RenderView divides by the height and by the aspect ratio, so an empty drawable must stop
    // here.
    if (w <= 0 || h <= 0) return;
    RenderView view(*camera, w, h);

    mItems.clear();
    for (Renderer* r : Renderer::All()) {
        if (!r->isActiveAndEnabled()) continue;
        RenderSlot slot;
        if (!r->Prepare(view, slot)) continue;
        if (!view.Overlaps(slot.worldBounds)) {
            ++mStats.culledItems;
            continue;
        }
        mItems.push_back(Item{slot.depth, r->sortingOrder, slot.texture, r->registrationOrder(), r, 0});
    }
    // The sequence number settles ties, which makes the order the same from frame to frame
    // although std::sort is not stable.
    std::sort(mItems.begin(), mItems.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    // Within a run of equal depth and order, group by texture (in order of first appearance) so the
    // run costs one draw call per texture.
    for (size_t i = 0; i < mItems.size();) {
        size_t j = i + 1;
        while (j < mItems.size() && mItems[j].depth == mItems[i].depth && mItems[j].order == mItems[i].order)
            ++j;
        // A run of two has nothing to regroup. From three on it can pay: textures A, B, A get
        // ranks 0, 1, 0 and become A, A, B.
        if (j - i > 2) {
            mRunTextures.clear();
            for (size_t k = i; k < j; ++k) {
                auto at = std::find(mRunTextures.begin(), mRunTextures.end(), mItems[k].texture);
                // Read the rank before the push_back below, which can invalidate the iterator. For
                // a new texture the rank equals the old size, which is the index it is about to
                // get.
                mItems[k].rank = static_cast<int>(at - mRunTextures.begin());
                if (at == mRunTextures.end()) mRunTextures.push_back(mItems[k].texture);
            }
            if (mRunTextures.size() > 1)
                // Rank, then the order of enabling: a stable grouping without a stable sort's buffer.
                std::sort(mItems.begin() + i, mItems.begin() + j, [](const Item& a, const Item& b) {
                    return a.rank != b.rank ? a.rank < b.rank : a.sequence < b.sequence;
                });
        }
        i = j;
    }
    for (const Item& it : mItems) it.renderer->Emit(view, mStream);
    mStats.worldItems = static_cast<int>(mItems.size());
}

bool RenderModule::SameAsLastDrawn(Color clear) const {
    if (!mLastValid || clear != mLastClear || mBackend->pixelWidth() != mLastWidth ||
        mBackend->pixelHeight() != mLastHeight || !mStream.SameGeometry(mLast))
        return false;
    // The same texture addresses; each must still be the same texture with the same pixels.
    for (size_t i = 0; i < mStream.batches().size(); ++i) {
        const Texture* t = mStream.batches()[i].texture;
        // A pending paint counts as a change because its pixels have not been made yet. The index
        // relies on SameGeometry having matched the batches first.
        if (t && (!t->painted() || mLastTextures[i] != std::pair(t->id.value, t->version))) return false;
    }
    return true;
}

void RenderModule::RememberDrawn(Color clear) {
    mLastValid = true;
    mLastClear = clear;
    mLastWidth = mBackend->pixelWidth();
    mLastHeight = mBackend->pixelHeight();
    mLastTextures.clear();
    // Batches without a texture also add an entry, so positions here match batch positions in
    // SameAsLastDrawn.
    for (const DrawBatch& b : mStream.batches())
        mLastTextures.emplace_back(b.texture ? b.texture->id.value : 0, b.texture ? b.texture->version : 0);
}

void RenderModule::RenderFrame() {
    mStats = RenderStats{};
    // The last frame's stream is kept to compare against; this frame is built into the other buffer.
    std::swap(mStream, mLast);
    mStream.Clear();
    Camera* camera = Camera::main();
    // Must come before anything asks for the pixel size, so that art scale, camera view and UI all
    // use the same one.
    mBackend->StartFrame();
    if (mArtFollowsScreen) Sprites::SetScale(SpriteFactory::ScaleForScreen(mBackend->pixelHeight()));
    // With no main camera the world part stays empty, but the UI is still drawn over black.
    const Color clear = camera ? camera->backgroundColor : Color::black();
    BuildWorld(camera);

    StreamUIContext ui(mStream, mBackend->pixelHeight(), mText.get());
    UIDrawLayers::DrawAll(ui);
    ui.Finish();
    mStats.uiCommands = ui.commandCount();

    mStats.triangles = static_cast<int>(mStream.indices().size() / 3);
    // A requested capture forces a draw, since ReadPixels needs a frame that has just been drawn.
    if (mBackend->keepsLastFrame() && !mCaptureRequested && SameAsLastDrawn(clear)) {
        mStats.unchanged = true;
        return;
    }
    mBackend->BeginFrame(clear);
    mStats.drawCalls = mBackend->Draw(mStream);
    if (mCaptureRequested) {
        mCaptureRequested = false;
        mHasCapture = mBackend->ReadPixels(mCapture);
    }
    mBackend->Present();
    // Recorded after Draw because a first upload may run a pending paint, which bumps the
    // texture's version; noting versions earlier would make the next identical frame look changed.
    RememberDrawn(clear);
}

}  // namespace vt
