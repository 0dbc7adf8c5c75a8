// Asset bundles: one file holding named object templates, textures and sound clips, and its writer.
//
// Layout (every integer is unsigned 32-bit little-endian):
//
//   "VTBUNDLE"  version (1)  entry count
//   per entry:  kind  name length  name (UTF-8)  payload length
//   the payloads, in table order, back to back, ending exactly at the end of the file
//
// Kinds and their payloads:
//   1 object   a template file's JSON text (see content.h); with several templates under "templates"
//              the first is the entry's object and may refer to the others by name
//   2 texture  width, height, then width * height pixels as R, G, B, A bytes, top row first
//   3 clip     a WAV file: 16-bit integer PCM, mono or stereo, 44100 Hz
//
// Two entries may share a name if their kinds differ (a level's template and its preview image).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/content/content.h"
#include "platform/render/sprite.h"

namespace vantrel {

enum class AssetKind : uint32_t { Object = 1, Texture = 2, Clip = 3 };
const char* ToString(AssetKind kind);

using ClipPtr = std::shared_ptr<const vt::AudioClip>;

class AssetBundleWriter {
public:
    void AddObject(std::string name, std::string_view templateJson);
    void AddTexture(std::string name, const vt::Texture& image);
    // Reads a PNG file from disk into a texture entry; false (and a logged error) when it cannot.
    bool AddTextureFile(std::string name, const std::filesystem::path& png);
    void AddClip(std::string name, const vt::AudioClip& clip);
    // Any payload as it is, for tools and for tests that need a damaged one.
    void Add(std::string name, AssetKind kind, std::vector<uint8_t> payload);

    std::vector<uint8_t> Bytes() const;
    // Writes the bundle; false (and a logged error naming the file) when it cannot.
    bool Save(const std::filesystem::path& file) const;

private:
    struct Entry {
        std::string name;
        AssetKind kind;
        std::vector<uint8_t> payload;
    };
    std::vector<Entry> mEntries;
};

// An opened bundle: the whole file is read and its table checked when it opens; each asset is decoded
// on first request and kept, so later requests give the same object.
class AssetBundle {
public:
    // nullptr, with the reason in error, when the file cannot be read or is damaged.
    static std::unique_ptr<AssetBundle> Open(const std::filesystem::path& file, std::string& error);
    static std::unique_ptr<AssetBundle> FromBytes(std::vector<uint8_t> bytes, std::string source,
                                                  std::string& error);

    const std::string& source() const { return mSource; }
    bool Contains(const std::string& name, AssetKind kind) const { return FindEntry(name, kind) != nullptr; }

    // Each gives none, with the reason in error, when the bundle has no such asset or it is damaged.
    // Object templates are owned by the bundle and live as long as it does.
    vt::GameObject* LoadObject(const std::string& name, std::string& error);
    vt::TexturePtr LoadTexture(const std::string& name, std::string& error);
    ClipPtr LoadClip(const std::string& name, std::string& error);

private:
    struct Entry {
        std::string name;
        AssetKind kind;
        size_t offset;
        size_t length;
    };
    AssetBundle() = default;
    const Entry* FindEntry(const std::string& name, AssetKind kind) const;
    // The entry, or nullptr with an error telling a missing name from a kind the bundle lacks.
    const Entry* Require(const std::string& name, AssetKind kind, std::string& error) const;
    std::span<const uint8_t> Payload(const Entry& e) const { return {mBytes.data() + e.offset, e.length}; }

    std::string mSource;
    std::vector<uint8_t> mBytes;
    std::vector<Entry> mEntries;
    std::map<std::pair<std::string, AssetKind>, size_t> mIndex;  // entries by name and kind
    std::map<std::string, std::unique_ptr<vt::TemplateLibrary>> mObjects;
    std::map<std::string, vt::GameObject*> mObjectRoots;
    std::map<std::string, vt::TexturePtr> mTextures;
    std::map<std::string, ClipPtr> mClips;
};

}  // namespace vantrel
