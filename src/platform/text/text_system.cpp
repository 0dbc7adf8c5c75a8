/*
 * Measures, wraps and renders text through SDL_ttf, keeping fonts, layouts and line images in
 * separate maps. A request rounds the style's font size to whole pixels and packs its inputs into
 * mKey; a hit only refreshes the entry's last-used frame, while a miss opens or reuses a font,
 * does the work and stores the result. The two text caches share the mKey buffer, so nothing
 * called between building a key and storing under it may rebuild it. EndFrame advances the frame
 * counter that ages both caches.
 */
#include "platform/text/text_system.h"

#include <SDL_ttf.h>

#include <cmath>

#include "platform/log.h"

namespace vt {
namespace {
const TexturePtr kNoTexture;
const TextLayout kEmptyLayout;

// Packs the inputs as raw bytes, with the fixed-size fields first and the text last, so no
// separator is needed and different texts cannot run into the numbers. Clearing keeps the string's
// capacity for the next lookup.
void AppendKey(std::string& key, std::string_view text, int size, FontStyle style, float wrap,
               float spacing) {
    key.clear();
    key.append(reinterpret_cast<const char*>(&size), sizeof size);
    key.push_back(style == FontStyle::Bold ? 'b' : 'n');
    key.append(reinterpret_cast<const char*>(&wrap), sizeof wrap);
    key.append(reinterpret_cast<const char*>(&spacing), sizeof spacing);
    key.append(text);
}
}  // namespace

// Availability is granted last, after one real font has opened at 24 pixels. A file that exists
// but cannot be opened therefore leaves the system unavailable, though mTtfStarted still makes the
// destructor shut the library down.
TextSystem::TextSystem(const FontSearch& search) : mFiles(FindFonts(search)) {
    if (!mFiles.found()) {
        std::string paths;
        for (const std::string& p : mFiles.looked) paths += (paths.empty() ? "" : ", ") + p;
        Log::Error("Font DejaVu Sans not found (looked at: " + paths +
                   "); text will not be drawn. Install fonts-dejavu-core or set VANTREL_FONT_DIR.");
        return;
    }
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text: the font library did not start: ") + TTF_GetError());
        return;
    }
    mTtfStarted = true;
    if (!Font(FontStyle::Normal, 24)) return;
    mAvailable = true;
}

// Fonts must be closed before TTF_Quit. Null entries, left by failed opens, are skipped.
TextSystem::~TextSystem() {
    mLines.clear();
    for (auto& [key, font] : mFonts)
        if (font) TTF_CloseFont(static_cast<TTF_Font*>(font));
    mFonts.clear();
    if (mTtfStarted) TTF_Quit();
}

void* TextSystem::Font(FontStyle style, int pixelSize) {
    const bool bold = style == FontStyle::Bold;
    // Normal and bold get neighbouring numbers: size 24 gives 48 for normal and 49 for bold.
    const int key = pixelSize * 2 + (bold ? 1 : 0);
    auto it = mFonts.find(key);
    if (it != mFonts.end()) return it->second;
    const std::string& path = bold && !mFiles.bold.empty() ? mFiles.bold : mFiles.regular;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        Log::Error("Text: could not open font " + path + ": " + TTF_GetError());
    } else {
        // Without a bold file the regular face was opened above, so SDL_ttf thickens it instead.
        if (bold && mFiles.bold.empty()) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // A failed open is stored as null too, so the same size and style is neither retried nor
    // logged again.
    mFonts.emplace(key, font);
    return font;
}

int TextSystem::PixelSize(const TextStyle& style) const {
    // Rounds to the nearest pixel, so 23.6 and 24.2 share a font and cache entries; 0.3 rounds to
    // 0 and is raised to 1.
    return std::clamp(static_cast<int>(std::lround(style.fontSize)), 1, 512);
}

float TextSystem::MeasureRaw(void* font, std::string_view utf8) {
    if (utf8.empty() || !font) return 0.0f;
    // A string_view need not end in a null byte, which SDL_ttf requires, hence the copy.
    mScratch.assign(utf8);
    int w = 0, h = 0;
    TTF_SizeUTF8(static_cast<TTF_Font*>(font), mScratch.c_str(), &w, &h);
    return static_cast<float>(w);
}

float TextSystem::LineWidth(std::string_view utf8, const TextStyle& style) {
    if (!mAvailable) return 0.0f;
    return MeasureRaw(Font(style.style, PixelSize(style)), utf8);
}

float TextSystem::LineHeight(const TextStyle& style) {
    if (!mAvailable) return 0.0f;
    void* font = Font(style.style, PixelSize(style));
    return font ? static_cast<float>(TTF_FontHeight(static_cast<TTF_Font*>(font))) * style.lineSpacing : 0.0f;
}

