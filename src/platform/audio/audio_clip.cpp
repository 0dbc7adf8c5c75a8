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
    mSamples.resize(mSamples.size() - mSamples.size() % static_cast<size_t>(mChannels));
}

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (float s : mSamples) peak = std::max(peak, std::fabs(s));
    return peak;
}

float AudioClip::Rms() const {
    if (mSamples.empty()) return 0.0f;
    double sum = 0.0;
    for (float s : mSamples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(mSamples.size())));
}

std::vector<int16_t> AudioClip::ToInt16() const {
    std::vector<int16_t> out(mSamples.size());
    for (size_t i = 0; i < mSamples.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(mSamples[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}

}  // namespace vt
