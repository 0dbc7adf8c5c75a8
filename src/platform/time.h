// The game clock (scaled time, time scale, frame and fixed steps) and the seedable random source.
#pragma once

#include <cstdint>
#include <random>

namespace vt {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // Longest frame step the clock accepts, so a stall does not become one giant step.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    // Scaled seconds since the last frame; inside a fixed step, the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    // Scaled seconds since start (as a double internally, so long sessions keep precision).
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static uint64_t frameCount();
    static bool inFixedTimeStep();

    // Engine side: advance the clock by one frame of real seconds.
    static void BeginFrame(float realSeconds);
    static void EnterFixedStep(bool on);
    static void Reset();
};

// One seedable source for every random choice the game makes.
class Random {
public:
    static void InitState(uint32_t seed);
    // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float value();
};

}  // namespace vt
