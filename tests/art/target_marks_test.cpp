// Targets are told apart without colour: the halves of every target template carry a dark mark in the
// centre that stands out from the colour around it, and seen in greyscale no two colours' marks match.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game_content.h"
#include "level_objects/target.h"
#include "level_objects/target_art.h"
#include "platform/content/content.h"
#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"

using namespace vantrel;

namespace {

// Relative luminance of an sRGB byte colour, as used for contrast ratios.
float Luminance(uint32_t p) {
    auto channel = [](uint32_t byte) {
        const float c = static_cast<float>(byte & 255u) / 255.0f;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(p) + 0.7152f * channel(p >> 8) + 0.0722f * channel(p >> 16);
}

float Contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

// A sprite's pixels, or two sprites side by side, in greyscale.
struct GreyImage {
    int width = 0, height = 0;
    std::vector<float> luminance;
    std::vector<float> alpha;

    // Adds the columns of a sprite from column `from` up to `to` (all of them by default) on the right.
    void Append(const vt::Sprite& s, int from = 0, int to = -1) {
        s.texture->EnsurePainted();
        const int x0 = static_cast<int>(s.region.x) + from, y0 = static_cast<int>(s.region.y);
        const int w = (to < 0 ? static_cast<int>(s.region.width) : to) - from;
        const int h = static_cast<int>(s.region.height);
        GreyImage out;
        out.width = width + w;
        out.height = h;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < width; ++x) {
                out.luminance.push_back(luminance[y * width + x]);
                out.alpha.push_back(alpha[y * width + x]);
            }
            for (int x = 0; x < w; ++x) {
                const uint32_t p = s.texture->pixels[(y0 + y) * s.texture->width + x0 + x];
                out.luminance.push_back(Luminance(p));
                out.alpha.push_back(static_cast<float>(p >> 24) / 255.0f);
            }
        }
        *this = std::move(out);
    }

    // The mark: opaque pixels far darker than paper or any target colour.
    std::vector<bool> Mark() const {
        std::vector<bool> m(luminance.size());
        for (size_t i = 0; i < m.size(); ++i) m[i] = alpha[i] > 0.5f && luminance[i] < 0.06f;
        return m;
    }
};

// The two halves joined at their pivots, the target's centre (they may reach past it to overlap).
GreyImage Stitched(const vt::Sprite& left, const vt::Sprite& right) {
    GreyImage g;
    g.Append(left, 0, static_cast<int>(std::lround(left.pivot.x * left.region.width)));
    g.Append(right, static_cast<int>(std::lround(right.pivot.x * right.region.width)));
    return g;
}

// How much two masks of one size differ: pixels in one only, over pixels in either.
float Difference(const std::vector<bool>& a, const std::vector<bool>& b) {
    int either = 0, one = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        either += a[i] || b[i];
        one += a[i] != b[i];
    }
    return either ? static_cast<float>(one) / static_cast<float>(either) : 0.0f;
}

int Count(const std::vector<bool>& m) {
    int n = 0;
    for (bool v : m) n += v;
    return n;
}

}  // namespace

TEST(TargetMarks, EveryTargetColourHasItsOwnContrastingMark) {
    vt::Engine engine;
    vt::Sprites::Reset();
    RegisterLevelObjectArt();
    std::string error;
    ASSERT_TRUE(LoadGameContent(std::string(VANTREL_SOURCE_DIR) + "/content", error)) << error;

    // Each target template's halves, by the colour they are painted in (several templates share one).
    std::map<std::string, GreyImage> colours;
    for (const std::string& name : vt::TemplateLibrary::Main().Names()) {
        const vt::GameObject* tmpl = vt::TemplateLibrary::Main().Get(name);
        if (!tmpl->GetComponent<BurstableBase>()) continue;
        const vt::Sprite *left = nullptr, *right = nullptr;
        for (const vt::SpriteRenderer* r : tmpl->GetComponentsInChildren<vt::SpriteRenderer>(true)) {
            if (!r->sprite || r->sprite->name.rfind("TargetHalf_", 0) != 0) continue;
            (r->sprite->name.back() == 'L' ? left : right) = r->sprite.get();
        }
        if (!left && !right) continue;  // a burstable prop that is not a bullseye
        SCOPED_TRACE(name);
        ASSERT_TRUE(left && right);
        const std::string colour = left->name.substr(0, left->name.size() - 2);
        ASSERT_EQ(right->name, colour + "_R");
        colours.emplace(colour, Stitched(*left, *right));
    }
    ASSERT_GE(colours.size(), 4u);

    const float scale = vt::Sprites::scale();
    const float centreArea = 3.14159f * 28 * 28 * scale * scale;  // the paper centre that holds the mark
    for (const auto& [colour, image] : colours) {
        SCOPED_TRACE(colour);
        const std::vector<bool> mark = image.Mark();
        EXPECT_GT(Count(mark), 0.2f * centreArea) << "no mark worth the name";
        // The mark against the colour of the outer ring (a point the sheen does not reach).
        float markLuminance = 0;
        for (size_t i = 0; i < mark.size(); ++i) markLuminance += mark[i] ? image.luminance[i] : 0.0f;
        markLuminance /= static_cast<float>(std::max(1, Count(mark)));
        const int ringX = static_cast<int>((64 + 52) * scale), ringY = static_cast<int>(64 * scale);
        EXPECT_GE(Contrast(markLuminance, image.luminance[ringY * image.width + ringX]), 3.0f);
        // The whole target, as dialogs and the editor show it, carries the same mark.
        const std::string whole = "Target_" + colour.substr(std::string("TargetHalf_").size());
        ASSERT_TRUE(vt::Sprites::Has(whole)) << whole;
        GreyImage w;
        w.Append(*vt::Sprites::Get(whole));
        ASSERT_EQ(w.luminance.size(), image.luminance.size());
        EXPECT_LT(Difference(w.Mark(), mark), 0.1f) << whole;
    }
    for (auto a = colours.begin(); a != colours.end(); ++a)
        for (auto b = std::next(a); b != colours.end(); ++b)
            EXPECT_GT(Difference(a->second.Mark(), b->second.Mark()), 0.25f)
                << a->first << " and " << b->first << " look alike in greyscale";
    vt::Sprites::Reset();
}
