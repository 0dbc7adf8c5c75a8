// A colour that changes along 0..1 (a particle's life): colour keys and alpha keys, each interpolated
// linearly between the keys and held beyond the first and last.
#pragma once

#include <vector>

#include "platform/math.h"

namespace vt {

struct GradientColorKey {
    Color color;
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

class Gradient {
public:
    Gradient() = default;
    // Keys are sorted by time here; no keys of a kind means white, or fully opaque.
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

    // From one colour to another, alpha included.
    static Gradient Between(Color from, Color to);

    Color Evaluate(float t) const;

    const std::vector<GradientColorKey>& colorKeys() const { return mColors; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return mAlphas; }

private:
    std::vector<GradientColorKey> mColors;
    std::vector<GradientAlphaKey> mAlphas;
};

}  // namespace vt
