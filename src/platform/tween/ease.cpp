/*
 * Turns linear progress into eased progress, and converts eases from stored numbers and to
 * printable names. Evaluate clamps the progress, then picks one closed-form curve per ease; the
 * polynomial in-out curves and the bounce family go through the two file-local helpers.
 * EaseFromNumber checks a raw number before it becomes an Ease, while Evaluate and ToString still
 * give a defined result for a value outside the set. There is no mutable state, so calls do not
 * depend on one another or on their order.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace vt {
namespace {
constexpr float kPi = 3.14159265358979323846f;

// Four parabolic arcs that meet at height 1. Since n1 equals d1 squared, the first arc reaches 1
// exactly at t = 1/d1; each later arc is shifted to its own lowest point and lifted so its edges
// touch 1 again. For the second, the half width 0.5/d1 gives 0.25 + 0.75 = 1. Changing one
// constant alone opens a jump between arcs.
float OutBounce(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1.0f / d1) return n1 * t * t;
    if (t < 2.0f / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

// Shared shape of the polynomial in-out curves: t^n scaled into the first half, mirrored into the second.
float InOutPow(float t, float n) {
    // Both halves give 0.5 at t = 0.5. With n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75
    // gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? std::pow(2.0f, n - 1.0f) * std::pow(t, n) : 1.0f - std::pow(-2.0f * t + 2.0f, n) / 2.0f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    // The circular curves rely on this range: beyond it their square roots would take negative
    // arguments and return NaN.
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float c1 = 1.70158f;  // back: the classic 10% overshoot
    constexpr float c2 = c1 * 1.525f;
    constexpr float c3 = c1 + 1.0f;
    // Sets the elastic wavelength: the sine's argument advances by 10t, so one swing takes 0.3 of
    // the progress. With c5 and 20t it takes 0.225.
    constexpr float c4 = 2.0f * kPi / 3.0f;
    constexpr float c5 = 2.0f * kPi / 4.5f;
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return std::pow(t, 4.0f);
        case Ease::OutQuart:
            return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return std::pow(t, 5.0f);
        case Ease::OutQuint:
            return 1.0f - std::pow(1.0f - t, 5.0f);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        // The exponential curves never quite reach their ends on their own, so the ends are exact cases.
        case Ease::InExpo:
            return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f || t == 1.0f) return t;
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
        case Ease::InBounce:
            // The in curve is the out curve turned half round: time and value are both reversed.
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
        case Ease::InBack:
            // c3 - c1 is 1, which is what lands the curve on 1 at t = 1. The dip is deepest near t
            // = 0.42, at about -0.1.
            return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack:
            return 1.0f + c3 * std::pow(t - 1.0f, 3.0f) + c1 * std::pow(t - 1.0f, 2.0f);
        case Ease::InOutBack:
            return t < 0.5f
                       ? (std::pow(2.0f * t, 2.0f) * ((c2 + 1.0f) * 2.0f * t - c2)) / 2.0f
                       : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c2 + 1.0f) * (t * 2.0f - 2.0f) + c2) + 2.0f) /
                             2.0f;
        case Ease::InElastic:
            // Without the exact case, t = 0 would give about -0.0005 instead of 0.
            if (t == 0.0f || t == 1.0f) return t;
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c4);
        case Ease::OutElastic:
            if (t == 0.0f || t == 1.0f) return t;
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c4) + 1.0f;
        case Ease::InOutElastic:
            if (t == 0.0f || t == 1.0f) return t;
            // At t = 0.5 the sine's angle is -1.125 * 80 = -90 degrees, so both branches give 0.5
            // and join without a jump.
            return t < 0.5f
                       ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c5)) / 2.0f
                       : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c5)) / 2.0f +
                             1.0f;
    }
    // Reached only by a value that matches no enumerator, such as an unchecked cast; it is treated
    // as linear.
    return t;
}

std::optional<Ease> EaseFromNumber(int number) {
    // The range test suffices because the enumerators run from 0 to 31 without gaps. 0 is accepted
    // and yields Unset, not an empty result.
    if (number < 0 || number >= kEaseCount) return std::nullopt;
    return static_cast<Ease>(number);
}

const char* ToString(Ease ease) {
    // Indexed by the enumerator's number, so the order must follow the enum. Raising kEaseCount
    // without adding a name still compiles and leaves a null pointer in the last entry.
    static constexpr const char* kNames[kEaseCount] = {
        "Unset",      "Linear",    "InQuad",     "OutQuad",     "InOutQuad",   "InCubic",   "OutCubic",
        "InOutCubic", "InQuart",   "OutQuart",   "InOutQuart",  "InQuint",     "OutQuint",  "InOutQuint",
        "InSine",     "OutSine",   "InOutSine",  "InExpo",      "OutExpo",     "InOutExpo", "InCirc",
        "OutCirc",    "InOutCirc", "InBounce",   "OutBounce",   "InOutBounce", "InBack",    "OutBack",
        "InOutBack",  "InElastic", "OutElastic", "InOutElastic"};
    int n = static_cast<int>(ease);
    return n >= 0 && n < kEaseCount ? kNames[n] : "Unknown";
}

}  // namespace vt
