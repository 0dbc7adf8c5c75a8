// A sound held in memory: PCM samples at 44100 Hz, mono or stereo, usually made by code (see synth.h).
//
// Samples are floats in -1..1, interleaved left/right for stereo. A clip that is being played is never
// changed: sources hold clips as std::shared_ptr<const AudioClip> (AudioClip::Share), and the audio back
// end keeps the clip alive for as long as it plays it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vt {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip() = default;
    // channels is 1 or 2 (anything else is logged and read as 1); samples are interleaved, and a trailing
    // partial frame is dropped.
    AudioClip(std::string name, int channels, std::vector<float> samples);
    // A copy holds the samples themselves, made first if they are still to be made.
    AudioClip(const AudioClip& other);
    AudioClip& operator=(const AudioClip& other);
    AudioClip(AudioClip&&) = default;
    AudioClip& operator=(AudioClip&&) = default;

    // A clip whose samples are made by `make` the first time anything reads them (from any thread, once).
    // Its name, channels and length are known before, so content can name it and the mixer's bookkeeping
    // can time it without the cost of making it; make must give exactly that many frames.
    static std::shared_ptr<const AudioClip> Deferred(std::string name, int channels, size_t frames,
                                                     std::function<AudioClip()> make);
    // False while a deferred clip's samples are still to be made.
    bool made() const { return !mPending || mPending->done.load(std::memory_order_acquire); }

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    int channels() const { return mChannels; }
    int frequency() const { return kSampleRate; }
    // Samples per channel.
    size_t frames() const {
        return made() ? mSamples.size() / static_cast<size_t>(mChannels) : mPending->frames;
    }
    // Seconds.
    float length() const { return static_cast<float>(frames()) / kSampleRate; }
    bool empty() const { return frames() == 0; }

    const std::vector<float>& samples() const {
        EnsureMade();
        return mSamples;
    }
    float Sample(size_t frame, int channel = 0) const { return samples()[frame * mChannels + channel]; }
    // Largest absolute sample, and the root mean square over all samples.
    float Peak() const;
    float Rms() const;

    // Samples as signed 16-bit, clamped to -1..1 first (see wav.h for the file format).
    std::vector<int16_t> ToInt16() const;

    static std::shared_ptr<const AudioClip> Share(AudioClip clip) {
        return std::make_shared<const AudioClip>(std::move(clip));
    }

private:
    struct Pending {
        std::once_flag once;
        std::atomic<bool> done = false;
        size_t frames = 0;
        std::function<AudioClip()> make;
    };
    void EnsureMade() const {
        if (!made()) MakeNow();
    }
    void MakeNow() const;

    std::string mName;
    int mChannels = 1;
    // Filled in by MakeNow for a deferred clip; it only ever goes from empty to its final contents.
    mutable std::vector<float> mSamples;
    std::shared_ptr<Pending> mPending;
};

}  // namespace vt
