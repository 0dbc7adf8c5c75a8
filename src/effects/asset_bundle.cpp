/*
 * Packs named objects, textures and clips into one binary bundle and reads them back on demand.
 * The writer collects payloads and lays them out as a header, a table of entries and then the
 * payloads in table order. FromBytes checks that whole layout before it returns a bundle, so the
 * loaders can slice payloads by offset and length alone. Each loader looks in its cache first,
 * then finds the entry through Require, decodes it and caches the result; a failure is not cached,
 * so a later call tries again.
 */
#include "effects/asset_bundle.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/audio/wav.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/render/png.h"

namespace vantrel {
namespace {
// Eight letters with no terminating zero, so sizeof is exactly the number of bytes written and
// compared.
constexpr char kMagic[8] = {'V', 'T', 'B', 'U', 'N', 'D', 'L', 'E'};
constexpr uint32_t kVersion = 1;
constexpr uint32_t kMaxNameLength = 4096;
// Three 32-bit fields; an entry with an empty name takes no more than this in the table.
constexpr size_t kMinEntrySize = 12;  // kind, name length, payload length

// Writes the low byte first on every platform: 0x01020304 becomes 04 03 02 01. Get32 is its
// inverse.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
uint32_t Get32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Reads little-endian fields from a byte range without ever stepping past its end.
struct Cursor {
    std::span<const uint8_t> bytes;
    size_t pos = 0;
    // Does not wrap below zero as long as pos moves only after a check against it, as Read32 and
    // FromBytes do.
    size_t left() const { return bytes.size() - pos; }
    bool Read32(uint32_t& v) {
        // A failed read leaves both v and pos unchanged.
        if (left() < 4) return false;
        v = Get32(bytes.data() + pos);
        pos += 4;
        return true;
    }
};

bool KnownKind(uint32_t k) { return k >= 1 && k <= 3; }
}  // namespace

const char* ToString(AssetKind kind) {
    switch (kind) {
        case AssetKind::Object:
            return "object";
        case AssetKind::Texture:
            return "texture";
        case AssetKind::Clip:
            return "clip";
    }
    return "unknown";
}

// Writer.

void AssetBundleWriter::AddObject(std::string name, std::string_view templateJson) {
    // The text is stored as it is; it is first parsed in LoadObject.
    Add(std::move(name), AssetKind::Object, std::vector<uint8_t>(templateJson.begin(), templateJson.end()));
}

// The payload is width, height, then four bytes per pixel, so a 2 x 3 image takes 8 + 24 = 32
// bytes. A negative side counts as 0.
void AssetBundleWriter::AddTexture(std::string name, const vt::Texture& image) {
    const size_t count =
        static_cast<size_t>(std::max(image.width, 0)) * static_cast<size_t>(std::max(image.height, 0));
    std::vector<uint8_t> b;
    b.reserve(8 + count * 4);
    Put32(b, static_cast<uint32_t>(std::max(image.width, 0)));
    Put32(b, static_cast<uint32_t>(std::max(image.height, 0)));
    for (size_t i = 0; i < count; ++i) {
        // Missing pixels are written as 0, so the payload length agrees with the size in front of
        // it, which LoadTexture insists on.
        const uint32_t px = i < image.pixels.size() ? image.pixels[i] : 0;  // 0xAABBGGRR: R is the low byte
        Put32(b, px);
    }
    Add(std::move(name), AssetKind::Texture, std::move(b));
}

bool AssetBundleWriter::AddTextureFile(std::string name, const std::filesystem::path& png) {
    vt::Texture image;
    if (!vt::LoadPng(png.string(), image)) return false;
    AddTexture(std::move(name), image);
    return true;
}

void AssetBundleWriter::AddClip(std::string name, const vt::AudioClip& clip) {
    Add(std::move(name), AssetKind::Clip, vt::EncodeWav(clip));
}

// Callers must keep each pair of name and kind unique and names within kMaxNameLength, or
// FromBytes refuses the bundle.
void AssetBundleWriter::Add(std::string name, AssetKind kind, std::vector<uint8_t> payload) {
    mEntries.push_back({std::move(name), kind, std::move(payload)});
}

// No offsets are stored; the reader derives them from the lengths, so both loops must go in the
// same order. One object named "a" with 5 bytes of text gives 16 + 13 + 5 = 34 bytes.
std::vector<uint8_t> AssetBundleWriter::Bytes() const {
    std::vector<uint8_t> b(std::begin(kMagic), std::end(kMagic));
    Put32(b, kVersion);
    Put32(b, static_cast<uint32_t>(mEntries.size()));
    for (const Entry& e : mEntries) {
        Put32(b, static_cast<uint32_t>(e.kind));
        Put32(b, static_cast<uint32_t>(e.name.size()));
        b.insert(b.end(), e.name.begin(), e.name.end());
        Put32(b, static_cast<uint32_t>(e.payload.size()));
    }
    for (const Entry& e : mEntries) b.insert(b.end(), e.payload.begin(), e.payload.end());
    return b;
}

bool AssetBundleWriter::Save(const std::filesystem::path& file) const {
    const auto bytes = Bytes();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out)
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        vt::Log::Error("Could not write asset bundle " + file.string());
        return false;
    }
    return true;
}

