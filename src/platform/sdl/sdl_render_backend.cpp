/*
 * Draws the engine's batches through an SDL_Renderer and keeps a cache of SDL textures keyed by
 * texture id. BeginFrame advances the frame counter and clears, Draw uploads what each batch needs
 * and submits it, and Present shows the result and now and then drops stale textures. The frame
 * counter is the cache's clock: Upload stamps entries with it and Evict compares against it.
 */
#include "platform/sdl/sdl_render_backend.h"

#include <SDL.h>

#include <cstddef>
#include <unordered_map>

#include "platform/log.h"
#include "platform/screen.h"

namespace vt {
namespace {
// Draw hands DrawVertex arrays to SDL by reinterpret_cast, so size and field offsets must agree; a
// change to DrawVertex that breaks this stops the build here.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

class SdlRenderBackend final : public RenderBackend {
public:
    explicit SdlRenderBackend(SDL_Renderer* r) : mRenderer(r) {
        // Batches without a texture blend by this renderer setting; textures carry their own mode,
        // set in Upload.
        SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
        UpdateSize();
    }
    ~SdlRenderBackend() override {
        // SDL textures belong to their renderer, so this must run while the renderer still exists.
        for (auto& [id, e] : mTextures) SDL_DestroyTexture(e.texture);
    }

    const char* name() const override { return "sdl"; }
    int pixelWidth() const override { return mWidth; }
    int pixelHeight() const override { return mHeight; }

    void StartFrame() override { UpdateSize(); }
    bool keepsLastFrame() const override { return true; }

    void BeginFrame(Color clear) override {
        UpdateSize();
        ++mFrame;
        // Draw assumes it starts unclipped, so the renderer has to be put in that state.
        SDL_RenderSetClipRect(mRenderer, nullptr);
        SDL_SetRenderDrawColor(mRenderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255);
        SDL_RenderClear(mRenderer);
    }

    int Draw(const DrawStream& stream) override {
        const auto* vertices = reinterpret_cast<const SDL_Vertex*>(stream.vertices().data());
        const int vertexCount = static_cast<int>(stream.vertices().size());
        const int* indices = stream.indices().data();
        bool clipped = false;
        ClipRect clip;
        int calls = 0;
        for (const DrawBatch& b : stream.batches()) {
            if (b.indexCount == 0) continue;
            // The clip is sent to SDL only when it changes: three batches in a row with the same
            // rectangle set it once.
            if (b.clipped != clipped || (b.clipped && !(b.clip == clip))) {
                clipped = b.clipped;
                clip = b.clip;
                SDL_Rect r{clip.x, clip.y, clip.width, clip.height};
                SDL_RenderSetClipRect(mRenderer, clipped ? &r : nullptr);
            }
            if (clipped && (clip.width <= 0 || clip.height <= 0)) continue;
            SDL_Texture* tex = b.texture ? Upload(*b.texture) : nullptr;
            // Without this, a batch whose texture failed would be drawn as plain coloured shapes.
            if (b.texture && !tex) continue;
            SDL_RenderGeometry(mRenderer, tex, vertices, vertexCount, indices + b.firstIndex,
                               static_cast<int>(b.indexCount));
            ++calls;
        }
        if (clipped) SDL_RenderSetClipRect(mRenderer, nullptr);
        return calls;
    }

    bool ReadPixels(Texture& out) override {
        out.width = mWidth;
        out.height = mHeight;
        // Sized before the read because SDL writes straight into it, at four bytes a pixel. After
        // a failure the caller is left with zeroed pixels and an unchanged version.
        out.pixels.assign(static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight), 0);
        if (SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_ABGR8888, out.pixels.data(),
                                 mWidth * 4) != 0) {
            Log::Error(std::string("Could not read the frame's pixels: ") + SDL_GetError());
            return false;
        }
        // Makes Upload notice the new pixels if this texture is drawn.
        ++out.version;
        return true;
    }

    void Present() override {
        SDL_RenderPresent(mRenderer);
        // Checked at frames 120, 240, 360 and so on. A texture last used in frame 100 is 260
        // frames old at 360 and stays; at 480 it is 380 old and goes.
        if (mFrame % 120 == 0) Evict();
    }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };

    void UpdateSize() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(mRenderer, &w, &h);
        // A zero size is ignored and the last good one kept.
        if (w > 0 && h > 0 && (w != mWidth || h != mHeight)) {
            mWidth = w;
            mHeight = h;
            Screen::SetSize(w, h);
        }
    }

    SDL_Texture* Upload(const Texture& t) {
        t.EnsurePainted();
        // Too few pixels would make SDL_UpdateTexture read past the end of the vector.
        if (t.width <= 0 || t.height <= 0 || t.pixels.size() < static_cast<size_t>(t.width) * t.height)
            return nullptr;
        Entry& e = mTextures[t.id.value];
        e.lastUsed = mFrame;
        if (e.texture && e.version == t.version && e.width == t.width && e.height == t.height)
            return e.texture;
        // An SDL texture cannot change size, so a new size needs a new one; a new version alone
        // reuses it and only replaces the pixels.
        if (e.texture && (e.width != t.width || e.height != t.height)) {
            SDL_DestroyTexture(e.texture);
            e.texture = nullptr;
        }
        if (!e.texture) {
            e.texture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                          t.width, t.height);
            if (!e.texture) {
                Log::Error("Could not create texture '" + t.name + "': " + SDL_GetError());
                // Leaves no null texture in the cache, and the next draw tries again. The
                // reference e is invalid from here on.
                mTextures.erase(t.id.value);
                return nullptr;
            }
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
            e.width = t.width;
            e.height = t.height;
        }
        SDL_UpdateTexture(e.texture, nullptr, t.pixels.data(), t.width * 4);
        e.version = t.version;
        return e.texture;
    }

    // Textures not drawn for a while (a label that changed, a freed image) give their memory back.
    void Evict() {
        for (auto it = mTextures.begin(); it != mTextures.end();) {
            if (mFrame - it->second.lastUsed > 300) {
                SDL_DestroyTexture(it->second.texture);
                it = mTextures.erase(it);
            } else {
                ++it;
            }
        }
    }

    SDL_Renderer* mRenderer;
    int mWidth = 0, mHeight = 0;
    uint64_t mFrame = 0;
    std::unordered_map<uint64_t, Entry> mTextures;
};
}  // namespace

std::unique_ptr<RenderBackend> MakeSdlRenderBackend(SDL_Renderer* renderer) {
    return std::make_unique<SdlRenderBackend>(renderer);
}

}  // namespace vt
