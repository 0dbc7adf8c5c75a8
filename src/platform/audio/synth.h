// A small synthesiser, so every sound in the game is made by code: tones with pitch sweeps, noise,
// envelopes, filters, and ways to combine clips (mix, overlay, concatenate, gain, normalise, pan); and
// for richer sounds, wavetable timbres, resonances, plucked strings, fades and soft saturation.
//
//   using namespace vt;
//   AudioClip twang = Synth::Envelope(Synth::Tone({.wave = Synth::Wave::Triangle, .frequency = 330,
//                                                  .endFrequency = 110, .seconds = 0.25f}),
//                                     {.attack = 0.002f, .decay = 0.05f, .sustain = 0.4f, .release = 0.15f});
//   AudioClip thud = Synth::Envelope(Synth::LowPass(Synth::Noise(0.08f), 900),
//                                    {.attack = 0, .decay = 0, .sustain = 1, .release = 0.07f});
//   auto hit = AudioClip::Share(Synth::Normalize(Synth::Mix({twang, thud}), 0.9f));
//
// Every function takes clips by value and returns a new one, so calls nest. Output is mono unless a
// stereo clip goes in (or Pan is used). Noise has its own seeded generator: making sounds never changes
// the game's random sequence (vt::Random), and the same seed always gives the same sound.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace vt::Synth {

// The sample rate as a float, for arithmetic on times and frequencies.
inline constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
inline constexpr double kTwoPi = 6.283185307179586;
// Frames in `seconds` at the sample rate (none for a time that is not positive).
size_t Frames(float seconds);
// A mono clip of these samples.
AudioClip Mono(std::vector<float> samples);

enum class Wave { Sine, Square, Triangle, Saw };

struct ToneSettings {
    Wave wave = Wave::Sine;
    float frequency = 440.0f;   // Hz at the start
    float endFrequency = 0.0f;  // Hz at the end; 0 keeps the start frequency (no sweep)
    float seconds = 0.25f;
    float amplitude = 1.0f;    // peak level
    float duty = 0.5f;         // square wave: fraction of each cycle spent high
    bool linearSweep = false;  // sweeps are exponential (even in pitch) unless this is set
};

// A tone; square and saw are band-limited at their edges so high sweeps do not alias harshly.
AudioClip Tone(const ToneSettings& settings);
AudioClip Tone(Wave wave, float frequency, float seconds, float amplitude = 1.0f);
// A tone whose pitch glides from one frequency to another (exponentially).
AudioClip Sweep(Wave wave, float fromHz, float toHz, float seconds, float amplitude = 1.0f);
// White noise with peaks up to amplitude; low-pass it for thuds and rumbles, high-pass it for hiss.
AudioClip Noise(float seconds, float amplitude = 1.0f, uint32_t seed = 1);
AudioClip Silence(float seconds, int channels = 1);

// Attack from 0 up to 1, decay down to the sustain level, hold, and release to 0 over the clip's last
// `release` seconds; levels multiply the clip. If attack + decay + release is longer than the clip,
// the three shrink in proportion so the clip still ends at 0. An attack of 0 starts at full level.
struct Adsr {
    float attack = 0.01f;
    float decay = 0.05f;
    float sustain = 0.7f;  // level, 0..1
    float release = 0.1f;
};
AudioClip Envelope(AudioClip clip, const Adsr& adsr);

// One-pole filters (a gentle 6 dB per octave; apply twice for a steeper slope).
AudioClip LowPass(AudioClip clip, float cutoffHz);
AudioClip HighPass(AudioClip clip, float cutoffHz);

AudioClip Gain(AudioClip clip, float gain);
// Scales the clip so its peak is exactly `peak` (a silent clip stays silent).
AudioClip Normalize(AudioClip clip, float peak = 1.0f);
// Sums clips sample by sample; the result is as long as the longest and stereo if any input is.
// Sums can exceed 1: Normalize or Gain afterwards when they might.
AudioClip Mix(const std::vector<AudioClip>& clips);
// Adds layer into base starting at atSeconds (scaled by gain), lengthening base when the layer runs past it.
AudioClip Overlay(AudioClip base, const AudioClip& layer, float atSeconds, float gain = 1.0f);
// Plays clips one after another.
AudioClip Concat(const std::vector<AudioClip>& clips);
// A stereo copy placed between left (-1) and right (1) with equal loudness across; a stereo input is
// balanced the same way.
AudioClip Pan(AudioClip clip, float pan);

