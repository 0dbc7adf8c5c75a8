// Art for the bow and the arrow painted by code: "Bow" (upright, facing right, its pivot at the grip; the
// string is drawn by the game) and "Arrow" (pointing right, its pivot mid-shaft).
#pragma once

#include "art/palette.h"
#include "platform/render/raster.h"

namespace vantrel {

// The colours of one bow; a gilded bow adds a gold inlay, larger gold tips and a gem on the grip.
struct BowLook {
    vt::Color limbLight, limbDark, highlight, gripLight, gripDark, stitch, tipLight, tipDark;
    bool gilded = false;
    vt::Color gemLight{}, gemDark{};
    float stitchAlpha = 0.75f;
};

// The plain wooden bow every player starts with.
inline constexpr BowLook kWoodenBow{palette::kWoodLight,
                                    palette::kWoodDark,
                                    palette::kWoodHighlight,
                                    palette::kGripLight,
                                    palette::kGripDark,
                                    palette::kStitch,
                                    palette::kBowTipLight,
                                    palette::kBowTipDark,
                                    false,
                                    {},
                                    {},
                                    0.7f};

// The bow in a 112 x 256 box; every skin shares the shape, so every string meets its tips.
void PaintBow(vt::Bitmap& b, const BowLook& look);

// Adds "Bow" and "Arrow" to the sprite set (once).
void RegisterBowArt();

}  // namespace vantrel
