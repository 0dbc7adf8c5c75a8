#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace vt::Synth {
size_t Frames(float seconds) {
    return seconds > 0.0f ? static_cast<size_t>(std::lround(seconds * kRate)) : 0;
}

AudioClip Mono(std::vector<float> samples) { return AudioClip("", 1, std::move(samples)); }

namespace {
// Smooths a step of the waveform at phase t (0..1) for a phase increment dt: the polynomial
// band-limited step, which takes most of the aliasing out of square and saw waves.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Oscillator(Wave wave, double phase, double dt, double duty) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            // Starts at 0 and rises, like the sine, so a tone does not begin with a click.
            if (phase < 0.25) return 4.0 * phase;
            if (phase < 0.75) return 2.0 - 4.0 * phase;
            return 4.0 * phase - 4.0;
        case Wave::Saw:
            return 2.0 * phase - 1.0 - PolyBlep(phase, dt);
        case Wave::Square: {
            double v = phase < duty ? 1.0 : -1.0;
            v += PolyBlep(phase, dt);
            v -= PolyBlep(std::fmod(phase + 1.0 - duty, 1.0), dt);
            return v;
        }
    }
    return 0.0;
}

// The clip as stereo (a mono clip is copied to both sides).
std::vector<float> AsStereo(const AudioClip& c) {
    if (c.channels() == 2) return c.samples();
    std::vector<float> out(c.frames() * 2);
    for (size_t i = 0; i < c.frames(); ++i) out[2 * i] = out[2 * i + 1] = c.samples()[i];
    return out;
}
}  // namespace

AudioClip Tone(const ToneSettings& s) {
    const size_t n = Frames(s.seconds);
    std::vector<float> out(n);
    const double f0 = std::max(1.0f, s.frequency);
    const double f1 = s.endFrequency > 0.0f ? s.endFrequency : f0;
    const double duty = std::clamp(static_cast<double>(s.duty), 0.01, 0.99);
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        double u = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0.0;
        double f = s.linearSweep ? f0 + (f1 - f0) * u : f0 * std::pow(f1 / f0, u);
        double dt = std::min(f / kRate, 0.5);
        out[i] = static_cast<float>(s.amplitude * Oscillator(s.wave, phase, dt, duty));
        phase += dt;
        if (phase >= 1.0) phase -= 1.0;
    }
    return AudioClip("", 1, std::move(out));
}

AudioClip Tone(Wave wave, float frequency, float seconds, float amplitude) {
    return Tone(
        ToneSettings{.wave = wave, .frequency = frequency, .seconds = seconds, .amplitude = amplitude});
}

AudioClip Sweep(Wave wave, float fromHz, float toHz, float seconds, float amplitude) {
    return Tone(ToneSettings{
        .wave = wave, .frequency = fromHz, .endFrequency = toHz, .seconds = seconds, .amplitude = amplitude});
}

AudioClip Noise(float seconds, float amplitude, uint32_t seed) {
    const size_t n = Frames(seconds);
    std::vector<float> out(n);
    // xorshift32: tiny, fast and fully determined by the seed.
    uint32_t x = seed ? seed : 0x9e3779b9u;
    for (size_t i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        out[i] = amplitude * (static_cast<float>(x) / 2147483648.0f - 1.0f);
    }
    return AudioClip("", 1, std::move(out));
}

AudioClip Silence(float seconds, int channels) {
    channels = channels == 2 ? 2 : 1;
    return AudioClip("", channels, std::vector<float>(Frames(seconds) * static_cast<size_t>(channels)));
}

AudioClip Envelope(AudioClip clip, const Adsr& e) {
    const size_t n = clip.frames();
    if (n == 0) return clip;
    const float length = clip.length();
    float a = std::max(0.0f, e.attack), d = std::max(0.0f, e.decay), r = std::max(0.0f, e.release);
    if (a + d + r > length) {
        float k = length / (a + d + r);
        a *= k;
        d *= k;
        r *= k;
    }
    const float s = std::clamp(e.sustain, 0.0f, 1.0f);
    const float releaseStart = length - r;
    std::vector<float> samples = clip.samples();
    const int ch = clip.channels();
    for (size_t i = 0; i < n; ++i) {
        // Level at the frame's time; the last frame sits at the very end, so a release ends at 0.
        float t = n > 1 ? length * static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        float level = s;
        if (t < a)
            level = t / a;
        else if (t < a + d)
            level = 1.0f - (1.0f - s) * (t - a) / d;
        // The release starts after attack and decay (see the shrinking above), so from the sustain level.
        if (r > 0.0f && t > releaseStart) level = s * std::max(0.0f, (length - t) / r);
        for (int c = 0; c < ch; ++c) samples[i * ch + c] *= level;
    }
    return AudioClip(clip.name(), ch, std::move(samples));
}