// Reader.

std::unique_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "the file cannot be opened";
        return nullptr;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "the file cannot be read";
        return nullptr;
    }
    return FromBytes(std::move(bytes), file.string(), error);
}

std::unique_ptr<AssetBundle> AssetBundle::FromBytes(std::vector<uint8_t> bytes, std::string source,
                                                    std::string& error) {
    // The size is tested first so that memcmp does not read past a short buffer.
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        error = "not an asset bundle (no VTBUNDLE header)";
        return nullptr;
    }
    Cursor c{bytes, sizeof kMagic};
    uint32_t version = 0, count = 0;
    if (!c.Read32(version) || !c.Read32(count)) {
        error = "the header is cut short";
        return nullptr;
    }
    if (version != kVersion) {
        error = "bundle version " + std::to_string(version) + " is not supported (expected " +
                std::to_string(kVersion) + ")";
        return nullptr;
    }
    // Checked before reserve, so a false count cannot ask for a huge allocation: 30 bytes left
    // allow at most 2 entries. Dividing avoids the overflow that multiplying count could cause.
    if (count > c.left() / kMinEntrySize) {
        error = "the table of " + std::to_string(count) + " entries runs past the end of the file";
        return nullptr;
    }

    auto bundle = std::unique_ptr<AssetBundle>(new AssetBundle());
    bundle->mEntries.reserve(count);
    // 64 bits wide, because the sum of several 32-bit lengths may not fit in 32.
    uint64_t payloadBytes = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const std::string where = "table entry " + std::to_string(i);
        uint32_t kind = 0, nameLength = 0, length = 0;
        if (!c.Read32(kind) || !c.Read32(nameLength)) {
            error = where + " is cut short";
            return nullptr;
        }
        // Must pass before the number is cast to AssetKind below.
        if (!KnownKind(kind)) {
            error = where + " has unknown kind " + std::to_string(kind);
            return nullptr;
        }
        if (nameLength > kMaxNameLength || nameLength > c.left()) {
            error =
                where + " has a name length (" + std::to_string(nameLength) + ") past the end of the table";
            return nullptr;
        }
        std::string name(reinterpret_cast<const char*>(bytes.data() + c.pos), nameLength);
        c.pos += nameLength;
        if (!c.Read32(length)) {
            error = where + " ('" + name + "') is cut short";
            return nullptr;
        }
        // The key is name and kind together, so a texture and a clip may share a name. The value
        // is the entry's position in mEntries, which is why this comes before the push_back.
        if (!bundle->mIndex.try_emplace({name, static_cast<AssetKind>(kind)}, bundle->mEntries.size())
                 .second) {
            error = "two " + std::string(ToString(static_cast<AssetKind>(kind))) + " entries are named '" +
                    name + "'";
            return nullptr;
        }
        // The offset stays 0 for now, since payloads start only where the whole table ends.
        bundle->mEntries.push_back({std::move(name), static_cast<AssetKind>(kind), 0, length});
        payloadBytes += length;
    }
    if (payloadBytes > c.left()) {
        error = "the payloads (" + std::to_string(payloadBytes) + " bytes) run past the end of the file (" +
                std::to_string(c.left()) + " bytes left)";
        return nullptr;
    }
    // Together with the check above this demands an exact fit, so the payloads end at the last
    // byte.
    if (payloadBytes < c.left()) {
        error = std::to_string(c.left() - payloadBytes) + " stray bytes follow the last payload";
        return nullptr;
    }
    // If the table ends at byte 60 and the lengths are 10 and 5, the offsets become 60 and 70.
    size_t offset = c.pos;
    for (Entry& e : bundle->mEntries) {
        e.offset = offset;
        offset += e.length;
    }
    bundle->mSource = std::move(source);
    // Moved last, because the cursor still views this buffer until here. Entries hold offsets, not
    // pointers, so the move does not disturb them.
    bundle->mBytes = std::move(bytes);
    return bundle;
}

