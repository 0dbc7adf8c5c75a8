#include "level_objects/rule_art.h"

#include <string>
#include <vector>

#include "art/art.h"
#include "art/palette.h"

namespace vantrel {
namespace {

using vt::Bitmap;
using vt::Color;
using vt::Paint;
using vt::Shape;
using vt::Vector2;

enum class Wings { Up, Mid, Down, Dazed };

// A wing as a rounded blade from the shoulder; its feather tips are notched along the trailing edge.
Shape Wing(Wings pose) {
    switch (pose) {
        case Wings::Up:
        case Wings::Dazed:
            return Shape::Polygon({{46, 54}, {70, 50}, {58, 8}, {46, 10}, {36, 20}}).Grow(3);
        case Wings::Mid:
            return Shape::Polygon({{40, 46}, {72, 48}, {62, 60}, {18, 62}, {22, 52}}).Grow(3);
        case Wings::Down:
            return Shape::Polygon({{46, 50}, {70, 52}, {60, 94}, {48, 98}, {38, 86}}).Grow(3);
    }
    return {};
}

// A round little bird facing right: tail, body with a cream breast, head, beak, eye and a wing.
void PaintBird(Bitmap& b, Wings pose) {
    using namespace palette;
    const Shape body = Shape::Ellipse({60, 60}, {34, 27});
    const Shape head = Shape::Circle({88, 42}, 20);
    const Shape tail = Shape::Polygon({{32, 54}, {6, 42}, {12, 58}, {6, 74}, {32, 66}}).Grow(2);
    const Shape beak = Shape::Polygon({{104, 36}, {123, 45}, {104, 51}}).Grow(1.5f);
    const Shape wing = Wing(pose);
    const Shape silhouette = body.Union(head).Union(tail).Union(beak).Union(wing);
    b.Shadow(silhouette, {0, 3}, 4, kShadow);

    b.Fill(tail, Paint::Linear({6, 40}, kPlum.base, {32, 70}, kPlum.dark));
    b.Stroke(tail, 2.0f, Paint::Solid(kPlum.dark));
    // The wing behind the body when raised is drawn first, so the body overlaps its root.
    const bool wingBehind = pose == Wings::Up || pose == Wings::Dazed;
    auto paintWing = [&] {
        b.Fill(wing, Paint::Linear({40, 10}, kPlum.light, {60, 96}, kPlum.base));
        b.Stroke(wing, 2.5f, Paint::Solid(kPlum.dark));
        // Feather lines along the wing.
        const Vector2 root{58, 52};
        const Vector2 tip = pose == Wings::Mid    ? Vector2{22, 57}
                            : pose == Wings::Down ? Vector2{52, 92}
                                                  : Vector2{50, 14};
        for (float f : {0.45f, 0.7f})
            b.Stroke(Shape::Capsule(root + (tip - root) * 0.15f, root + (tip - root) * f, 0.1f), 1.8f,
                     Paint::Solid(kPlum.dark.WithAlpha(0.55f)));
    };
    if (wingBehind) paintWing();

    const Shape front = body.Union(head);
    b.Fill(front, Paint::Radial({76, 34}, 70, kPlum.light, kPlum.base));
    b.Fill(Shape::Ellipse({72, 70}, {24, 15}).Intersect(body), Paint::Solid(kBreast));
    b.Stroke(front, 2.5f, Paint::Solid(kPlum.dark));
    // A tuft on the crown.
    const Shape tuft = Shape::Polygon({{82, 24}, {80, 12}, {90, 22}, {94, 14}, {94, 25}}).Grow(1);
    b.Fill(tuft, Paint::Solid(kPlum.base));
    b.Stroke(tuft, 2.0f, Paint::Solid(kPlum.dark));

    b.Fill(beak, Paint::Linear({104, 36}, kBeakLight, {104, 52}, kBeakDark));
    b.Stroke(beak, 1.5f, Paint::Solid(kBeakDark));
    if (pose == Wings::Dazed) {
        // Beak open in a squawk, eye crossed out.
        b.Stroke(Shape::Capsule({105, 45}, {118, 46}, 0.1f), 2.0f, Paint::Solid(kBeakDark));
        for (float s : {-1.0f, 1.0f})
            b.Stroke(Shape::Capsule({90, 36 + 5 * s}, {100, 36 - 5 * s}, 0.1f), 3.0f, Paint::Solid(kInk));
    } else {
        b.Fill(Shape::Circle({95, 38}, 6.5f), Paint::Solid(kPaper));
        b.Fill(Shape::Circle({97, 38}, 3.6f), Paint::Solid(kInk));
        b.Fill(Shape::Circle({98.2f, 36.6f}, 1.2f), Paint::Solid(Color::white()));
    }
    b.Fill(Shape::Ellipse({88, 51}, {5, 3}), Paint::Solid(kBlush.WithAlpha(0.7f)));
    if (!wingBehind) paintWing();
}

// A single loose feather, pointing up, for the burst when a bird is hit.
void PaintFeather(Bitmap& b) {
    using namespace palette;
    const Shape vane = Shape::Ellipse({16, 18}, {8, 15});
    b.Fill(vane, Paint::Linear({16, 3}, kPlum.light, {16, 33}, kPlum.base));
    b.Stroke(Shape::Capsule({16, 6}, {16, 38}, 0.1f), 1.6f, Paint::Solid(kPlum.dark));
}

// A digit drawn with round strokes in a 24 x 34 box (times k) whose top left is at o.
void PaintDigit(Bitmap& b, int digit, Vector2 o, float k, float width, const Paint& ink) {
    auto line = [&](Vector2 p, Vector2 q) {
        b.Fill(Shape::Capsule(o + p * k, o + q * k, width * 0.5f), ink);
    };
    auto arc = [&](Vector2 c, float r, float from, float sweep) {
        b.Fill(Shape::Arc(o + c * k, r * k, width, from, sweep), ink);
    };
    switch (digit) {
        case 1:
            line({13, 0}, {13, 34});
            line({13, 0}, {5, 7});
            break;
        case 2:
            arc({12, 9}, 8.5f, -35, 205);
            line({19, 14}, {3, 34});
            line({3, 34}, {21, 34});
            break;
        case 3:
            arc({11.5f, 8.5f}, 8.0f, -90, 240);
            arc({11.5f, 25}, 9.0f, -150, 240);
            break;
        case 4:
            line({16, 0}, {16, 34});
            line({16, 0}, {2, 23});
            line({2, 23}, {22, 23});
            break;
        default:
            line({6, 0}, {20, 0});
            line({6, 0}, {5, 15});
            arc({11.5f, 24}, 9.5f, -150, 285);
            break;
    }
}

// The order badge of a sequence target: a paper disc with an ink rim and the number in ink, drawn on a
// 64-unit grid and scaled to the badge.
void PaintBadge(Bitmap& b, int number) {
    using namespace palette;
    const Vector2 c = art::Centre(b);
    const float k = c.x / 32.0f;
    b.Shadow(Shape::Circle(c + Vector2{0, 2 * k}, 27 * k), {}, 3 * k, kShadow);
    b.Fill(Shape::Circle(c, 27 * k), Paint::Linear({0, 4 * k}, kPanelTop, {0, 60 * k}, kPanelBottom));
    b.Stroke(Shape::Circle(c, 25.5f * k), 3.5f * k, Paint::Solid(kInk));
    PaintDigit(b, number, c - Vector2{12, 17} * k, k, 6.0f * k, Paint::Solid(kInk));
}

}  // namespace

void RegisterRuleArt() {
    std::vector<vt::SpriteRecipe> recipes;
    const std::pair<const char*, Wings> frames[] = {{"Bird_WingsUp", Wings::Up},
                                                    {"Bird_WingsMid", Wings::Mid},
                                                    {"Bird_WingsDown", Wings::Down},
                                                    {"Bird_Dazed", Wings::Dazed}};
    for (const auto& [name, pose] : frames)
        recipes.push_back(art::Recipe(name, {128, 104}, [pose = pose](Bitmap& b) { PaintBird(b, pose); }));
    recipes.push_back(art::Recipe("Feather", {32, 40}, PaintFeather));
    for (int n = 1; n <= 5; ++n)
        recipes.push_back(art::Recipe("SequenceBadge_" + std::to_string(n), {96, 96},
                                      [n](Bitmap& b) { PaintBadge(b, n); }));
    art::Register(recipes);
}

}  // namespace vantrel
