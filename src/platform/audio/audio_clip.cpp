/*
 * Holds sample buffers, measures them, and fills deferred clips on first use. Copying, Peak, Rms
 * and ToInt16 read through samples(), which calls MakeNow while the samples are still to be made.
 * MakeNow writes mSamples under a once_flag and then sets the done flag that made() checks. Until
 * then frames() answers with the announced length, so timing a clip does not make it.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace vt {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : mName(std::move(name)), mChannels(channels), mSamples(std::move(samples)) {
    if (mChannels != 1 && mChannels != 2) {
        Log::Error("Audio clip '" + mName + "' has " + std::to_string(channels) + " channels; read as mono");
        mChannels = 1;
    }
    // Rounds down to whole frames, so 7 stereo samples become 6. mChannels is the divisor, so it
    // must be corrected first.
    mSamples.resize(mSamples.size() - mSamples.size() % static_cast<size_t>(mChannels));
}

AudioClip::AudioClip(const AudioClip& other)
    : mName(other.mName), mChannels(other.mChannels), mSamples(other.samples()) {}

AudioClip& AudioClip::operator=(const AudioClip& other) {
    if (this == &other) return *this;
    mName = other.mName;
    mChannels = other.mChannels;
    mSamples = other.samples();
    // A pending maker left here would run at the next read and overwrite the samples just copied.
    mPending.reset();
    return *this;
}

std::shared_ptr<const AudioClip> AudioClip::Deferred(std::string name, int channels, size_t frames,
                                                     std::function<AudioClip()> make) {
    auto clip = std::make_shared<AudioClip>(std::move(name), channels, std::vector<float>());
    clip->mPending = std::make_shared<Pending>();
    clip->mPending->frames = frames;
    clip->mPending->make = std::move(make);
    return clip;
}

void AudioClip::MakeNow() const {
    // Threads arriving together wait until the first has finished. If make throws, the flag stays
    // unset and the next read tries again.
    std::call_once(mPending->once, [this] {
        AudioClip made = mPending->make();
        const std::vector<float>& samples = made.samples();
        if (made.channels() != mChannels || made.frames() != mPending->frames) {
            Log::Error("Audio clip '" + mName + "' was made with " + std::to_string(made.frames()) +
                       " frames of " + std::to_string(made.channels()) + " channels, not the " +
                       std::to_string(mPending->frames) + " of " + std::to_string(mChannels) +
                       " it announced; it is fitted to them");
        }
        // A clip of other channels is a fault of its maker; it plays as silence of the announced length.
        if (made.channels() == mChannels) mSamples = samples;
        // The length was announced before, and voices are timed by it: keep it.
        mSamples.resize(mPending->frames * static_cast<size_t>(mChannels), 0.0f);
        mPending->make = nullptr;
        // Set last: a thread that sees done skips call_once and reads mSamples directly.
        mPending->done.store(true, std::memory_order_release);
    });
}

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (float s : samples()) peak = std::max(peak, std::fabs(s));
    return peak;
}

float AudioClip::Rms() const {
    const std::vector<float>& all = samples();
    if (all.empty()) return 0.0f;
    double sum = 0.0;
    for (float s : all) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(all.size())));
}

std::vector<int16_t> AudioClip::ToInt16() const {
    const std::vector<float>& all = samples();
    std::vector<int16_t> out(all.size());
    // Clamping first keeps the result within 16 bits: 1.0 gives 32767, -1.0 gives -32767, and 0.5
    // rounds to 16384.
    for (size_t i = 0; i < all.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(all[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}

}  // namespace vt
