/*
 * Shrinks a list of pictures into one grid texture. ContactSheet makes a first pass to find the
 * tallest thumbnail, sizes and fills the sheet from it, then makes a second pass that asks Average
 * for each thumbnail pixel.
 */
#include "platform/render/contact_sheet.h"

#include <algorithm>
#include <cstdint>

namespace vt {
namespace {

constexpr int kGap = 8;
constexpr uint32_t kGround = 0xFF202020u;  // opaque dark grey, 0xAABBGGRR

uint32_t Channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFFu; }

// The average of the source pixels under thumbnail pixel (x, y), a box filter.
uint32_t Average(const Texture& p, int x, int y, int w, int h) {
    // Neighbouring boxes meet without gaps: 100 source pixels over 30 give 0-3, 3-6 and so on up
    // to 96-100, each end exclusive. When enlarging, the max keeps a box at least one pixel wide,
    // so n below is never zero.
    const int x0 = x * p.width / w, x1 = std::max(x0 + 1, (x + 1) * p.width / w);
    const int y0 = y * p.height / h, y1 = std::max(y0 + 1, (y + 1) * p.height / h);
    uint64_t sum[4] = {0, 0, 0, 0};
    for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
            const uint32_t px = p.pixels[static_cast<size_t>(sy) * p.width + sx];
            for (int c = 0; c < 4; ++c) sum[c] += Channel(px, c * 8);
        }
    const uint64_t n = static_cast<uint64_t>(x1 - x0) * static_cast<uint64_t>(y1 - y0);
    uint32_t out = 0;
    // Each average is at most 255, so the shifted channels cannot overlap.
    for (int c = 0; c < 4; ++c) out |= static_cast<uint32_t>(sum[c] / n) << (c * 8);
    return out;
}

}  // namespace

Texture ContactSheet(const std::vector<Texture>& pictures, int columns, int thumbWidth) {
    Texture sheet;
    sheet.name = "contact sheet";
    if (pictures.empty() || columns <= 0 || thumbWidth <= 0) return sheet;
    // Every cell is as tall as the tallest thumbnail.
    int cellHeight = 1;
    for (const Texture& p : pictures) {
        p.EnsurePainted();
        if (p.width > 0 && p.height > 0)
            cellHeight = std::max(cellHeight, std::max(1, p.height * thumbWidth / p.width));
    }
    const int count = static_cast<int>(pictures.size());
    // Five pictures in three columns round up to two rows; capping columns at count avoids blank
    // columns.
    const int cols = std::min(columns, count), rows = (count + cols - 1) / cols;
    // One gap leads and one follows each cell: three 100-pixel columns give 8 + 3 * 108 = 332.
    sheet.width = kGap + cols * (thumbWidth + kGap);
    sheet.height = kGap + rows * (cellHeight + kGap);
    sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height, kGround);
    for (int i = 0; i < count; ++i) {
        const Texture& p = pictures[static_cast<size_t>(i)];
        // Skipping leaves the ground colour in the cell, and later pictures keep their places
        // because position comes from i.
        if (p.width <= 0 || p.height <= 0 ||
            p.pixels.size() < static_cast<size_t>(p.width) * static_cast<size_t>(p.height))
            continue;
        const int w = thumbWidth, h = std::max(1, p.height * thumbWidth / p.width);
        const int left = kGap + (i % cols) * (thumbWidth + kGap),
                  top = kGap + (i / cols) * (cellHeight + kGap);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                sheet.pixels[static_cast<size_t>(top + y) * sheet.width + left + x] = Average(p, x, y, w, h);
    }
    return sheet;
}

}  // namespace vt
