/*
 * Turns a time into a colour by finding the two keys around it and mixing them. The constructor
 * sorts both key lists once, and Evaluate depends on that order, since it takes the first key at
 * or after t as the upper one. Colour keys and alpha keys are searched separately, and the alpha
 * result replaces whatever alpha the colour keys carried.
 */
#include "platform/render/gradient.h"

#include <algorithm>

namespace vt {

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas)
    : mColors(std::move(colors)), mAlphas(std::move(alphas)) {
    // The stable sort keeps keys with equal times in the order given, so two keys at 0.5 make a
    // hard step: t = 0.5 gives the first one's colour, and just after it mixing starts from the
    // second.
    std::stable_sort(mColors.begin(), mColors.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(mAlphas.begin(), mAlphas.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

Gradient Gradient::Between(Color from, Color to) {
    return Gradient({{from, 0.0f}, {to, 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
}

Color Gradient::Evaluate(float t) const {
    Color out = Color::white();
    if (!mColors.empty()) {
        if (t <= mColors.front().time) {
            out = mColors.front().color;
        } else if (t >= mColors.back().time) {
            out = mColors.back().color;
        } else {
            for (size_t i = 1; i < mColors.size(); ++i)
                if (t <= mColors[i].time) {
                    const auto& a = mColors[i - 1];
                    const auto& b = mColors[i];
                    float span = b.time - a.time;
                    // With keys at 0.2 and 0.6, t = 0.3 gives 0.1 / 0.4, a quarter of the way from
                    // a to b.
                    out = Color::Lerp(a.color, b.color, span > 0 ? (t - a.time) / span : 1.0f);
                    break;
                }
        }
    }
    float alpha = 1.0f;
    if (!mAlphas.empty()) {
        if (t <= mAlphas.front().time) {
            alpha = mAlphas.front().alpha;
        } else if (t >= mAlphas.back().time) {
            alpha = mAlphas.back().alpha;
        } else {
            for (size_t i = 1; i < mAlphas.size(); ++i)
                if (t <= mAlphas[i].time) {
                    const auto& a = mAlphas[i - 1];
                    const auto& b = mAlphas[i];
                    float span = b.time - a.time;
                    alpha = Mathf::Lerp(a.alpha, b.alpha, span > 0 ? (t - a.time) / span : 1.0f);
                    break;
                }
        }
    }
    out.a = alpha;
    return out;
}

}  // namespace vt
