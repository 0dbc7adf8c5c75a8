/*
 * Writes clips to a temporary file, reads the bytes back and checks the WAV header and samples
 * field by field, then checks that an unwritable path yields false and a logged error. The two
 * readers assemble little-endian integers from the bytes, so the checks don't depend on the host's
 * byte order.
 */
#include "platform/audio/wav.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth.h"
#include "platform/log.h"

namespace {

using vt::AudioClip;

// Each char goes through uint8_t first, because a signed char of 0x80 or more would sign-extend
// over the other bytes. The top byte is widened to uint32_t so its shift can't reach an int's sign
// bit.
uint32_t Read32(const std::vector<char>& b, size_t at) {
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 |
           static_cast<uint8_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t Read16(const std::vector<char>& b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

TEST(AudioClipWav, WritesA16BitPcmFileOfTheClip) {
    AudioClip clip("chord", 2, {0.5f, -0.5f, 1.0f, -2.0f, 0.0f, 0.25f});
    auto path = std::filesystem::temp_directory_path() / ("vantrel_wav_" + std::to_string(getpid()) + ".wav");
    ASSERT_TRUE(vt::WriteWav(clip, path.string()));
    std::ifstream in(path, std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);

    // Three stereo frames make 6 samples of 2 bytes, 12 after the 44-byte header.
    ASSERT_EQ(b.size(), 44u + 6 * 2);
    EXPECT_EQ(std::string(b.data(), 4), "RIFF");
    EXPECT_EQ(Read32(b, 4), 36u + 12);
    EXPECT_EQ(std::string(b.data() + 8, 8), "WAVEfmt ");
    EXPECT_EQ(Read16(b, 20), 1);  // integer PCM
    EXPECT_EQ(Read16(b, 22), 2);  // channels
    EXPECT_EQ(Read32(b, 24), 44100u);
    EXPECT_EQ(Read32(b, 28), 44100u * 4);
    EXPECT_EQ(Read16(b, 32), 4);   // bytes per frame
    EXPECT_EQ(Read16(b, 34), 16);  // bits
    EXPECT_EQ(std::string(b.data() + 36, 4), "data");
    EXPECT_EQ(Read32(b, 40), 12u);
    // At a full scale of 32767, 0.5 becomes 16383.5, so 16384 needs rounding; truncation would
    // give 16383.
    EXPECT_EQ(static_cast<int16_t>(Read16(b, 44)), 16384);
    EXPECT_EQ(static_cast<int16_t>(Read16(b, 46)), -16384);
    EXPECT_EQ(static_cast<int16_t>(Read16(b, 48)), 32767);
    EXPECT_EQ(static_cast<int16_t>(Read16(b, 50)), -32767) << "out-of-range samples are clamped";
    EXPECT_EQ(clip.frames(), 3u);
    EXPECT_NEAR(clip.length(), 3.0f / 44100, 1e-9f);
}

TEST(AudioClipWav, AFileThatCannotBeWrittenIsAnError) {
    vt::LogCapture log;
    EXPECT_FALSE(vt::WriteWav(vt::Synth::Silence(0.01f), "/nonexistent-dir/x.wav"));
    EXPECT_TRUE(log.Contains(vt::LogLevel::Error, "/nonexistent-dir/x.wav"));
}

}  // namespace
