/*
 * Checks the sound generators by measuring the clips they return: length, channels, peak, pitch,
 * level over time and energy after filtering. Two tables of named cases drive the parameterized
 * tests, one for whole sounds and one for envelopes, and the remaining tests compare clips made in
 * different ways. Pitch is read by counting zero crossings, and envelopes are applied to a
 * constant signal so that each sample shows the gain directly.
 */
#include "platform/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/log.h"
#include "platform/time.h"

namespace {

using vt::AudioClip;
namespace Synth = vt::Synth;
using Synth::Wave;

// Upward zero crossings of one channel between two times: about the frequency × the window's length.
int RisingCrossings(const AudioClip& c, float from, float to) {
    // Times become frame indexes. The end is held to the clip's length, and the loop starts one
    // frame in because each crossing needs the sample before it. A wave that begins at zero
    // therefore has its first rise left out, which the callers' tolerances allow for.
    auto a = static_cast<size_t>(from * AudioClip::kSampleRate);
    auto b = std::min(c.frames(), static_cast<size_t>(to * AudioClip::kSampleRate));
    int n = 0;
    for (size_t i = a + 1; i < b; ++i) n += c.Sample(i - 1) < 0.0f && c.Sample(i) >= 0.0f ? 1 : 0;
    return n;
}

// The extra frame makes the index for the end time exist: 1 s gives 44101 frames, the last at
// index 44100.
AudioClip Constant(float seconds, float level = 1.0f) {
    return AudioClip("", 1,
                     std::vector<float>(static_cast<size_t>(seconds * AudioClip::kSampleRate) + 1, level));
}

// ---- Length and peak of made sounds ----

struct MadeSound {
    const char* name;
    // A function, so the sound is made inside the running test and not while the cases are being
    // registered.
    std::function<AudioClip()> make;
    float seconds;
    int channels;
    // Bounds are inclusive. They leave room for waves whose highest point falls between two
    // samples.
    float minPeak, maxPeak;
};

// Test names and failure messages show the case by name.
void PrintTo(const MadeSound& c, std::ostream* os) { *os << c.name; }

class SynthOutput : public ::testing::TestWithParam<MadeSound> {};

TEST_P(SynthOutput, HasTheExpectedLengthChannelsAndPeak) {
    const MadeSound& s = GetParam();
    AudioClip c = s.make();
    // The length may differ by one frame, which covers rounding of seconds to frames.
    EXPECT_NEAR(c.length(), s.seconds, 1.0f / AudioClip::kSampleRate);
    EXPECT_EQ(c.channels(), s.channels);
    EXPECT_GE(c.Peak(), s.minPeak);
    EXPECT_LE(c.Peak(), s.maxPeak);
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, SynthOutput,
    ::testing::Values(
        MadeSound{"Sine", [] { return Synth::Tone(Wave::Sine, 440, 0.5f, 0.8f); }, 0.5f, 1, 0.799f, 0.8f},
        MadeSound{"Square", [] { return Synth::Tone(Wave::Square, 220, 0.25f, 0.5f); }, 0.25f, 1, 0.49f,
                  0.5f},
        MadeSound{"Triangle", [] { return Synth::Tone(Wave::Triangle, 330, 0.3f); }, 0.3f, 1, 0.99f, 1.0f},
        MadeSound{"Saw", [] { return Synth::Tone(Wave::Saw, 110, 0.2f); }, 0.2f, 1, 0.95f, 1.0f},
        MadeSound{"Sweep", [] { return Synth::Sweep(Wave::Sine, 800, 200, 0.4f); }, 0.4f, 1, 0.99f, 1.0f},
        MadeSound{"Noise", [] { return Synth::Noise(0.1f, 0.6f); }, 0.1f, 1, 0.55f, 0.6f},
        MadeSound{"LowPassedNoise", [] { return Synth::LowPass(Synth::Noise(0.1f, 0.6f), 300); }, 0.1f, 1,
                  0.01f, 0.3f},
        MadeSound{"Silence", [] { return Synth::Silence(0.15f, 2); }, 0.15f, 2, 0.0f, 0.0f},
        MadeSound{"Enveloped",
                  [] {
                      // The level is full only around the end of the 0.01 s attack and the sine
                      // need not peak just there, so the lower bound is 0.95.
                      return Synth::Envelope(Synth::Tone(Wave::Sine, 440, 0.3f), {0.01f, 0.05f, 0.5f, 0.1f});
                  },
                  0.3f, 1, 0.95f, 1.0f},
        MadeSound{"Concat",
                  [] {
                      // Lengths add up, 0.2 + 0.1 + 0.3 = 0.6 s, and the loudest part, the square
                      // at 0.6, sets the peak.
                      return Synth::Concat({Synth::Tone(Wave::Sine, 440, 0.2f, 0.3f), Synth::Silence(0.1f),
                                            Synth::Tone(Wave::Square, 220, 0.3f, 0.6f)});
                  },
                  0.6f, 1, 0.59f, 0.6f},
        MadeSound{"Mix",
                  [] {
                      // The mix lasts as long as its longest part, 0.5 s, and two parts of 0.5 can
                      // reach 1.0 at most.
                      return Synth::Mix({Synth::Tone(Wave::Sine, 440, 0.5f, 0.5f),
                                         Synth::Tone(Wave::Sine, 660, 0.2f, 0.5f)});
                  },
                  0.5f, 1, 0.6f, 1.0f},
        MadeSound{"Overlay",
                  [] {
                      // The second tone starts at 0.2 s and ends at 0.5 s. The two overlap for 0.1
                      // s, where they may add up to 0.8.
                      return Synth::Overlay(Synth::Tone(Wave::Sine, 440, 0.3f, 0.4f),
                                            Synth::Tone(Wave::Sine, 440, 0.3f, 0.4f), 0.2f);
                  },
                  0.5f, 1, 0.4f, 0.8f},
        MadeSound{"Normalized", [] { return Synth::Normalize(Synth::Gain(Synth::Noise(0.2f), 0.1f), 0.9f); },
                  0.2f, 1, 0.9f - 1e-6f, 0.9f + 1e-6f},
        MadeSound{"PannedMixWithMono",
                  [] {
                      // Centre pan gives each side about 0.7071 of the level, the square root of
                      // one half. Mixing with a mono clip keeps both channels, and the longer
                      // silence sets the length.
                      return Synth::Mix(
                          {Synth::Pan(Synth::Tone(Wave::Sine, 440, 0.1f), 0.0f), Synth::Silence(0.3f)});
                  },
                  0.3f, 2, 0.70f, 0.7072f}),
    [](const ::testing::TestParamInfo<MadeSound>& info) { return std::string(info.param.name); });

// ---- Pitch ----

TEST(SynthPitch, EveryWaveHasTheFrequencyItWasAskedFor) {
    for (Wave w : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
        AudioClip c = Synth::Tone(w, 440, 1.0f);
        // Over one second the number of rising crossings is the frequency itself, whatever the
        // shape of the wave.
        EXPECT_NEAR(RisingCrossings(c, 0, 1), 440, 1) << "wave " << static_cast<int>(w);
    }
}

TEST(SynthPitch, SweepsGlideExponentiallyUnlessAskedForLinear) {
    AudioClip expo = Synth::Sweep(Wave::Sine, 200, 800, 1.0f);
    AudioClip linear =
        Synth::Tone({.frequency = 200, .endFrequency = 800, .seconds = 1.0f, .linearSweep = true});
    // Mean frequency over a window ×0.1 s: exponential 200·4^t, linear 200 + 600t.
    EXPECT_NEAR(RisingCrossings(expo, 0.0f, 0.1f), 21, 2);
    // At the window's middle, 0.95 s, the formula gives 200 · 4^0.95 ≈ 746 Hz, so about 75
    // crossings in 0.1 s.
    EXPECT_NEAR(RisingCrossings(expo, 0.9f, 1.0f), 75, 2);
    EXPECT_NEAR(RisingCrossings(expo, 0.45f, 0.55f), 40, 2);
    // The halfway point separates the two curves best: linear is at 500 Hz there, exponential at
    // 400 Hz.
    EXPECT_NEAR(RisingCrossings(linear, 0.45f, 0.55f), 50, 2);
    EXPECT_NEAR(RisingCrossings(linear, 0.9f, 1.0f), 77, 2);
}

// ---- Envelope ----

struct EnvelopeCase {
    const char* name;
    // Attack, decay, sustain and release in that order; sustain is a level and the others are
    // seconds.
    Synth::Adsr adsr;
    float seconds;
    std::vector<std::pair<float, float>> levels;  // (time, level)
};

// Test names and failure messages show the case by name.
void PrintTo(const EnvelopeCase& c, std::ostream* os) { *os << c.name; }

class SynthEnvelope : public ::testing::TestWithParam<EnvelopeCase> {};

TEST_P(SynthEnvelope, ShapesTheLevelOverTime) {
    const EnvelopeCase& c = GetParam();
    AudioClip e = Synth::Envelope(Constant(c.seconds), c.adsr);
    for (auto [t, level] : c.levels) {
        // Takes the nearest frame, held to the last one so that a time at the very end stays
        // inside the clip.
        auto i = std::min(e.frames() - 1, static_cast<size_t>(std::lround(t * AudioClip::kSampleRate)));
        EXPECT_NEAR(e.Sample(i), level, 2e-3f) << "at " << t << " s";
    }
    // With a release the last frame must be silent. Without one the expected value is the sample
    // itself, so the check has no effect there.
    EXPECT_NEAR(e.Sample(e.frames() - 1), c.adsr.release > 0 ? 0.0f : e.Sample(e.frames() - 1), 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SynthEnvelope,
    ::testing::Values(
        EnvelopeCase{"Full",
                     {0.1f, 0.1f, 0.5f, 0.2f},
                     1.0f,
                     {{0, 0},
                      {0.05f, 0.5f},
                      {0.1f, 1},
                      {0.15f, 0.75f},
                      {0.2f, 0.5f},
                      {0.6f, 0.5f},
                      {0.9f, 0.25f},
                      {1.0f, 0}}},
        EnvelopeCase{
            "NoAttackStartsAtFull", {0, 0.2f, 0.0f, 0}, 0.5f, {{0, 1}, {0.1f, 0.5f}, {0.2f, 0}, {0.4f, 0}}},
        EnvelopeCase{"PercussiveFade", {0, 0, 1, 0.5f}, 0.5f, {{0, 1}, {0.25f, 0.5f}, {0.5f, 0}}},
        // Attack, decay and release of 1 s each on a 0.3 s clip shrink to 0.1 s each.
        EnvelopeCase{"ShrinksToFit",
                     {1, 1, 0.5f, 1},
                     0.3f,
                     {{0, 0}, {0.1f, 1}, {0.2f, 0.5f}, {0.25f, 0.25f}, {0.3f, 0}}}),
    [](const ::testing::TestParamInfo<EnvelopeCase>& info) { return std::string(info.param.name); });

// ---- Filters, noise, placement ----

TEST(SynthFilters, LowPassKeepsLowTonesAndHighPassRemovesThem) {
    AudioClip low = Synth::Tone(Wave::Sine, 100, 0.5f);
    AudioClip noise = Synth::Noise(0.5f);
    // Dividing by the unfiltered level leaves only what the filter kept: near 1 means untouched,
    // near 0 means removed.
    EXPECT_NEAR(Synth::LowPass(low, 5000).Rms() / low.Rms(), 1.0f, 0.05f);
    EXPECT_LT(Synth::HighPass(low, 5000).Rms() / low.Rms(), 0.1f);
    EXPECT_LT(Synth::LowPass(noise, 500).Rms() / noise.Rms(), 0.2f);
    // Noise is spread over the whole frequency range, so cutting below 500 Hz takes little of it,
    // while keeping only that part, as above, leaves little.
    EXPECT_GT(Synth::HighPass(noise, 500).Rms() / noise.Rms(), 0.9f);
}

TEST(SynthNoise, IsFixedByItsSeedAndLeavesTheGameRandomSourceAlone) {
    vt::Random::InitState(7);
    float expected = vt::Random::value();
    vt::Random::InitState(7);
    AudioClip a = Synth::Noise(0.05f, 1, 3), b = Synth::Noise(0.05f, 1, 3), c = Synth::Noise(0.05f, 1, 4);
    // Had Noise drawn from the game's random source, the next value would no longer be the first
    // one after the seed.
    EXPECT_EQ(vt::Random::value(), expected);
    EXPECT_EQ(a.samples(), b.samples());
    EXPECT_NE(a.samples(), c.samples());
}

TEST(SynthPlacement, OverlayStartsAtItsOffsetAndPanSplitsTheSides) {
    AudioClip base = Synth::Silence(0.1f);
    AudioClip ov = Synth::Overlay(base, Constant(0.1f, 0.5f), 0.05f, 2.0f);
    // Rounds to the nearest frame: 0.05 s is frame 2205. The frame before it must still be the
    // silent base.
    size_t at = static_cast<size_t>(0.05f * AudioClip::kSampleRate + 0.5f);
    EXPECT_EQ(ov.Sample(at - 1), 0.0f);
    // The last argument of Overlay scales the added clip: 0.5 × 2 = 1.
    EXPECT_EQ(ov.Sample(at), 1.0f);
    // 0.05 s offset plus 0.1 s of sound; the tolerance also takes in the extra frame from
    // Constant.
    EXPECT_NEAR(ov.length(), 0.15f, 1e-4f);

    AudioClip left = Synth::Pan(Constant(0.01f), -1.0f);
    EXPECT_EQ(left.channels(), 2);
    // At either end of the pan range one side carries the full level and the other nothing.
    EXPECT_NEAR(left.Sample(0, 0), 1.0f, 1e-6f);
    EXPECT_NEAR(left.Sample(0, 1), 0.0f, 1e-6f);
    AudioClip right = Synth::Pan(Constant(0.01f), 1.0f);
    EXPECT_NEAR(right.Sample(0, 0), 0.0f, 1e-6f);
    EXPECT_NEAR(right.Sample(0, 1), 1.0f, 1e-6f);
}

// ---- Clips ----

TEST(AudioClipShape, OnlyMonoAndStereoAndWholeFrames) {
    // Capturing starts before the clips are made, because the error is logged by the constructor.
    vt::LogCapture log;
    AudioClip odd("odd", 2, {0.1f, 0.2f, 0.3f});
    EXPECT_EQ(odd.frames(), 1u) << "the partial frame is dropped";
    AudioClip bad("bad", 5, {0.1f, 0.2f});
    // An unsupported channel count is reported and the clip falls back to mono.
    EXPECT_EQ(bad.channels(), 1);
    EXPECT_TRUE(log.Contains(vt::LogLevel::Error, "'bad' has 5 channels"));
}

}  // namespace