const AssetBundle::Entry* AssetBundle::FindEntry(const std::string& name, AssetKind kind) const {
    const auto it = mIndex.find({name, kind});
    return it == mIndex.end() ? nullptr : &mEntries[it->second];
}

const AssetBundle::Entry* AssetBundle::Require(const std::string& name, AssetKind kind,
                                               std::string& error) const {
    if (const Entry* e = FindEntry(name, kind)) return e;
    // Gathers the kinds stored under this name, to tell a wrong kind from a missing asset: a clip
    // asked for as a texture gives "'boom' is a clip, not a texture".
    std::string held;
    for (const Entry& e : mEntries)
        if (e.name == name) held += std::string(held.empty() ? "" : ", ") + ToString(e.kind);
    if (held.empty())
        error = "it holds no asset named '" + name + "'";
    else
        error = "'" + name + "' is a " + held + ", not a " + ToString(kind);
    return nullptr;
}

vt::GameObject* AssetBundle::LoadObject(const std::string& name, std::string& error) {
    if (auto it = mObjectRoots.find(name); it != mObjectRoots.end()) return it->second;
    const Entry* e = Require(name, AssetKind::Object, error);
    if (!e) return nullptr;
    const auto bytes = Payload(*e);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto library = std::make_unique<vt::TemplateLibrary>();
    if (!library->LoadText(text, "object '" + name + "'", error) || !library->Link(error)) return nullptr;
    // The text parsed above, so this parse succeeds; the first template listed is the entry's object.
    std::string ignored;
    const auto doc = vt::Json::Parse(text, ignored);
    // The text is either a document with a "templates" list or a single template by itself. An
    // empty list leaves this null and ends in the error below.
    const vt::OrderedJson* first = nullptr;
    if (doc && doc->contains("templates")) {
        if (!(*doc)["templates"].empty()) first = &(*doc)["templates"][0];
    } else if (doc) {
        first = &*doc;
    }
    vt::GameObject* root = first ? library->Get(first->value("name", std::string())) : nullptr;
    if (!root) {
        error = "object '" + name + "' holds no template";
        return nullptr;
    }
    // The returned root comes from this library, so the library is kept with the bundle instead of
    // being dropped when the call ends.
    mObjects[name] = std::move(library);
    mObjectRoots[name] = root;
    return root;
}

vt::TexturePtr AssetBundle::LoadTexture(const std::string& name, std::string& error) {
    if (auto it = mTextures.find(name); it != mTextures.end()) return it->second;
    const Entry* e = Require(name, AssetKind::Texture, error);
    if (!e) return nullptr;
    const auto bytes = Payload(*e);
    if (bytes.size() < 8) {
        error = "texture '" + name + "' is cut short";
        return nullptr;
    }
    const uint64_t width = Get32(bytes.data()), height = Get32(bytes.data() + 4);
    // Limiting each side to 65536 first keeps the product within 2^34, far from wrapping in 64
    // bits, so the comparison with the payload size can be relied on.
    if (width > 1u << 16 || height > 1u << 16 || width * height * 4 != bytes.size() - 8) {
        error = "texture '" + name + "' is " + std::to_string(width) + " x " + std::to_string(height) +
                " but holds " + std::to_string(bytes.size() - 8) + " bytes of pixels";
        return nullptr;
    }
    auto texture = std::make_shared<vt::Texture>();
    texture->name = name;
    texture->width = static_cast<int>(width);
    texture->height = static_cast<int>(height);
    texture->pixels.resize(width * height);
    // Read byte by byte, which suits a payload at any alignment and a host of either byte order.
    for (size_t i = 0; i < texture->pixels.size(); ++i) texture->pixels[i] = Get32(bytes.data() + 8 + i * 4);
    mTextures[name] = texture;
    return texture;
}

ClipPtr AssetBundle::LoadClip(const std::string& name, std::string& error) {
    if (auto it = mClips.find(name); it != mClips.end()) return it->second;
    const Entry* e = Require(name, AssetKind::Clip, error);
    if (!e) return nullptr;
    vt::AudioClip clip;
    if (!vt::DecodeWav(Payload(*e), name, clip, error)) {
        // Puts the clip's name in front of the decoder's own message.
        error = "clip '" + name + "': " + error;
        return nullptr;
    }
    ClipPtr shared = vt::AudioClip::Share(std::move(clip));
    mClips[name] = shared;
    return shared;
}

}  // namespace vantrel
