/*
 * Holds the process-wide clock and random generator behind static methods. BeginFrame advances
 * scaled and unscaled time together, and the getters read the result until the next frame. The
 * fixed-step flag changes only which delta is reported, not the accumulated times.
 */
#include "platform/time.h"

#include <algorithm>

#include "platform/internal/reset_parts.h"

namespace vt {
namespace {
struct Clock {
    double time = 0.0;
    double unscaledTime = 0.0;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float scale = 1.0f;
    uint64_t frame = 0;
    bool inFixed = false;
};
Clock gClock;
constexpr uint32_t kStartSeed = 12345u;
std::mt19937 gRandom{kStartSeed};
}  // namespace

float Time::deltaTime() { return gClock.inFixed ? kFixedDeltaTime : gClock.delta; }
float Time::unscaledDeltaTime() { return gClock.unscaledDelta; }
float Time::time() { return static_cast<float>(gClock.time); }
double Time::timeAsDouble() { return gClock.time; }
float Time::unscaledTime() { return static_cast<float>(gClock.unscaledTime); }
float Time::timeScale() { return gClock.scale; }
// Negative scales become 0, so scaled time can pause but not run backwards.
void Time::SetTimeScale(float scale) { gClock.scale = std::max(0.0f, scale); }
uint64_t Time::frameCount() { return gClock.frame; }
bool Time::inFixedTimeStep() { return gClock.inFixed; }

void Time::BeginFrame(float realSeconds) {
    // Clamped before scaling: a 0.5 s stall at scale 0.5 adds about 0.333 s unscaled and 0.167 s
    // scaled.
    realSeconds = std::clamp(realSeconds, 0.0f, kMaximumDeltaTime);
    gClock.unscaledDelta = realSeconds;
    gClock.delta = realSeconds * gClock.scale;
    gClock.unscaledTime += realSeconds;
    gClock.time += gClock.delta;
    ++gClock.frame;
}
void Time::EnterFixedStep(bool on) { gClock.inFixed = on; }
// Also restores scale 1 and leaves the fixed step; the random generator is untouched.
void Time::Reset() { gClock = Clock{}; }

void Random::InitState(uint32_t seed) { gRandom.seed(seed); }
void detail::ResetRandom() { gRandom.seed(kStartSeed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Spelled out rather than std::uniform_int_distribution so a seed gives the same levels everywhere.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Takes two draws where value() takes one, so swapping calls shifts the later sequence for a
    // seed.
    uint64_t r = (static_cast<uint64_t>(gRandom()) << 32) | gRandom();
    // Range(-2, 3) has span 5; a remainder of 4 gives 2, the largest result.
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::value() { return static_cast<float>(gRandom()) / static_cast<float>(std::mt19937::max()); }

}  // namespace vt