namespace {
void OnePoleLowPass(std::vector<float>& x, int channels, float cutoffHz) {
    const float alpha = 1.0f - std::exp(-static_cast<float>(kTwoPi) * std::max(cutoffHz, 1.0f) / kRate);
    for (int c = 0; c < channels; ++c) {
        float y = 0.0f;
        for (size_t i = static_cast<size_t>(c); i < x.size(); i += static_cast<size_t>(channels)) {
            y += alpha * (x[i] - y);
            x[i] = y;
        }
    }
}
}  // namespace

AudioClip LowPass(AudioClip clip, float cutoffHz) {
    std::vector<float> samples = clip.samples();
    OnePoleLowPass(samples, clip.channels(), cutoffHz);
    return AudioClip(clip.name(), clip.channels(), std::move(samples));
}

AudioClip HighPass(AudioClip clip, float cutoffHz) {
    std::vector<float> low = clip.samples();
    OnePoleLowPass(low, clip.channels(), cutoffHz);
    std::vector<float> samples = clip.samples();
    for (size_t i = 0; i < samples.size(); ++i) samples[i] -= low[i];
    return AudioClip(clip.name(), clip.channels(), std::move(samples));
}

AudioClip Gain(AudioClip clip, float gain) {
    std::vector<float> samples = clip.samples();
    for (float& v : samples) v *= gain;
    return AudioClip(clip.name(), clip.channels(), std::move(samples));
}

AudioClip Normalize(AudioClip clip, float peak) {
    float current = clip.Peak();
    if (current <= 0.0f) return clip;
    return Gain(std::move(clip), peak / current);
}

AudioClip Mix(const std::vector<AudioClip>& clips) {
    bool stereo = false;
    size_t frames = 0;
    for (const auto& c : clips) {
        stereo |= c.channels() == 2;
        frames = std::max(frames, c.frames());
    }
    const int ch = stereo ? 2 : 1;
    AudioClip out("", ch, std::vector<float>(frames * static_cast<size_t>(ch)));
    for (const auto& c : clips) out = Overlay(std::move(out), c, 0.0f);
    return out;
}

AudioClip Overlay(AudioClip base, const AudioClip& layer, float atSeconds, float gain) {
    const int ch = base.channels() == 2 || layer.channels() == 2 ? 2 : 1;
    std::vector<float> b = ch == 2 ? AsStereo(base) : base.samples();
    std::vector<float> l = ch == 2 ? AsStereo(layer) : layer.samples();
    const size_t offset = Frames(atSeconds) * static_cast<size_t>(ch);
    if (b.size() < offset + l.size()) b.resize(offset + l.size(), 0.0f);
    for (size_t i = 0; i < l.size(); ++i) b[offset + i] += gain * l[i];
    return AudioClip(base.name(), ch, std::move(b));
}

AudioClip Concat(const std::vector<AudioClip>& clips) {
    bool stereo = false;
    for (const auto& c : clips) stereo |= c.channels() == 2;
    std::vector<float> out;
    for (const auto& c : clips) {
        std::vector<float> part = stereo ? AsStereo(c) : c.samples();
        out.insert(out.end(), part.begin(), part.end());
    }
    return AudioClip("", stereo ? 2 : 1, std::move(out));
}

AudioClip Pan(AudioClip clip, float pan) {
    // Constant power: the two gains' squares add up to 1 wherever the sound sits.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * static_cast<float>(kTwoPi) / 8.0f;
    const float left = std::cos(angle), right = std::sin(angle);
    std::vector<float> s = AsStereo(clip);
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
        s[i] *= left;
        s[i + 1] *= right;
    }
    return AudioClip(clip.name(), 2, std::move(s));
}

// ---- Shaping beyond the basics ----

Timbre::Timbre(std::initializer_list<float> harmonics) : mTable(kSize + 1) {
    float peak = 0.0f;
    for (size_t i = 0; i < kSize; ++i) {
        double v = 0.0;
        int k = 1;
        for (float w : harmonics) v += w * std::sin(kTwoPi * k++ * static_cast<double>(i) / kSize);
        mTable[i] = static_cast<float>(v);
        peak = std::max(peak, std::abs(mTable[i]));
    }
    for (float& v : mTable) v /= peak;
    mTable[kSize] = mTable[0];
}