// The returned reference survives later insertions, since unordered_map does not move its
// elements, but not the eviction of its entry in EndFrame.
const TextLayout& TextSystem::Layout(std::string_view utf8, const TextStyle& style, float wrapWidth) {
    if (!mAvailable) return kEmptyLayout;
    const int size = PixelSize(style);
    // Styles that do not wrap and widths of zero or less all become 0, so they share one entry
    // whatever width was passed.
    const float wrap = style.wrap && wrapWidth > 0 ? wrapWidth : 0.0f;
    AppendKey(mKey, utf8, size, style.style, wrap, style.lineSpacing);
    auto it = mLayouts.find(mKey);
    if (it != mLayouts.end()) {
        it->second.lastUsed = mFrame;
        return it->second.layout;
    }
    void* font = Font(style.style, size);
    TextLayout layout;
    const float lineHeight = LineHeight(style);
    const float fontHeight = font ? static_cast<float>(TTF_FontHeight(static_cast<TTF_Font*>(font))) : 0.0f;
    auto lines = WrapText(utf8, wrap, [&](std::string_view s) { return MeasureRaw(font, s); });
    float y = 0;
    for (auto& text : lines) {
        TextLine line;
        line.width = MeasureRaw(font, text);
        line.text = std::move(text);
        line.y = y;
        layout.size.x = std::max(layout.size.x, line.width);
        layout.lines.push_back(std::move(line));
        y += lineHeight;
    }
    // Line spacing counts between lines but not below the last one. With font height 20 and
    // spacing 1.5, three lines start at 0, 30 and 60, y ends at 90, and the block is 90 - 30 + 20
    // = 80 high.
    layout.size.y = layout.lines.empty() ? 0.0f : y - lineHeight + fontHeight;
    auto [pos, inserted] = mLayouts.emplace(mKey, LayoutEntry{std::move(layout), mFrame});
    (void)inserted;
    return pos->second.layout;
}

Vector2 TextSystem::Measure(std::string_view utf8, const TextStyle& style, float wrapWidth) {
    return Layout(utf8, style, wrapWidth).size;
}

const TexturePtr& TextSystem::LineTexture(std::string_view line, const TextStyle& style) {
    if (!mAvailable || line.empty()) return kNoTexture;
    const int size = PixelSize(style);
    // Wrap and spacing do not affect the image of a single line, so constants stand in for them
    // and styles differing only there share a texture.
    AppendKey(mKey, line, size, style.style, 0.0f, 1.0f);
    auto it = mLines.find(mKey);
    if (it != mLines.end()) {
        it->second.lastUsed = mFrame;
        return it->second.texture;
    }
    TTF_Font* font = static_cast<TTF_Font*>(Font(style.style, size));
    TexturePtr tex;
    if (font) {
        mScratch.assign(line);
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, mScratch.c_str(), SDL_Color{255, 255, 255, 255});
        // Converting to a known 32-bit layout with alpha in the top byte is what lets the loop
        // below use a fixed mask.
        SDL_Surface* s = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
        if (s) {
            tex = std::make_shared<Texture>();
            tex->name = "text";
            tex->width = s->w;
            tex->height = s->h;
            tex->pixels.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
            for (int y = 0; y < s->h; ++y) {
                // Rows are stepped by pitch, which is in bytes and may include padding beyond the
                // width.
                const uint32_t* row =
                    reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
                // White glyphs: the colour channels are always full, coverage is in alpha.
                for (int x = 0; x < s->w; ++x)
                    tex->pixels[static_cast<size_t>(y) * s->w + x] = row[x] | 0x00ffffffu;
            }
            ++mLinesRendered;
        }
        if (s) SDL_FreeSurface(s);
        if (rendered) SDL_FreeSurface(rendered);
    }
    // Stored even when rendering failed, so a null texture is returned on later calls until the
    // entry is evicted.
    auto [pos, inserted] = mLines.emplace(mKey, LineEntry{std::move(tex), mFrame});
    (void)inserted;
    return pos->second.texture;
}

void TextSystem::EndFrame() {
    ++mFrame;
    // Sweeps both maps only on every 60th frame. An entry last used at frame 59 goes at 240 (181
    // frames old), but one used at 60 is exactly 180 old then and stays until 300.
    if (mFrame % 60 != 0) return;
    auto stale = [this](uint64_t lastUsed) { return mFrame - lastUsed > kEvictAfterFrames; };
    std::erase_if(mLayouts, [&](const auto& kv) { return stale(kv.second.lastUsed); });
    std::erase_if(mLines, [&](const auto& kv) { return stale(kv.second.lastUsed); });
}

}  // namespace vt
