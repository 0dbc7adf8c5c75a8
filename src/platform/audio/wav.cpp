/*
 * Converts audio clips to WAV file images in memory and back. Encoding builds the whole image as
 * little-endian bytes through the Put helpers, and WriteWav adds only the file output. Decoding
 * walks the chunks with the Get helpers, needs the format before the samples, and replaces the
 * caller's clip only once everything has been read.
 */
#include "platform/audio/wav.h"

#include <cstring>
#include <fstream>

#include "platform/log.h"

namespace vt {

namespace {
// Low byte first, whatever the machine's byte order. Bits above the lower 16 are dropped: 0x12345
// is stored as 45 23.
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
// Built from single bytes, so p needs no alignment; the caller must have checked that four bytes
// are there.
uint32_t Get32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
}  // namespace

std::vector<uint8_t> EncodeWav(const AudioClip& clip) {
    const auto pcm = clip.ToInt16();
    const auto dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    const auto channels = static_cast<uint32_t>(clip.channels());
    std::vector<uint8_t> b;
    b.reserve(44 + dataBytes);
    PutTag(b, "RIFF");
    // The RIFF length leaves out its own tag and length field: 44 header bytes less 8 give 36, so
    // 100 data bytes store 136.
    Put32(b, 36 + dataBytes);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);  // format block size
    Put16(b, 1);   // integer PCM
    Put16(b, channels);
    Put32(b, AudioClip::kSampleRate);
    Put32(b, AudioClip::kSampleRate * channels * 2);  // bytes per second
    Put16(b, channels * 2);                           // bytes per frame
    Put16(b, 16);                                     // bits per sample
    PutTag(b, "data");
    Put32(b, dataBytes);
    for (int16_t s : pcm) Put16(b, static_cast<uint16_t>(s));
    return b;
}

bool WriteWav(const AudioClip& clip, const std::string& path) {
    const auto bytes = EncodeWav(clip);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out)
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        Log::Error("Could not write audio clip '" + clip.name() + "' to " + path);
        return false;
    }
    return true;
}

bool DecodeWav(std::span<const uint8_t> wav, std::string name, AudioClip& out, std::string& error) {
    if (wav.size() < 12 || std::memcmp(wav.data(), "RIFF", 4) != 0 ||
        std::memcmp(wav.data() + 8, "WAVE", 4) != 0) {
        error = "not a WAV file";
        return false;
    }
    bool haveFormat = false;
    uint16_t channels = 0;
    size_t pos = 12;
    // Chunks are a four-letter tag, a length, and the body padded to an even length; unknown ones are
    // skipped.
    while (wav.size() - pos >= 8) {
        const uint8_t* tag = wav.data() + pos;
        const size_t length = Get32(tag + 4);
        const size_t body = pos + 8;
        // Compared with what is left instead of adding length to body, so a huge length cannot
        // wrap around. The loop condition keeps body within wav.size().
        if (length > wav.size() - body) {
            error = "a chunk runs past the end of the file";
            return false;
        }
        if (std::memcmp(tag, "fmt ", 4) == 0) {
            // The last field read starts at offset 14 and takes two bytes, hence 16. Anything
            // after that in a longer chunk is ignored.
            if (length < 16) {
                error = "the format chunk is cut short";
                return false;
            }
            const uint8_t* f = wav.data() + body;
            const uint16_t format = Get16(f), bits = Get16(f + 14);
            const uint32_t rate = Get32(f + 4);
            channels = Get16(f + 2);
            if (format != 1 || bits != 16) {
                error = "only 16-bit integer PCM is supported";
                return false;
            }
            if (channels != 1 && channels != 2) {
                error = std::to_string(channels) + " channels; expected mono or stereo";
                return false;
            }
            if (rate != static_cast<uint32_t>(AudioClip::kSampleRate)) {
                error = "sample rate " + std::to_string(rate) + " Hz; expected " +
                        std::to_string(AudioClip::kSampleRate);
                return false;
            }
            haveFormat = true;
        } else if (std::memcmp(tag, "data", 4) == 0) {
            if (!haveFormat) {
                error = "the sample data comes before the format";
                return false;
            }
            // An odd last byte is dropped: a length of 7 gives 3 samples.
            std::vector<float> samples(length / 2);
            for (size_t i = 0; i < samples.size(); ++i)
                samples[i] =
                    static_cast<float>(static_cast<int16_t>(Get16(wav.data() + body + i * 2))) / 32767.0f;
            // The first data chunk ends the read. out is assigned only here, so a failed decode
            // leaves it as it was.
            out = AudioClip(std::move(name), channels, std::move(samples));
            return true;
        }
        // A body of 5 bytes is followed by one pad byte, so the next chunk starts 6 bytes after
        // body.
        pos = body + length + (length & 1);
        // A last chunk of odd length without its pad byte puts pos one past the end. Without this
        // break the unsigned subtraction in the loop condition would wrap.
        if (pos > wav.size()) break;
    }
    error = "no sample data";
    return false;
}

}  // namespace vt
