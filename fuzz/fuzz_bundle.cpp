// The bundle reader: the table of any bytes, then every entry it lists decoded as its kind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "effects/asset_bundle.h"
#include "game_content.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {
// The names and kinds of the table of a bundle that opened (its layout: magic, version, count, entries).
std::vector<std::pair<std::string, vantrel::AssetKind>> Listed(const std::vector<std::uint8_t>& b) {
    // Assembles a 32-bit value from four bytes, lowest first, so the result does not depend on the
    // machine's byte order or on alignment: 10 01 00 00 in hexadecimal gives 0x110. Nothing here
    // checks bounds, so this must run only on bytes that FromBytes has accepted.
    auto get32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
               static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
    };
    std::vector<std::pair<std::string, vantrel::AssetKind>> out;
    const std::uint32_t count = get32(12);
    std::size_t at = 16;
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto kind = static_cast<vantrel::AssetKind>(get32(at));
        const std::uint32_t length = get32(at + 4);
        out.emplace_back(std::string(reinterpret_cast<const char*>(b.data() + at + 8), length), kind);
        // An entry is a four-byte kind, a four-byte length, the name, and four more bytes that are
        // stepped over here. A five-letter name therefore moves the position by 17.
        at += 12 + length;
    }
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static vt::Engine engine;
    // Runs on the first input only, after the engine above exists. A failed load aborts, since no
    // later input could be tested properly without the content.
    static const bool loaded = [] {
        std::string error;
        if (!vantrel::LoadGameContent(vantrel::ContentDir(), error)) std::abort();
        return true;
    }();
    (void)loaded;
    vt::Log::SetEchoToStderr(false);
    std::vector<std::uint8_t> bytes(data, data + size);
    std::string error;
    auto bundle = vantrel::AssetBundle::FromBytes(bytes, "fuzz.vtb", error);
    if (!bundle) return 0;
    for (const auto& [name, kind] : Listed(bytes)) {
        // The kind is a raw number cast to the enum, so a value that matches no case loads
        // nothing.
        switch (kind) {
            case vantrel::AssetKind::Object:
                (void)bundle->LoadObject(name, error);
                break;
            case vantrel::AssetKind::Texture:
                (void)bundle->LoadTexture(name, error);
                break;
            case vantrel::AssetKind::Clip:
                (void)bundle->LoadClip(name, error);
                break;
        }
    }
    return 0;
}
