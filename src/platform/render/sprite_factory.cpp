#include "platform/render/sprite_factory.h"

#include <cmath>

namespace vt {
namespace {
// The palette: a flat, bright look with soft shadows.
constexpr Color kShadow = Color(0.05f, 0.08f, 0.16f, 0.30f);
constexpr Color kWhite = Color(1, 1, 1, 1);
Color WithA(Color c, float a) {
    return c.WithAlpha(a);
}
Color Hex(uint32_t v) {
    return Color::Hex(v);
}

struct Tone {
    Color light, base, dark;
};
const Tone kBlue{Hex(0x5AA2FF), Hex(0x3A83F1), Hex(0x2160C4)};
const Tone kGreen{Hex(0x5EDB85), Hex(0x34C164), Hex(0x22914A)};
const Tone kRed{Hex(0xFF7A73), Hex(0xF0524A), Hex(0xC0352F)};
const Tone kYellow{Hex(0xFFD75E), Hex(0xF6B62E), Hex(0xC98D12)};

Vector2 Centre(const Bitmap& b) {
    return {static_cast<float>(b.width()) / b.scale() * 0.5f,
            static_cast<float>(b.height()) / b.scale() * 0.5f};
}

// A glossy pill or card: shadow, darker lip underneath, gradient face, highlight along the top.
void PaintButton(Bitmap& b, const Tone& t, Vector2 size) {
    const float pad = 8, lip = 6, radius = 22;
    Rect face{pad, pad, size.x - 2 * pad, size.y - 2 * pad - lip};
    Rect base{pad, pad + lip, size.x - 2 * pad, size.y - 2 * pad - lip};
    b.Shadow(Shape::RoundedRect(base, radius), {0, 3}, 5, kShadow);
    b.Fill(Shape::RoundedRect(base, radius), Paint::Solid(t.dark));
    b.Fill(Shape::RoundedRect(face, radius),
           Paint::Linear({0, face.y}, t.light, {0, face.y + face.height}, t.base));
    Rect gloss{face.x + 8, face.y + 4, face.width - 16, face.height * 0.42f};
    b.Fill(
        Shape::RoundedRect(gloss, gloss.height * 0.5f),
        Paint::Linear({0, gloss.y}, WithA(kWhite, 0.35f), {0, gloss.y + gloss.height}, WithA(kWhite, 0.05f)));
    b.Stroke(Shape::RoundedRect(face, radius), 1.5f, Paint::Solid(WithA(t.dark, 0.35f)));
}

void PaintTarget(Bitmap& b, const Tone& t) {
    Vector2 c = Centre(b);
    b.Shadow(Shape::Circle(c + Vector2{0, 3}, 56), {}, 5, kShadow);
    const float rings[] = {56, 44, 32, 20, 9};
    for (int i = 0; i < 5; ++i) {
        Color col = i % 2 == 0 ? t.base : Hex(0xFAFBFD);
        b.Fill(Shape::Circle(c, rings[i]), Paint::Solid(col));
    }
    // Bullseye gets a touch of depth; the whole face a soft sheen from the top left.
    b.Fill(Shape::Circle(c, 9), Paint::Radial(c - Vector2{2, 2}, 10, t.light, t.dark));
    b.Fill(Shape::Circle(c, 56),
           Paint::Radial(c - Vector2{22, 24}, 70, WithA(kWhite, 0.22f), WithA(kWhite, 0.0f)));
    for (float r : {44.0f, 32.0f, 20.0f})
        b.Stroke(Shape::Circle(c, r), 1.0f, Paint::Solid(WithA(t.dark, 0.25f)));
    b.Stroke(Shape::Circle(c, 56), 2.5f, Paint::Solid(t.dark));
}

Shape HeartShape(Vector2 c, float k) {
    std::vector<Vector2> pts;
    for (int i = 0; i < 96; ++i) {
        float a = 2.0f * Mathf::PI * static_cast<float>(i) / 96.0f;
        float s = std::sin(a);
        float x = 16 * s * s * s;
        float y = 13 * std::cos(a) - 5 * std::cos(2 * a) - 2 * std::cos(3 * a) - std::cos(4 * a);
        pts.push_back({c.x + x * k, c.y - y * k});
    }
    return Shape::Polygon(std::move(pts));
}

SpriteRecipe R(std::string name, Vector2 size, std::function<void(Bitmap&)> paint) {
    SpriteRecipe r;
    r.name = std::move(name);
    r.size = size;
    r.paint = std::move(paint);
    return r;
}
SpriteRecipe Sliced(SpriteRecipe r, float l, float b, float rt, float t) {
    r.border[0] = l, r.border[1] = b, r.border[2] = rt, r.border[3] = t;
    return r;
}
}  // namespace

float SpriteFactory::ScaleForScreen(int pixelHeight) {
    float s = std::ceil(static_cast<float>(pixelHeight) / 720.0f * 4.0f) / 4.0f;
    return Mathf::Clamp(s, 0.5f, 4.0f);
}

void SpriteFactory::Repaint(Sprite& sprite, const SpriteRecipe& recipe, float scale) {
    if (recipe.fixedScale) scale = 1.0f;
    Bitmap bitmap(recipe.size.x, recipe.size.y, scale);
    if (recipe.paint) recipe.paint(bitmap);
    if (!sprite.texture) sprite.texture = std::make_shared<Texture>();
    sprite.texture->name = recipe.name;
    bitmap.CopyTo(*sprite.texture);
    sprite.name = recipe.name;
    sprite.region = {0, 0, static_cast<float>(bitmap.width()), static_cast<float>(bitmap.height())};
    sprite.pivot = recipe.pivot;
    // Pixels per unit follow the paint scale (and any rounding up of the size), so world size is fixed.
    sprite.pixelsPerUnit = recipe.designPixelsPerUnit * static_cast<float>(bitmap.width()) / recipe.size.x;
    for (int i = 0; i < 4; ++i) sprite.border[i] = recipe.border[i] * scale;
}

std::shared_ptr<Sprite> SpriteFactory::Make(const SpriteRecipe& recipe, float scale) {
    auto s = std::make_shared<Sprite>();
    Repaint(*s, recipe, scale);
    return s;
}

std::vector<SpriteRecipe> SpriteFactory::StarterRecipes() {
    std::vector<SpriteRecipe> out;

    // Plain white primitives, meant to be tinted.
    out.push_back(R("Circle", {128, 128},
                    [](Bitmap& b) { b.Fill(Shape::Circle(Centre(b), 62), Paint::Solid(kWhite)); }));
    out.push_back(R("Ring", {128, 128},
                    [](Bitmap& b) { b.Fill(Shape::Ring(Centre(b), 55, 12), Paint::Solid(kWhite)); }));
    out.push_back(R("Arc", {128, 128}, [](Bitmap& b) {
        b.Fill(Shape::Arc(Centre(b), 52, 14, 90, -270), Paint::Solid(kWhite));
    }));
    out.push_back(Sliced(R("RoundedRect", {96, 96},
                           [](Bitmap& b) {
                               b.Fill(Shape::RoundedRect({2, 2, 92, 92}, 20), Paint::Solid(kWhite));
                           }),
                         24, 24, 24, 24));
    {
        SpriteRecipe px = R("Pixel", {1, 1}, [](Bitmap& b) {
            b.Fill(Shape::RoundedRect({-1, -1, 3, 3}, 0), Paint::Solid(kWhite));
        });
        px.fixedScale = true;
        px.designPixelsPerUnit = 1.0f;
        out.push_back(px);
    }
    out.push_back(R("Dot", {32, 32}, [](Bitmap& b) {
        Vector2 c = Centre(b);
        b.Shadow(Shape::Circle(c + Vector2{0, 1.5f}, 10), {}, 2.5f, WithA(kShadow, 0.25f));
        b.Fill(Shape::Circle(c, 10.5f), Paint::Radial(c - Vector2{3, 3}, 13, kWhite, Hex(0xE3EAF5)));
    }));
    out.push_back(R("Particle", {64, 64}, [](Bitmap& b) {
        Vector2 c = Centre(b);
        b.Shadow(Shape::Circle(c, 12), {}, 18, WithA(kWhite, 0.85f));
        b.Fill(Shape::Circle(c, 9), Paint::Solid(kWhite));
    }));
    {
        // A strip whose cross-section runs down the texture: opaque in the middle, soft at both edges.
        SpriteRecipe line = R("Line", {4, 16}, [](Bitmap& b) {
            b.Shadow(Shape::RoundedRect({-4, 2.5f, 12, 11}, 0), {}, 1.5f, kWhite);
        });
        out.push_back(line);
    }
    out.push_back(R("Shadow", {128, 64}, [](Bitmap& b) {
        b.Shadow(Shape::Ellipse(Centre(b), {44, 14}), {}, 12, Color(0, 0, 0, 0.45f));
    }));
    out.push_back(R("Sky", {16, 256}, [](Bitmap& b) {
        b.Fill(Shape::RoundedRect({-2, -2, 20, 260}, 0),
               Paint::Linear({0, 0}, Hex(0x7CC4F2), {0, 256}, Hex(0xE9F7FF)));
    }));

    // Cards and buttons, nine-sliced so they stretch to any size.
    out.push_back(Sliced(
        R("Panel", {160, 160},
          [](Bitmap& b) {
              Rect card{12, 10, 136, 136};
              b.Shadow(Shape::RoundedRect(card, 24), {0, 5}, 8, kShadow);
              b.Fill(Shape::RoundedRect(card, 24),
                     Paint::Linear({0, card.y}, Hex(0xFFFFFF), {0, card.y + card.height}, Hex(0xE8EDF5)));
              b.Stroke(Shape::RoundedRect(card, 24), 1.5f, Paint::Solid(Color(0.1f, 0.15f, 0.3f, 0.12f)));
          }),
        44, 46, 44, 44));
    out.push_back(Sliced(R("ButtonBlue", {192, 96},
                           [](Bitmap& b) {
                               PaintButton(b, kBlue, {192, 96});
                           }),
                         40, 40, 40, 36));
    out.push_back(Sliced(R("ButtonGreen", {192, 96},
                           [](Bitmap& b) {
                               PaintButton(b, kGreen, {192, 96});
                           }),
                         40, 40, 40, 36));
    out.push_back(Sliced(R("ButtonRed", {192, 96},
                           [](Bitmap& b) {
                               PaintButton(b, kRed, {192, 96});
                           }),
                         40, 40, 40, 36));

    // Targets: bullseyes in four colours.
    out.push_back(R("Target_Red", {128, 128}, [](Bitmap& b) { PaintTarget(b, kRed); }));
    out.push_back(R("Target_Blue", {128, 128}, [](Bitmap& b) { PaintTarget(b, kBlue); }));
    out.push_back(R("Target_Green", {128, 128}, [](Bitmap& b) { PaintTarget(b, kGreen); }));
    out.push_back(R("Target_Yellow", {128, 128}, [](Bitmap& b) { PaintTarget(b, kYellow); }));

    // The bow, upright and facing right; its pivot is the grip. The string is drawn by the game.
    {
        SpriteRecipe bow = R("Bow", {112, 256}, [](Bitmap& b) {
            const Vector2 c{-150, 128};
            const float r = 236;
            Shape limb = Shape::Arc(c, r, 9, -29, 58).Union(Shape::Arc(c, r - 1.5f, 14, -12, 24));
            b.Shadow(limb, {2, 3}, 4, kShadow);
            b.Fill(limb, Paint::Linear({70, 0}, Hex(0xD29A5C), {96, 0}, Hex(0x8A5427)));
            b.Fill(Shape::Arc(c, r + 2.5f, 1.6f, -26, 52), Paint::Solid(WithA(Hex(0xFFE2B8), 0.55f)));
            // Tips where the string is tied.
            for (float a : {-29.0f, 29.0f}) {
                Vector2 tip{c.x + std::cos(a * Mathf::Deg2Rad) * r, c.y - std::sin(a * Mathf::Deg2Rad) * r};
                b.Fill(Shape::Circle(tip, 5.5f),
                       Paint::Radial(tip - Vector2{1.5f, 1.5f}, 6, Hex(0x6B4A33), Hex(0x3B2618)));
            }
            // Leather grip with stitches.
            Rect grip{77, 104, 20, 48};
            b.Fill(Shape::RoundedRect(grip, 7),
                   Paint::Linear({grip.x, 0}, Hex(0x5B6B8C), {grip.x + grip.width, 0}, Hex(0x39445E)));
            for (float y : {114.0f, 124.0f, 134.0f, 144.0f})
                b.Fill(Shape::Capsule({81, y}, {93, y - 3}, 1.1f), Paint::Solid(WithA(Hex(0xC9D3E6), 0.7f)));
        });
        bow.pivot = {87.0f / 112.0f, 0.5f};
        out.push_back(bow);
    }
    // The arrow points right; its pivot is the middle of the shaft.
    out.push_back(R("Arrow", {256, 40}, [](Bitmap& b) {
        b.Shadow(Shape::Capsule({30, 22}, {236, 22}, 3), {0, 2}, 3, WithA(kShadow, 0.22f));
        b.Fill(Shape::Capsule({26, 20}, {214, 20}, 3.2f),
               Paint::Linear({0, 17}, Hex(0xD7A36A), {0, 23}, Hex(0x95612F)));
        Shape head = Shape::Polygon({{206, 8}, {252, 20}, {206, 32}, {215, 20}});
        b.Fill(head, Paint::Linear({0, 8}, Hex(0xEEF2F7), {0, 32}, Hex(0x7D8899)));
        b.Stroke(head, 1.2f, Paint::Solid(Hex(0x5E6878)));
        Shape top = Shape::Polygon({{6, 4}, {40, 4}, {60, 18}, {24, 18}});
        Shape bottom = Shape::Polygon({{6, 36}, {40, 36}, {60, 22}, {24, 22}});
        b.Fill(top, Paint::Linear({0, 4}, Hex(0xFF7A73), {0, 18}, Hex(0xD33F37)));
        b.Fill(bottom, Paint::Linear({0, 22}, Hex(0xE2463E), {0, 36}, Hex(0xB8302A)));
        b.Fill(Shape::RoundedRect({2, 16, 12, 8}, 3), Paint::Solid(Hex(0x3B2A20)));
    }));
    out.push_back(R("Star", {128, 128}, [](Bitmap& b) {
        Vector2 c = Centre(b) + Vector2{0, 4};
        Shape star = Shape::Star(c, 54, 25, 5).Grow(4);
        b.Shadow(star, {0, 4}, 5, kShadow);
        b.Fill(star, Paint::Linear({0, 10}, Hex(0xFFE27A), {0, 118}, Hex(0xF5A524)));
        b.Fill(Shape::Star(c - Vector2{0, 3}, 30, 13, 5).Grow(2), Paint::Solid(WithA(kWhite, 0.28f)));
        b.Stroke(star, 2.5f, Paint::Solid(Hex(0xD4860F)));
    }));
    out.push_back(R("Coin", {128, 128}, [](Bitmap& b) {
        Vector2 c = Centre(b);
        b.Shadow(Shape::Circle(c + Vector2{0, 3}, 56), {}, 5, kShadow);
        b.Fill(Shape::Circle(c, 56), Paint::Linear({0, 8}, Hex(0xFFDC5C), {0, 120}, Hex(0xE39A12)));
        b.Fill(Shape::Circle(c, 45), Paint::Linear({0, 20}, Hex(0xF0A91E), {0, 108}, Hex(0xFFD24D)));
        b.Stroke(Shape::Circle(c, 45), 2.0f, Paint::Solid(WithA(Hex(0xB97A0C), 0.55f)));
        Shape star = Shape::Star(c + Vector2{0, 2}, 27, 12, 5).Grow(2);
        b.Fill(star.Offset({0, 1.5f}), Paint::Solid(WithA(Hex(0xA86A06), 0.6f)));
        b.Fill(star, Paint::Linear({0, 36}, Hex(0xFFEA9A), {0, 92}, Hex(0xFFC83A)));
        b.Fill(Shape::Ellipse(c - Vector2{16, 26}, {22, 10}), Paint::Solid(WithA(kWhite, 0.22f)));
        b.Stroke(Shape::Circle(c, 56), 2.5f, Paint::Solid(Hex(0xC2830E)));
    }));
    out.push_back(R("Heart", {128, 128}, [](Bitmap& b) {
        Vector2 c = Centre(b) + Vector2{0, 2};
        Shape heart = HeartShape(c, 3.4f);
        b.Shadow(heart, {0, 4}, 5, kShadow);
        b.Fill(heart, Paint::Linear({0, 14}, Hex(0xFF7A8E), {0, 116}, Hex(0xE0344F)));
        b.Fill(Shape::Ellipse(c + Vector2{-22, -22}, {13, 8}), Paint::Solid(WithA(kWhite, 0.35f)));
        b.Stroke(heart, 2.5f, Paint::Solid(Hex(0xB8263F)));
    }));
    out.push_back(Sliced(
        R("Block", {128, 128},
          [](Bitmap& b) {
              Rect base{6, 6, 116, 116};
              Rect face{6, 6, 116, 108};
              b.Shadow(Shape::RoundedRect(base, 14), {0, 4}, 5, kShadow);
              b.Fill(Shape::RoundedRect(base, 14), Paint::Solid(Hex(0x3A4558)));
              b.Fill(Shape::RoundedRect(face, 14),
                     Paint::Linear({0, 6}, Hex(0x7A889E), {0, 114}, Hex(0x5A677D)));
              b.Stroke(Shape::RoundedRect({9, 9, 110, 102}, 11), 2.0f, Paint::Solid(WithA(kWhite, 0.16f)));
              // Two bolts in the corners.
              for (Vector2 p : {Vector2{24, 24}, Vector2{104, 24}, Vector2{24, 96}, Vector2{104, 96}}) {
                  b.Fill(Shape::Circle(p, 5),
                         Paint::Radial(p - Vector2{1.5f, 1.5f}, 6, Hex(0xB8C2D2), Hex(0x4C586C)));
              }
          }),
        30, 30, 30, 30));
    return out;
}

}  // namespace vt
