// A sound held in memory: PCM samples at 44100 Hz, mono or stereo, usually made by code (see synth.h).
//
// Samples are floats in -1..1, interleaved left/right for stereo. A clip that is being played is never
// changed: sources hold clips as std::shared_ptr<const AudioClip> (AudioClip::Share), and the audio back
// end keeps the clip alive for as long as it plays it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    int channels() const { return mChannels; }
    int frequency() const { return kSampleRate; }
    // Samples per channel.
    size_t frames() const { return mSamples.size() / static_cast<size_t>(mChannels); }
    // Seconds.
    float length() const { return static_cast<float>(frames()) / kSampleRate; }
    bool empty() const { return mSamples.empty(); }

    const std::vector<float>& samples() const { return mSamples; }
    float Sample(size_t frame, int channel = 0) const { return mSamples[frame * mChannels + channel]; }
    // Largest absolute sample, and the root mean square over all samples.
    float Peak() const;
    float Rms() const;

    // Samples as signed 16-bit, clamped to -1..1 first (see wav.h for the file format).
    std::vector<int16_t> ToInt16() const;

    static std::shared_ptr<const AudioClip> Share(AudioClip clip) {
        return std::make_shared<const AudioClip>(std::move(clip));
    }

private:
    std::string mName;
    int mChannels = 1;
    std::vector<float> mSamples;
};

}  // namespace vt
