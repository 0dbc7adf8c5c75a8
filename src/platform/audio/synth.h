// A small synthesiser, so every sound in the game is made by code: tones with pitch sweeps, noise,
// envelopes, filters, and ways to combine clips (mix, overlay, concatenate, gain, normalise, pan).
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

#include <cstdint>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace vt::Synth {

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

}  // namespace vt::Synth