// Multiplies by e^(-t/tau): the natural dying away of something struck or plucked.
AudioClip Decay(AudioClip clip, float tau) {
    std::vector<float> s = clip.samples();
    const float step = std::exp(-1.0f / (tau * kRate));
    float level = 1.0f;
    for (float& v : s) {
        v *= level;
        level *= step;
    }
    return Mono(std::move(s));
}

// Raised-cosine fades at both ends, so no clip starts or stops with a jump.
void FadeEnds(std::vector<float>& s, float inSeconds, float outSeconds) {
    const size_t in = std::min(Frames(inSeconds), s.size()), out = std::min(Frames(outSeconds), s.size());
    const auto quarter = static_cast<float>(kTwoPi / 4.0);
    for (size_t i = 0; i < in; ++i) {
        float w = std::sin(quarter * static_cast<float>(i) / static_cast<float>(in));
        s[i] *= w * w;
    }
    for (size_t i = 0; i < out; ++i) {
        float w = std::sin(quarter * static_cast<float>(i) / static_cast<float>(out));
        s[s.size() - 1 - i] *= w * w;
    }
}
AudioClip Fade(AudioClip clip, float inSeconds, float outSeconds) {
    std::vector<float> s = clip.samples();
    FadeEnds(s, inSeconds, outSeconds);
    return Mono(std::move(s));
}

// Rounds off the highest peaks (a soft tanh curve, `drive` 1 is nearly none): a short, punchy sound then
// reaches the same loudness as a steady one without going any higher.
AudioClip Saturate(AudioClip clip, float drive) {
    std::vector<float> s = Synth::Normalize(std::move(clip)).samples();
    const float scale = 1.0f / std::tanh(drive);
    for (float& v : s) v = scale * std::tanh(drive * v);
    return Mono(std::move(s));
}

// A short attack so a tone that starts at full level (a pluck, a decaying partial) does not click.
AudioClip Attack(AudioClip clip, float seconds) { return Fade(std::move(clip), seconds, 0.0f); }

// Ends a layer at 0 over its last `seconds`, so it never stops with a jump inside the mix.
AudioClip Release(AudioClip clip, float seconds) { return Fade(std::move(clip), 0.0f, seconds); }

// A body's resonance: a two-pole filter ringing at hz and dying away by e every tau seconds. Struck with a
// click it sounds like wood or a string's limb; the result is normalised, since the gain depends on tau.
AudioClip Resonate(const AudioClip& in, float hz, float tau) {
    const double r = std::exp(-1.0 / (tau * kRate));
    const double a1 = 2.0 * r * std::cos(kTwoPi * hz / kRate), a2 = -r * r;
    std::vector<float> s = in.samples();
    double y1 = 0.0, y2 = 0.0;
    for (float& v : s) {
        double y = v + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        v = static_cast<float>(y);
    }
    return Synth::Normalize(Mono(std::move(s)));
}

// A plucked string: a burst of noise one period long, circulating and averaged on every pass, so the highs
// die first as on a real string (the Karplus-Strong method). The level falls to a thousandth in
// ringSeconds; brightnessHz sets how hard the pluck sounds.
AudioClip Pluck(float hz, float seconds, float ringSeconds, float brightnessHz, uint32_t seed) {
    // The averaging adds half a sample of delay to the period.
    const auto period = static_cast<size_t>(std::max(2L, std::lround(kRate / hz - 0.5f)));
    std::vector<float> line =
        Synth::LowPass(
            Synth::LowPass(Synth::Noise(static_cast<float>(period) / kRate, 1.0f, seed), brightnessHz),
            brightnessHz)
            .samples();
    line.resize(period, 0.0f);
    float mean = 0.0f;
    for (float v : line) mean += v / static_cast<float>(period);
    for (float& v : line) v -= mean;  // a string has no DC
    const float keep = std::pow(0.001f, 1.0f / (hz * ringSeconds));
    std::vector<float> out(Frames(seconds));
    size_t pos = 0;
    for (float& v : out) {
        const size_t next = pos + 1 == period ? 0 : pos + 1;
        v = line[pos];
        line[pos] = keep * 0.5f * (line[pos] + line[next]);
        pos = next;
    }
    return Attack(Synth::Normalize(Mono(std::move(out))), 0.002f);
}

}  // namespace vt::Synth
