#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <fstream>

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

namespace {
void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v & 0xff));
    b.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xffff);
    Put16(b, v >> 16);
}
void PutTag(std::vector<uint8_t>& b, const char* tag) {
    // Byte by byte: GCC 12 at -O2 misreads a ranged insert here as an overflow.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}
}  // namespace

std::vector<uint8_t> AudioClip::EncodeWav() const {
    const auto pcm = ToInt16();
    const auto dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    const auto channels = static_cast<uint32_t>(mChannels);
    std::vector<uint8_t> b;
    b.reserve(44 + dataBytes);
    PutTag(b, "RIFF");
    Put32(b, 36 + dataBytes);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);  // format block size
    Put16(b, 1);   // integer PCM
    Put16(b, channels);
    Put32(b, kSampleRate);
    Put32(b, kSampleRate * channels * 2);  // bytes per second
    Put16(b, channels * 2);                // bytes per frame
    Put16(b, 16);                          // bits per sample
    PutTag(b, "data");
    Put32(b, dataBytes);
    for (int16_t s : pcm) Put16(b, static_cast<uint16_t>(s));
    return b;
}

bool AudioClip::WriteWav(const std::string& path) const {
    const auto bytes = EncodeWav();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out)
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        Log::Error("Could not write audio clip '" + mName + "' to " + path);
        return false;
    }
    return true;
}

}  // namespace vt
