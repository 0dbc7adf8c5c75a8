// Easing curves: the standard Penner set, numbered so content files can store an ease as a number.
//
// The numbers below are part of the stored format: never renumber or reuse one. New curves go at the end.
// Every curve maps 0 to 0 and 1 to 1; back and elastic overshoot in between, bounce stays inside 0..1.
#pragma once

#include <optional>

namespace vt {

enum class Ease : int {
    Unset = 0,  // "no ease chosen": records that store an ease kind read this as off; evaluates as linear
    Linear = 1,
    InQuad = 2,
    OutQuad = 3,
    InOutQuad = 4,
    InCubic = 5,
    OutCubic = 6,
    InOutCubic = 7,
    InQuart = 8,
    OutQuart = 9,
    InOutQuart = 10,
    InQuint = 11,
    OutQuint = 12,
    InOutQuint = 13,
    InSine = 14,
    OutSine = 15,
    InOutSine = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InBounce = 23,
    OutBounce = 24,
    InOutBounce = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InElastic = 29,
    OutElastic = 30,
    InOutElastic = 31,
};

// One past the highest number in use.
inline constexpr int kEaseCount = 32;

// The eased progress for a linear progress t; t is clamped to 0..1 first.
float Evaluate(Ease ease, float t);

// The ease stored under a number, or nothing if no ease has that number.
std::optional<Ease> EaseFromNumber(int number);
// The enumerator's name ("InOutBack"); "Unknown" for a number outside the set.
const char* ToString(Ease ease);

}  // namespace vt
