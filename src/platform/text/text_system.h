// Text: fonts at any pixel size, measuring and laying out (wrapping, alignment), and line images for the
// back ends, cached so a label that does not change costs nothing per frame.
//
// Lines are rendered once in white and tinted when drawn, so a colour change does not re-render. Cached
// layouts and line images that go unused for a few seconds of frames are dropped.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/render/ui_draw.h"
#include "platform/text/font_locator.h"
#include "platform/text/text_layout.h"

namespace vt {

class TextSystem final : public TextMetrics {
public:
    // Looks for the font; when it is missing, logs one error naming every path looked at, and every
    // call then measures zero and draws nothing.
    explicit TextSystem(const FontSearch& search = FontSearch::FromEnvironment());
    ~TextSystem() override;
    TextSystem(const TextSystem&) = delete;
    TextSystem& operator=(const TextSystem&) = delete;

    bool available() const { return mAvailable; }
    const FontFiles& fonts() const { return mFiles; }

    Vector2 Measure(std::string_view utf8, const TextStyle& style, float wrapWidth) override;
    // Lines and their widths for the style, wrapped at wrapWidth (<= 0: only at newlines).
    const TextLayout& Layout(std::string_view utf8, const TextStyle& style, float wrapWidth);
    // Width in pixels of one line without wrapping.
    float LineWidth(std::string_view utf8, const TextStyle& style);
    // Height of one line (the font's height times the line spacing).
    float LineHeight(const TextStyle& style);
    // A white image of one line (alpha is coverage); nullptr for empty text or without a font.
    const TexturePtr& LineTexture(std::string_view line, const TextStyle& style);

    // Ends a frame of use: entries unused for long are dropped.
    void EndFrame();
    size_t cachedLineTextures() const { return mLines.size(); }
    size_t cachedLayouts() const { return mLayouts.size(); }
    // Line images rendered since start (a steady label renders once).
    uint64_t linesRendered() const { return mLinesRendered; }

    static constexpr uint64_t kEvictAfterFrames = 180;

private:
    struct FontKey;
    void* Font(FontStyle style, int pixelSize);  // TTF_Font*
    int PixelSize(const TextStyle& style) const;
    float MeasureRaw(void* font, std::string_view utf8);

    FontFiles mFiles;
    bool mAvailable = false;
    bool mTtfStarted = false;
    std::unordered_map<int, void*> mFonts;  // key: size * 2 + bold
    struct LayoutEntry {
        TextLayout layout;
        uint64_t lastUsed;
    };
    struct LineEntry {
        TexturePtr texture;
        uint64_t lastUsed;
    };
    std::unordered_map<std::string, LayoutEntry> mLayouts;
    std::unordered_map<std::string, LineEntry> mLines;
    std::string mKey;      // reused so a cache hit allocates nothing
    std::string mScratch;  // null-terminated copy for the font library
    uint64_t mFrame = 0;
    uint64_t mLinesRendered = 0;
};

}  // namespace vt
