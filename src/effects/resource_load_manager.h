// Loads assets out of asset bundle files (see asset_bundle.h) by path, keeping each bundle open once used.
//
//   vt::TexturePtr t = ResourceLoadManager::Load<vt::TexturePtr>("bundles/sky.vtb");
//
// The path names both the bundle file and the asset inside it: the asset whose name is the same string.
// Every failure (no file, a damaged file, no such asset, a kind the bundle lacks, a type that is no asset
// kind) gives none and logs an error naming the file and what was wrong. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "effects/asset_bundle.h"
#include "platform/routine.h"
#include "platform/time.h"

namespace vantrel {

// A load started by ResourceLoadManager::LoadAsync. The work is done when the request is made; the
// result is handed over from the next frame on, so callers written for a slow load behave the same way
// with a fast one, and frame by frame every run is alike. A routine may wait for it:
//
//   auto request = ResourceLoadManager::LoadAsync<ClipPtr>(path);
//   ClipPtr clip = co_await *request;
template <class T>
class AssetRequest {
public:
    AssetRequest(T asset, uint64_t frame) : mAsset(std::move(asset)), mFrame(frame) {}

    // True once a frame has begun since the request was made.
    bool isDone() const { return vt::Time::frameCount() != mFrame; }
    // The loaded asset once done; none before that.
    T asset() const { return isDone() ? mAsset : T{}; }

    bool await_ready() const noexcept { return isDone(); }
    void await_suspend(vt::Routine::Handle h) const noexcept { vt::NextFrame{}.await_suspend(h); }
    T await_resume() const { return mAsset; }

private:
    T mAsset;
    uint64_t mFrame;
};

class ResourceLoadManager {
public:
    // T is vt::GameObject* (an object template, owned by the open bundle), vt::TexturePtr or ClipPtr.
    template <class T>
    static T Load(const std::string& url) {
        if constexpr (std::is_same_v<T, vt::GameObject*>)
            return LoadObject(url);
        else if constexpr (std::is_same_v<T, vt::TexturePtr>)
            return LoadTexture(url);
        else if constexpr (std::is_same_v<T, ClipPtr>)
            return LoadClip(url);
        else {
            ReportUnsupportedType(url);
            return T{};
        }
    }

    template <class T>
    static std::shared_ptr<const AssetRequest<T>> LoadAsync(const std::string& url) {
        return std::make_shared<const AssetRequest<T>>(Load<T>(url), vt::Time::frameCount());
    }

    // Closes every open bundle. Object templates they handed out are freed (handles to them read as none);
    // textures and clips stay alive while someone holds them.
    static void UnloadAll();
    static size_t OpenBundleCount();

private:
    static vt::GameObject* LoadObject(const std::string& url);
    static vt::TexturePtr LoadTexture(const std::string& url);
    static ClipPtr LoadClip(const std::string& url);
    static void ReportUnsupportedType(const std::string& url);
};

}  // namespace vantrel