// ---- Shaping beyond the basics: wavetable timbres, struck and plucked sounds, fades ----

// One cycle of a waveform made of harmonics (weights of the 1st, 2nd, 3rd... partial), read back with
// linear interpolation: cheap enough for a whole tune, and with no partials above the ones asked for, so
// no harsh aliasing at the pitches of tunes and effects.
class Timbre {
public:
    explicit Timbre(std::initializer_list<float> harmonics);

    // A tone whose pitch at t seconds is hz(t); it starts at phase 0, where every partial is 0.
    template <class Hz>
    AudioClip Play(float seconds, Hz hz, float amplitude = 1.0f) const {
        std::vector<float> out(Frames(seconds));
        double phase = 0.0;
        for (size_t i = 0; i < out.size(); ++i) {
            out[i] = amplitude * At(phase);
            phase += hz(static_cast<float>(i) / kRate) / kRate;
            if (phase >= 1.0) phase -= 1.0;  // pitches stay far below the sample rate
        }
        return Mono(std::move(out));
    }
    AudioClip Play(float seconds, float hz, float amplitude = 1.0f) const {
        return Play(
            seconds, [hz](float) { return hz; }, amplitude);
    }

    // The waveform at a phase in 0..1.
    float At(double phase) const {
        const double x = phase * kSize;
        const int j = static_cast<int>(x);
        const auto f = static_cast<float>(x - j);
        return mTable[j] + f * (mTable[j + 1] - mTable[j]);
    }

private:
    static constexpr size_t kSize = 2048;
    std::vector<float> mTable;
};

// Multiplies by e^(-t/tau): the natural dying away of something struck or plucked. Mono.
AudioClip Decay(AudioClip clip, float tau);
// Raised-cosine fades at both ends, so no clip starts or stops with a jump (FadeEnds works in place on
// mono samples; Fade gives a mono clip).
void FadeEnds(std::vector<float>& s, float inSeconds, float outSeconds);
AudioClip Fade(AudioClip clip, float inSeconds, float outSeconds);
// Rounds off the highest peaks (a soft tanh curve, `drive` 1 is nearly none): a short, punchy sound then
// reaches the same loudness as a steady one without going any higher. Normalises first; mono.
AudioClip Saturate(AudioClip clip, float drive);
// A short attack so a tone that starts at full level (a pluck, a decaying partial) does not click.
AudioClip Attack(AudioClip clip, float seconds);
// Ends a layer at 0 over its last `seconds`, so it never stops with a jump inside the mix.
AudioClip Release(AudioClip clip, float seconds);

// A one-pole low-pass whose cutoff at t seconds is hz(t): the sweep of air past something moving.
template <class Hz>
AudioClip SweptLowPass(AudioClip clip, Hz hz) {
    std::vector<float> s = clip.samples();
    float y = 0.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        float alpha =
            1.0f - std::exp(-static_cast<float>(kTwoPi) * hz(static_cast<float>(i) / kRate) / kRate);
        y += alpha * (s[i] - y);
        s[i] = y;
    }
    return Mono(std::move(s));
}

// A body's resonance: a two-pole filter ringing at hz and dying away by e every tau seconds. Struck with a
// click it sounds like wood or a string's limb; the result is normalised, since the gain depends on tau.
AudioClip Resonate(const AudioClip& in, float hz, float tau);
// A plucked string: a burst of noise one period long, circulating and averaged on every pass, so the highs
// die first as on a real string (the Karplus-Strong method). The level falls to a thousandth in
// ringSeconds; brightnessHz sets how hard the pluck sounds.
AudioClip Pluck(float hz, float seconds, float ringSeconds, float brightnessHz, uint32_t seed);

}  // namespace vt::Synth
