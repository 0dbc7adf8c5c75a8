// The game's colours, named once: every screen, sprite and scene takes its colours from here.
#pragma once

#include "platform/math.h"

namespace vantrel::palette {

using vt::Color;

// A colour in three shades: the lit top of a face, the face, and its rim or lip.
struct Tone {
    Color light, base, dark;
};

// The four colours of targets and buttons, and the orange of round buttons.
inline constexpr Tone kRed{Color::Hex(0xFF7A73), Color::Hex(0xF0524A), Color::Hex(0xC0352F)};
inline constexpr Tone kGreen{Color::Hex(0x5EDB85), Color::Hex(0x34C164), Color::Hex(0x22914A)};
inline constexpr Tone kBlue{Color::Hex(0x5AA2FF), Color::Hex(0x3A83F1), Color::Hex(0x2160C4)};
inline constexpr Tone kYellow{Color::Hex(0xFFD75E), Color::Hex(0xF6B62E), Color::Hex(0xC98D12)};
inline constexpr Tone kOrange{Color::Hex(0xFFC15E), Color::Hex(0xF59E2E), Color::Hex(0xC8740F)};
// The faces of the pill and round buttons: deep enough that white captions and icons read on them
// (4.5:1 over the whole face, gloss included) and that the face stands out 3:1 from the sky and the cards.
inline constexpr Tone kButtonGreen{Color::Hex(0x1F743B), Color::Hex(0x1D6B37), Color::Hex(0x154D28)};
inline constexpr Tone kButtonBlue{Color::Hex(0x2262C0), Color::Hex(0x1F5AB3), Color::Hex(0x164282)};
inline constexpr Tone kButtonRed{Color::Hex(0xB93630), Color::Hex(0xB02B25), Color::Hex(0x7F1F1B)};
inline constexpr Tone kButtonGrey{Color::Hex(0x576479), Color::Hex(0x525E72), Color::Hex(0x3B4452)};
inline constexpr Tone kButtonOrange{Color::Hex(0xC26A08), Color::Hex(0xB86200), Color::Hex(0x8A4A00)};
// The power-up buttons: deeper still, so the many-coloured pictures on them stand out 3:1.
inline constexpr Tone kButtonNavy{Color::Hex(0x2B4C7E), Color::Hex(0x243F6B), Color::Hex(0x182B4A)};
// Deeper shades still: the rims of the halves a bursting target splits into, titles, the present.
inline constexpr Color kDeepRed = Color::Hex(0xB8302A);
inline constexpr Color kDeepBlue = Color::Hex(0x1F5BB5);
inline constexpr Color kDeepGreen = Color::Hex(0x1F8A45);
inline constexpr Color kDeepYellow = Color::Hex(0xC7860C);
inline constexpr Color kCrimson = Color::Hex(0xD33F37);  // the failed title, the arrow's fletching
inline constexpr Color kPaper = Color::Hex(0xFAFBFD);    // the white rings of a target

// Text and the cards screens sit on.
inline constexpr Color kInk = Color::Hex(0x1D3557);
inline constexpr Color kInkSoft = Color::Hex(0x35506E);
inline constexpr Color kInkMuted = Color::Hex(0x2B3A4F);
inline constexpr Color kNight = Color::Hex(0x0B1A2C);                // the shade behind a card, glyph shadows
inline constexpr Color kShadow = Color(0.05f, 0.08f, 0.16f, 0.30f);  // soft drop shadows under art
inline constexpr Color kPanelTop = Color::white();
inline constexpr Color kPanelBottom = Color::Hex(0xE8EDF5);
inline constexpr Color kPanelEdge = Color(0.1f, 0.15f, 0.3f, 0.12f);
inline constexpr Color kPanelLight = Color::Hex(0xF7F9FD);
inline constexpr Color kPill = Color::Hex(0xF7FAFE);     // the HUD's counters
inline constexpr Color kMist = Color::Hex(0xDCE6F5);     // quiet fills: tracks, backs of controls
inline constexpr Color kBoxFace = Color::Hex(0xDCE8F7);  // the skin store's boxes
inline constexpr Color kWarning = Color::Hex(0xB03A2E);  // "no video is ready"
inline constexpr Color kRewardGreen = Color::Hex(0x3CB371);
inline constexpr Color kAmber = Color::Hex(0xE39A12);  // the coin's and the lock's lower half
inline constexpr Color kGoldInk =
    Color::Hex(0x8F5A00);  // gold text: coins, prizes, the perfect aim (4.5:1 on cards)
inline constexpr Color kGlow = Color::Hex(0xFFD23F);          // an armed booster
inline constexpr Color kReminderIcon = Color::Hex(0xFFEB04);  // the daily reminder's heart

// The world: sky, grass and the festive burst of a won level.
inline constexpr Color kSkyBackdrop = Color::Hex(0xBFE3F8);
inline constexpr Color kSkyTop = Color::Hex(0x7CC4F2);
inline constexpr Color kSkyBottom = Color::Hex(0xE9F7FF);
inline constexpr Color kGrass = Color::Hex(0x8CCB6A);
inline constexpr Color kGrassEdge = Color::Hex(0x6FB24E);
inline constexpr Color kSpark = Color::Hex(0xFFF3B0);
inline constexpr Color kFlame = Color::Hex(0xFF8A3D);
inline constexpr Color kFlameDeep = Color::Hex(0xFFB02E);

// The wooden bow, its string and the arrow.
inline constexpr Color kWoodLight = Color::Hex(0xD29A5C);
inline constexpr Color kWoodDark = Color::Hex(0x8A5427);
inline constexpr Color kWoodHighlight = Color::Hex(0xFFE2B8);
inline constexpr Color kBowTipLight = Color::Hex(0x6B4A33);
inline constexpr Color kBowTipDark = Color::Hex(0x3B2618);
inline constexpr Color kGripLight = Color::Hex(0x5B6B8C);
inline constexpr Color kGripDark = Color::Hex(0x39445E);
inline constexpr Color kStitch = Color::Hex(0xC9D3E6);
inline constexpr Color kString = Color::Hex(0x6B5646);
inline constexpr Color kShaftLight = Color::Hex(0xD7A36A);
inline constexpr Color kShaftDark = Color::Hex(0x95612F);
inline constexpr Color kSteelLight = Color::Hex(0xEEF2F7);
inline constexpr Color kSteelDark = Color::Hex(0x7D8899);
inline constexpr Color kSteelEdge = Color::Hex(0x5E6878);
inline constexpr Color kFletchLow = Color::Hex(0xE2463E);
inline constexpr Color kNock = Color::Hex(0x3B2A20);

// Movers: the violet glass of an arrow divert and the teal glow of a teleporter's spots.
inline constexpr Tone kPrism{Color::Hex(0xC9B8FF), Color::Hex(0x8C6FF0), Color::Hex(0x5B43B8)};
inline constexpr Tone kPortal{Color::Hex(0x8FF3EA), Color::Hex(0x2EC4B6), Color::Hex(0x1C8C83)};

// Pick-ups: the ice of a freeze and the lime glass of a shrink.
inline constexpr Tone kFrost{Color::Hex(0xD8F4FF), Color::Hex(0x7FD3F5), Color::Hex(0x2F94C6)};
inline constexpr Tone kLime{Color::Hex(0xD4F78A), Color::Hex(0x9BDB3A), Color::Hex(0x5E9E16)};

// Blocks: slate faces with steel bolts.
inline constexpr Color kSlateBase = Color::Hex(0x3A4558);
inline constexpr Color kSlateLight = Color::Hex(0x7A889E);
inline constexpr Color kSlateDark = Color::Hex(0x5A677D);
inline constexpr Color kBoltLight = Color::Hex(0xB8C2D2);
inline constexpr Color kBoltDark = Color::Hex(0x4C586C);

// Stars, coins, gold and hearts.
inline constexpr Color kStarLight = Color::Hex(0xFFE27A);
inline constexpr Color kStarDark = Color::Hex(0xF5A524);
inline constexpr Color kStarEdge = Color::Hex(0xD4860F);
inline constexpr Color kCoinLight = Color::Hex(0xFFDC5C);
inline constexpr Color kCoinInner = Color::Hex(0xF0A91E);
inline constexpr Color kGold = Color::Hex(0xFFD24D);  // the coin's inner face, inlays of gilded bows
inline constexpr Color kCoinGroove = Color::Hex(0xB97A0C);
inline constexpr Color kCoinStarShadow = Color::Hex(0xA86A06);
inline constexpr Color kCoinStarLight = Color::Hex(0xFFEA9A);
inline constexpr Color kCoinStarDark = Color::Hex(0xFFC83A);
inline constexpr Color kCoinRim = Color::Hex(0xC2830E);
inline constexpr Color kKeyhole = Color::Hex(0x7A5208);
inline constexpr Color kHeartLight = Color::Hex(0xFF7A8E);
inline constexpr Color kHeartDark = Color::Hex(0xE0344F);
inline constexpr Color kHeartEdge = Color::Hex(0xB8263F);

// The bird that must not be shot: a violet body with a cream breast, an orange beak and feet.
inline constexpr Tone kPlum{Color::Hex(0xB79CF2), Color::Hex(0x8B6AD9), Color::Hex(0x5E43A8)};
inline constexpr Color kBreast = Color::Hex(0xFFF1D6);
inline constexpr Color kBeakLight = Color::Hex(0xFFB547);
inline constexpr Color kBeakDark = Color::Hex(0xE07B12);
inline constexpr Color kBlush = Color::Hex(0xFF8FA3);

// Controls: the slider, the lock's shackle and the present.
inline constexpr Color kTrackTop = Color::Hex(0xC9D3E3);
inline constexpr Color kTrackBottom = Color::Hex(0xDDE4EF);
inline constexpr Color kFillTop = Color::Hex(0x6FE08F);
inline constexpr Color kFillBottom = Color::Hex(0x2FAE5A);
inline constexpr Color kKnobBottom = Color::Hex(0xDCE3EE);
inline constexpr Color kShackleLight = Color::Hex(0xE9EEF3);
inline constexpr Color kShackleDark = Color::Hex(0x8A96A6);
inline constexpr Color kGiftLid = Color::Hex(0xE0443C);

}  // namespace vantrel::palette
