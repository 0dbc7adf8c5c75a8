#include "effects/resource_load_manager.h"

#include <map>

#include "platform/log.h"

namespace vantrel {
namespace {
// Open bundles by the path they were loaded with. A file that fails to open is not kept, so a later
// load tries it again.
std::map<std::string, std::unique_ptr<AssetBundle>>& Bundles() {
    static std::map<std::string, std::unique_ptr<AssetBundle>> bundles;
    return bundles;
}

void Report(const char* kind, const std::string& url, const std::string& what) {
    vt::Log::Error(std::string("Cannot load ") + kind + " from asset bundle " + url + ": " + what);
}

AssetBundle* OpenBundle(const std::string& url, const char* kind) {
    auto& bundles = Bundles();
    if (auto it = bundles.find(url); it != bundles.end()) return it->second.get();
    std::string error;
    std::unique_ptr<AssetBundle> bundle;
    try {
        bundle = AssetBundle::Open(url, error);
    } catch (const std::exception& e) {  // out of memory on a huge file, or a filesystem error
        error = e.what();
    }
    if (!bundle) {
        Report(kind, url, error);
        return nullptr;
    }
    return bundles.emplace(url, std::move(bundle)).first->second.get();
}

// Opens the bundle and asks it for the asset named url; any failure is logged and gives none.
template <class T, class F>
T LoadFrom(const std::string& url, AssetKind kind, F load) {
    AssetBundle* bundle = OpenBundle(url, ToString(kind));
    if (!bundle) return T{};
    std::string error;
    T asset{};
    try {
        asset = load(*bundle, error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!asset) Report(ToString(kind), url, error);
    return asset;
}
}  // namespace

vt::GameObject* ResourceLoadManager::LoadObject(const std::string& url) {
    return LoadFrom<vt::GameObject*>(url, AssetKind::Object,
                                     [&](AssetBundle& b, std::string& e) { return b.LoadObject(url, e); });
}

vt::TexturePtr ResourceLoadManager::LoadTexture(const std::string& url) {
    return LoadFrom<vt::TexturePtr>(url, AssetKind::Texture,
                                    [&](AssetBundle& b, std::string& e) { return b.LoadTexture(url, e); });
}

ClipPtr ResourceLoadManager::LoadClip(const std::string& url) {
    return LoadFrom<ClipPtr>(url, AssetKind::Clip,
                             [&](AssetBundle& b, std::string& e) { return b.LoadClip(url, e); });
}

void ResourceLoadManager::ReportUnsupportedType(const std::string& url) {
    vt::Log::Error("Cannot load from asset bundle " + url +
                   ": the requested type is not an object, texture or clip");
}

void ResourceLoadManager::UnloadAll() { Bundles().clear(); }

size_t ResourceLoadManager::OpenBundleCount() { return Bundles().size(); }

}  // namespace vantrel
