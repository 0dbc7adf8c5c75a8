// The contact sheet of a run's screenshots: thumbnails in reading order, averaged, on a dark ground.
#include "platform/render/contact_sheet.h"

#include <gtest/gtest.h>

namespace {

vt::Texture Solid(int w, int h, uint32_t colour) {
    vt::Texture t;
    t.width = w;
    t.height = h;
    t.pixels.assign(static_cast<size_t>(w) * h, colour);
    return t;
}

uint32_t At(const vt::Texture& t, int x, int y) { return t.pixels[static_cast<size_t>(y) * t.width + x]; }

}  // namespace

TEST(ContactSheet, ThumbnailsGoInReadingOrderInAGridOfColumns) {
    const uint32_t red = 0xFF0000FFu, green = 0xFF00FF00u, blue = 0xFFFF0000u;
    // Three 40x20 pictures shrunk to 20 wide in two columns: two on the first row, one on the second.
    const vt::Texture sheet =
        vt::ContactSheet({Solid(40, 20, red), Solid(40, 20, green), Solid(40, 20, blue)}, 2, 20);
    const int gap = 8;
    ASSERT_EQ(sheet.width, gap + 2 * (20 + gap));
    ASSERT_EQ(sheet.height, gap + 2 * (10 + gap));
    EXPECT_EQ(At(sheet, gap + 5, gap + 5), red);
    EXPECT_EQ(At(sheet, gap + 20 + gap + 5, gap + 5), green);
    EXPECT_EQ(At(sheet, gap + 5, gap + 10 + gap + 5), blue);
    // The empty cell and the gaps keep the ground.
    EXPECT_EQ(At(sheet, gap + 20 + gap + 5, gap + 10 + gap + 5), At(sheet, 0, 0));
    EXPECT_NE(At(sheet, 0, 0), red);
}

TEST(ContactSheet, ShrinkingAveragesThePixelsEachThumbnailPixelCovers) {
    // Black and white columns one pixel wide average to mid grey at half size.
    vt::Texture stripes = Solid(4, 2, 0xFF000000u);
    for (int y = 0; y < 2; ++y)
        for (int x = 1; x < 4; x += 2) stripes.pixels[static_cast<size_t>(y) * 4 + x] = 0xFFFFFFFFu;
    const vt::Texture sheet = vt::ContactSheet({stripes}, 4, 2);
    EXPECT_EQ(At(sheet, 8, 8), 0xFF7F7F7Fu);
}

TEST(ContactSheet, NothingToShowGivesAnEmptySheetAndEmptyPicturesLeaveTheirCellEmpty) {
    EXPECT_EQ(vt::ContactSheet({}, 3, 100).width, 0);
    const vt::Texture sheet = vt::ContactSheet({vt::Texture{}, Solid(10, 10, 0xFFFFFFFFu)}, 2, 10);
    EXPECT_EQ(At(sheet, 8 + 5, 8 + 5), At(sheet, 0, 0));
    EXPECT_EQ(At(sheet, 8 + 10 + 8 + 5, 8 + 5), 0xFFFFFFFFu);
}
