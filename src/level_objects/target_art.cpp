#include "level_objects/target_art.h"

#include <string>

#include "platform/render/raster.h"
#include "platform/render/sprites.h"

namespace vantrel {
namespace {
struct Tone {
    const char* name;
    uint32_t base, dark;
};

// One half of a bullseye: the full target centred on the half's inner edge, so the bitmap keeps one side.
void PaintHalf(vt::Bitmap& b, const Tone& t, bool left) {
    const vt::Vector2 c{left ? 64.0f : 0.0f, 64.0f};
    const vt::Color base = vt::Color::Hex(t.base), dark = vt::Color::Hex(t.dark), paper = vt::Color::Hex(0xFAFBFD);
    b.Shadow(vt::Shape::Circle(c + vt::Vector2{0, 3}, 56), {}, 5, vt::Color::Hex(0x1D3557).WithAlpha(0.25f));
    const float rings[] = {56, 44, 32, 20, 9};
    for (int i = 0; i < 5; ++i) b.Fill(vt::Shape::Circle(c, rings[i]), vt::Paint::Solid(i % 2 == 0 ? base : paper));
    b.Fill(vt::Shape::Circle(c, 56), vt::Paint::Radial(c - vt::Vector2{22, 24}, 70, vt::Color::white().WithAlpha(0.22f),
                                                        vt::Color::white().WithAlpha(0.0f)));
    b.Stroke(vt::Shape::Circle(c, 56), 2.5f, vt::Paint::Solid(dark));
}
}  // namespace

void RegisterTargetArt() {
    if (vt::Sprites::Has("TargetHalf_Red_L")) return;
    const Tone tones[] = {{"Red", 0xF0524A, 0xB8302A},
                          {"Blue", 0x3A83F1, 0x1F5BB5},
                          {"Green", 0x34C164, 0x1F8A45},
                          {"Yellow", 0xF6B62E, 0xC7860C}};
    for (const Tone& t : tones) {
        for (bool left : {true, false}) {
            vt::SpriteRecipe r;
            r.name = std::string("TargetHalf_") + t.name + (left ? "_L" : "_R");
            r.size = {64, 128};
            r.pivot = {left ? 1.0f : 0.0f, 0.5f};
            r.paint = [t, left](vt::Bitmap& b) { PaintHalf(b, t, left); };
            vt::Sprites::Add(r);
        }
    }
}

}  // namespace vantrel
