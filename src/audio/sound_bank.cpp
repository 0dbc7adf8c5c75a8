#include "audio/sound_bank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth.h"
#include "platform/content/content.h"
#include "platform/log.h"

namespace vantrel {
namespace {

namespace Synth = vt::Synth;
using Synth::Wave;
using vt::AudioClip;

using Synth::Attack;
using Synth::Decay;
using Synth::FadeEnds;
using Synth::Frames;
using Synth::kRate;
using Synth::kTwoPi;
using Synth::Mono;
using Synth::Pluck;
using Synth::Release;
using Synth::Resonate;
using Synth::Saturate;
using Synth::SweptLowPass;
using Synth::Timbre;

float Midi(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

// Every clip ends here: cut or padded to its length, with no DC, faded ends and the agreed peak. Done in
// place on one copy, as the tune is long.
AudioClip Finish(const AudioClip& clip, const char* name, float seconds, float peak) {
    std::vector<float> s = clip.samples();
    s.resize(Frames(seconds), 0.0f);
    // A high-pass far below anything audible takes out any offset.
    const float alpha = 1.0f - std::exp(-static_cast<float>(kTwoPi) * 20.0f / kRate);
    float low = 0.0f;
    for (float& v : s) {
        low += alpha * (v - low);
        v -= low;
    }
    FadeEnds(s, 0.0015f, 0.010f);
    float top = 0.0f;
    for (float v : s) top = std::max(top, std::abs(v));
    if (top > 0.0f)
        for (float& v : s) v *= peak / top;
    return AudioClip(name, 1, std::move(s));
}

// ---- The sounds ----

// Peaks: most effects peak here; steady, bright ones a little lower so all sound about equally loud. The
// tune sits well under them.
constexpr float kEffectPeak = 0.8f;
constexpr float kMusicPeak = 0.5f;

// Each sound's length, known before it is made.
constexpr float kBowPullSeconds = 0.35f;
constexpr float kBowReleaseSeconds = 0.4f;
constexpr float kArrowHitWoodSeconds = 0.25f;
constexpr float kTargetBurstSeconds = 0.3f;
constexpr float kLevelCompleteSeconds = 1.2f;
constexpr float kLevelFailedSeconds = 0.9f;
constexpr float kBirdHitSeconds = 0.35f;
constexpr float kButtonClickSeconds = 0.06f;
constexpr float kCoinCountSeconds = 0.14f;
// Four bars at 80 beats a minute.
constexpr float kMusicBeat = 0.75f;
constexpr int kMusicBars = 4;
constexpr float kMusicLoopSeconds = kMusicBars * 4 * kMusicBeat;

AudioClip BowPull() {
    constexpr float len = kBowPullSeconds;
    // Stick-slip of the string on the nock: clicks coming faster as the string tightens, each ringing the
    // bow's limb for a few milliseconds.
    const AudioClip jitterClip = Synth::Noise(len, 1.0f, 11);
    const std::vector<float>& jitter = jitterClip.samples();
    std::vector<float> clicks(Frames(len));
    size_t k = 0;
    for (float t = 0.01f; t < len - 0.02f && k + 1 < jitter.size(); k += 2) {
        const float rate = 24.0f + 46.0f * t / len;
        clicks[Frames(t)] = 0.6f + 0.4f * std::abs(jitter[k]);
        t += (1.0f + 0.3f * jitter[k + 1]) / rate;
    }
    AudioClip creak = Synth::Mix({Resonate(Mono(clicks), 640.0f, 0.006f),
                                  Synth::Gain(Resonate(Mono(clicks), 1420.0f, 0.003f), 0.45f)});
    // The string stretching: a rough, low tone rising in pitch, with a little friction hiss.
    const Timbre rough{1.0f, 0.6f, 0.4f, 0.3f, 0.2f, 0.15f};
    AudioClip tone =
        rough.Play(len, [](float t) { return 95.0f + 70.0f * t / len + 3.0f * std::sin(31.0f * t); });
    tone = Synth::LowPass(Synth::LowPass(std::move(tone), 1300.0f), 1300.0f);
    AudioClip hiss = Synth::HighPass(Synth::LowPass(Synth::Noise(len, 1.0f, 12), 2600.0f), 700.0f);
    AudioClip pull = Saturate(Synth::Mix({creak, Synth::Gain(Synth::Normalize(tone), 0.6f),
                                          Synth::Gain(Synth::Normalize(hiss), 0.12f)}),
                              1.8f);
    // Swells as the pull grows, and lets go quickly.
    pull =
        Synth::Envelope(std::move(pull), {.attack = 0.26f, .decay = 0.0f, .sustain = 1.0f, .release = 0.08f});
    return Finish(pull, "BowPull", len, kEffectPeak);
}

AudioClip BowRelease() {
    constexpr float len = kBowReleaseSeconds;
    // The string's twang: a low pluck that dies fast, over a soft thump of the limbs springing back.
    AudioClip twang = Decay(Pluck(110.0f, len, 0.6f, 3000.0f, 21), 0.10f);
    AudioClip thump = Attack(Decay(Synth::Sweep(Wave::Sine, 130.0f, 65.0f, len), 0.045f), 0.002f);
    // The arrow's whoosh: airy noise whose colour rises and falls as it passes.
    AudioClip air = Synth::Noise(0.3f, 1.0f, 22);
    const auto colour = [](float t) { return 600.0f + 2400.0f * std::sin(10.47f * t); };
    air = Synth::HighPass(SweptLowPass(SweptLowPass(std::move(air), colour), colour), 350.0f);
    air = Synth::Envelope(Synth::Normalize(air),
                          {.attack = 0.07f, .decay = 0.0f, .sustain = 1.0f, .release = 0.22f});
    AudioClip release = Saturate(Synth::Mix({twang, Synth::Gain(Synth::Normalize(thump), 0.5f)}), 1.8f);
    release = Synth::Overlay(std::move(release), air, 0.025f, 0.45f);
    return Finish(release, "BowRelease", len, kEffectPeak);
}

AudioClip ArrowHitWood() {
    constexpr float len = kArrowHitWoodSeconds;
    // The tip's click rings the wood's few low modes; the heavy thunk under them drops a little in pitch.
    AudioClip click = Decay(Synth::LowPass(Synth::Noise(len, 1.0f, 31), 3500.0f), 0.003f);
    AudioClip body =
        Synth::Mix({Resonate(click, 210.0f, 0.045f), Synth::Gain(Resonate(click, 470.0f, 0.025f), 0.8f),
                    Synth::Gain(Resonate(click, 1130.0f, 0.012f), 0.45f)});
    AudioClip thunk = Attack(Decay(Synth::Sweep(Wave::Sine, 150.0f, 95.0f, len), 0.04f), 0.002f);
    AudioClip hit = Synth::Mix({body, Synth::Gain(thunk, 0.7f), Synth::Gain(Synth::Normalize(click), 0.3f)});
    hit = Synth::LowPass(std::move(hit), 2200.0f);
    return Finish(Saturate(hit, 1.8f), "ArrowHitWood", len, kEffectPeak);
}

AudioClip TargetBurst() {
    constexpr float len = kTargetBurstSeconds;
    // The pop: a bright burst of noise gone almost at once.
    AudioClip pop = Decay(Synth::HighPass(Synth::Noise(len, 1.0f, 41), 900.0f), 0.022f);
    pop = Synth::LowPass(Synth::LowPass(std::move(pop), 8000.0f), 8000.0f);
    // The reward: a quick upward blip, and a faint sparkle after it.
    const Timbre blipTone{1.0f, 0.2f, 0.05f};
    AudioClip blip =
        blipTone.Play(0.2f, [](float t) { return 520.0f * std::pow(3.0f, std::min(t / 0.14f, 1.0f)); });
    blip = Release(Attack(Decay(std::move(blip), 0.06f), 0.004f), 0.04f);
    AudioClip sparkle = Release(Attack(Decay(Synth::Tone(Wave::Sine, 2093.0f, 0.2f), 0.05f), 0.003f), 0.05f);
    AudioClip burst = Synth::Overlay(Synth::Normalize(pop), blip, 0.012f, 0.75f);
    burst = Synth::Overlay(std::move(burst), sparkle, 0.07f, 0.2f);
    return Finish(burst, "TargetBurst", len, kEffectPeak);
}

// A soft bell: the fundamental rings on while the brighter overtones of the strike fade quickly.
AudioClip Bell(float hz, float seconds, float tau) {
    static const Timbre sine{1.0f};
    struct Partial {
        float multiple, level, tau;
    };
    const Partial partials[] = {{1.0f, 1.0f, tau}, {2.0f, 0.35f, 0.35f * tau}, {3.0f, 0.15f, 0.2f * tau}};
    std::vector<float> out(Frames(seconds));
    for (const Partial& p : partials) {
        const float step = std::exp(-1.0f / (p.tau * kRate));
        const double dt = static_cast<double>(p.multiple * hz) / kRate;
        double phase = 0.0;
        float level = p.level;
        for (float& v : out) {
            v += level * sine.At(phase);
            level *= step;
            phase += dt;
            if (phase >= 1.0) phase -= 1.0;
        }
    }
    return Attack(Mono(std::move(out)), 0.005f);
}

AudioClip LevelComplete() {
    constexpr float len = kLevelCompleteSeconds;
    // C major climbing to the octave, which rings out over a soft chord.
    const std::pair<int, float> notes[] = {{72, 0.0f}, {76, 0.1f}, {79, 0.2f}, {84, 0.32f}};
    AudioClip jingle = Synth::Silence(len);
    for (const auto& [note, at] : notes) {
        const bool last = note == 84;
        jingle = Synth::Overlay(std::move(jingle), Bell(Midi(note), len - at, last ? 0.5f : 0.22f), at,
                                last ? 1.0f : 0.8f);
    }
    for (int note : {76, 79})
        jingle = Synth::Overlay(std::move(jingle), Bell(Midi(note), len - 0.32f, 0.4f), 0.32f, 0.3f);
    jingle = Release(std::move(jingle), 0.3f);
    return Finish(jingle, "LevelComplete", len, kEffectPeak);
}

AudioClip LevelFailed() {
    constexpr float len = kLevelFailedSeconds;
    // A soft, hollow voice stepping down A, F, D; the last note sags a little and trails away.
    static const Timbre soft{1.0f, 0.25f, 0.12f, 0.04f};
    const Synth::Adsr shape{.attack = 0.02f, .decay = 0.08f, .sustain = 0.75f, .release = 0.1f};
    AudioClip phrase = Synth::Silence(len);
    phrase = Synth::Overlay(std::move(phrase), Synth::Envelope(soft.Play(0.27f, Midi(69)), shape), 0.0f);
    phrase = Synth::Overlay(std::move(phrase), Synth::Envelope(soft.Play(0.27f, Midi(65)), shape), 0.23f);
    const float d = Midi(62);
    AudioClip last = soft.Play(0.44f, [d](float t) {
        return d * std::pow(2.0f, -0.6f * t / 12.0f) * (1.0f + 0.004f * std::sin(31.4f * t));
    });
    last =
        Synth::Envelope(std::move(last), {.attack = 0.02f, .decay = 0.1f, .sustain = 0.7f, .release = 0.3f});
    phrase = Synth::Overlay(std::move(phrase), last, 0.46f);
    phrase = Synth::LowPass(std::move(phrase), 2600.0f);
    return Finish(phrase, "LevelFailed", len, 0.65f);
}

AudioClip BirdHit() {
    constexpr float len = kBirdHitSeconds;
    // A nasal voice: a short rising chirp, then the squawk, falling, fluttering and a little raspy.
    static const Timbre nasal{1.0f, 0.7f, 0.5f, 0.35f, 0.2f, 0.12f};
    AudioClip chirp = nasal.Play(0.09f, [](float t) { return 1300.0f + 800.0f * t / 0.09f; });
    chirp = Synth::Envelope(std::move(chirp),
                            {.attack = 0.01f, .decay = 0.0f, .sustain = 1.0f, .release = 0.035f});
    constexpr float squawkLen = 0.25f;
    AudioClip squawk = nasal.Play(squawkLen, [](float t) {
        return (1700.0f - 800.0f * t / squawkLen) *
               (1.0f + 0.07f * std::sin(static_cast<float>(kTwoPi) * 32.0f * t));
    });
    AudioClip rasp = Synth::Gain(
        Synth::Normalize(Synth::HighPass(
            Synth::LowPass(Synth::LowPass(Synth::Noise(squawkLen, 1.0f, 61), 4000.0f), 4000.0f), 1500.0f)),
        0.18f);
    squawk = Synth::Mix({squawk, rasp});
    std::vector<float> flutter = squawk.samples();
    for (size_t i = 0; i < flutter.size(); ++i)
        flutter[i] *=
            0.7f + 0.3f * std::sin(static_cast<float>(kTwoPi) * 55.0f * static_cast<float>(i) / kRate);
    squawk = Synth::Envelope(Mono(std::move(flutter)),
                             {.attack = 0.015f, .decay = 0.05f, .sustain = 0.8f, .release = 0.1f});
    AudioClip bird = Synth::Overlay(chirp, squawk, 0.1f);
    bird = Synth::LowPass(std::move(bird), 5000.0f);
    return Finish(bird, "BirdHit", len, 0.6f);
}

AudioClip ButtonClick() {
    constexpr float len = kButtonClickSeconds;
    // A tap on something small and hollow: a bright tick over a short, rounder knock.
    AudioClip tick = Attack(Decay(Synth::Tone(Wave::Sine, 1500.0f, len), 0.009f), 0.001f);
    AudioClip knock = Attack(Decay(Synth::Tone(Wave::Sine, 520.0f, len), 0.014f), 0.001f);
    AudioClip grit = Decay(Synth::LowPass(Synth::Noise(len, 1.0f, 81), 5000.0f), 0.0025f);
    AudioClip click = Synth::Mix({tick, Synth::Gain(knock, 0.6f), Synth::Gain(grit, 0.4f)});
    click = Synth::LowPass(std::move(click), 6000.0f);
    return Finish(click, "ButtonClick", len, 0.6f);
}

AudioClip CoinCount() {
    constexpr float len = kCoinCountSeconds;
    // A small coin landing on the pile: two quick bright bell strikes a fourth apart.
    AudioClip coin = Synth::Silence(len);
    coin = Synth::Overlay(std::move(coin), Bell(Midi(95), len, 0.03f), 0.0f, 0.7f);
    coin = Synth::Overlay(std::move(coin), Bell(Midi(100), len - 0.03f, 0.05f), 0.03f, 1.0f);
    coin = Release(std::move(coin), 0.03f);
    return Finish(coin, "CoinCount", len, 0.6f);
}

// ---- The background tune ----

// A loop's mix: every note is added where it starts, and whatever runs past the end comes round to the
// start, so the loop joins itself with no seam.
class LoopMix {
public:
    explicit LoopMix(float seconds) : mSamples(Frames(seconds)) {}
    void Add(const AudioClip& clip, float atSeconds, float gain) {
        size_t at = Frames(atSeconds) % mSamples.size();
        for (float v : clip.samples()) {
            mSamples[at] += gain * v;
            if (++at == mSamples.size()) at = 0;
        }
    }
    // A steady tone written straight into the mix (a long pad note costs no clip of its own), swelling in
    // and out linearly over attack and release.
    void AddTone(const Timbre& timbre, float atSeconds, float seconds, float hz, float gain, float attack,
                 float release) {
        const size_t n = Frames(seconds), in = Frames(attack), out = Frames(release);
        size_t at = Frames(atSeconds) % mSamples.size();
        const double dt = static_cast<double>(hz) / kRate;
        double phase = 0.0;
        for (size_t i = 0; i < n; ++i) {
            float level = gain;
            if (i < in) level *= static_cast<float>(i) / static_cast<float>(in);
            if (n - i <= out) level *= static_cast<float>(n - 1 - i) / static_cast<float>(out);
            mSamples[at] += level * timbre.At(phase);
            phase += dt;
            if (phase >= 1.0) phase -= 1.0;
            if (++at == mSamples.size()) at = 0;
        }
    }
    AudioClip Take() { return Mono(std::move(mSamples)); }

private:
    std::vector<float> mSamples;
};

AudioClip MusicLoop() {
    // Four bars at 80 beats a minute: C, A minor, F, G, with a plucked bass, a soft pad and a light bell
    // tune. The last bar lets everything fade, so the phrase breathes before it starts again and the
    // filtering after the mix meets silence at the loop point, leaving no seam there.
    constexpr float beat = kMusicBeat;
    constexpr int bars = kMusicBars;
    constexpr float len = bars * 4 * beat;
    struct Bar {
        int pad[3];
        int bass[2];
    };
    const Bar chords[bars] = {{{55, 60, 64}, {48, 43}},
                              {{57, 60, 64}, {45, 52}},
                              {{57, 60, 65}, {41, 48}},
                              {{55, 59, 62}, {43, 50}}};
    struct Note {
        float beat, beats;
        int note;
    };
    const Note tune[] = {{0, 1.5f, 76},  {1.5f, 0.5f, 74},  {2, 1, 72},    {3, 1, 67},
                         {4, 1, 69},     {5, 1, 72},        {6, 1.5f, 76}, {7.5f, 0.5f, 74},
                         {8, 1.5f, 72},  {9.5f, 0.5f, 69},  {10, 1, 77},   {11, 1, 76},
                         {12, 1.5f, 74}, {13.5f, 0.5f, 71}, {14, 1, 74}};

    LoopMix mix(len);
    static const Timbre warm{1.0f, 0.0f, 0.11f, 0.0f, 0.04f};  // a rounded triangle
    for (int b = 0; b < bars; ++b) {
        const float start = static_cast<float>(b) * 4 * beat;
        const bool lastBar = b == bars - 1;
        // The pad: each chord swells in and overlaps the next a little, except at the end of the phrase.
        const float padLen = lastBar ? 4 * beat : 4 * beat + 0.5f;
        for (int note : chords[b].pad) {
            const float hz = Midi(note);
            // Two voices a hair apart in pitch beat slowly against each other, which warms the chord.
            for (float detune : {0.9985f, 1.0015f})
                mix.AddTone(warm, start, padLen, hz * detune, 0.05f, 0.6f, lastBar ? 0.8f : 1.0f);
        }
        // The bass: root on the first beat, fifth on the third.
        for (int i = 0; i < 2; ++i) {
            const float noteLen = 2 * beat - 0.05f;
            AudioClip bass = Pluck(Midi(chords[b].bass[i]), noteLen, 1.6f, 1200.0f, 100 + 2 * b + i);
            mix.Add(Release(std::move(bass), 0.25f), start + static_cast<float>(2 * i) * beat, 0.32f);
        }
    }
    for (const Note& n : tune) {
        // Each bell note rings on a little past its length, then is damped.
        const float noteLen = n.beats * beat + 0.35f;
        mix.Add(Release(Bell(Midi(n.note), noteLen, 0.45f), 0.3f), n.beat * beat, 0.24f);
    }
    AudioClip music = Synth::LowPass(mix.Take(), 5000.0f);
    return Finish(music, "MusicLoop", len, kMusicPeak);
}

struct Bank {
    std::vector<std::string> names;
    std::map<std::string, AudioClipRef, std::less<>> clips;
};

// The clips are named and timed here; each is synthesised only when something first reads its samples
// (the mixer, on its first play), so loading content and silent runs make none of them.
const Bank& TheBank() {
    static const Bank bank = [] {
        struct Recipe {
            const char* name;
            float seconds;
            AudioClip (*make)();
        };
        static constexpr Recipe kRecipes[] = {
            {"BowPull", kBowPullSeconds, BowPull},
            {"BowRelease", kBowReleaseSeconds, BowRelease},
            {"ArrowHitWood", kArrowHitWoodSeconds, ArrowHitWood},
            {"TargetBurst", kTargetBurstSeconds, TargetBurst},
            {"LevelComplete", kLevelCompleteSeconds, LevelComplete},
            {"LevelFailed", kLevelFailedSeconds, LevelFailed},
            {"BirdHit", kBirdHitSeconds, BirdHit},
            {"ButtonClick", kButtonClickSeconds, ButtonClick},
            {"CoinCount", kCoinCountSeconds, CoinCount},
            {"MusicLoop", kMusicLoopSeconds, MusicLoop},
        };
        Bank b;
        for (const Recipe& r : kRecipes) {
            b.names.push_back(r.name);
            b.clips.emplace(r.name, AudioClip::Deferred(r.name, 1, Frames(r.seconds), r.make));
        }
        return b;
    }();
    return bank;
}

const AudioClipRef kNone;

}  // namespace

const AudioClipRef& SoundBank::Find(std::string_view name) {
    const Bank& bank = TheBank();
    auto it = bank.clips.find(name);
    return it == bank.clips.end() ? kNone : it->second;
}

const AudioClipRef& SoundBank::Get(std::string_view name) {
    const AudioClipRef& clip = Find(name);
    if (!clip) vt::Log::Error("SoundBank: no sound named '" + std::string(name) + "'");
    return clip;
}

const std::vector<std::string>& SoundBank::Names() { return TheBank().names; }

void RegisterSoundAssets() {
    vt::ContentAssets::SetResolver<AudioClipRef>(
        [](const std::string& name) -> std::optional<AudioClipRef> {
            const AudioClipRef& clip = SoundBank::Find(name);
            if (!clip) return std::nullopt;
            return clip;
        },
        [](const AudioClipRef& clip) { return clip->name(); });
}

}  // namespace vantrel
