// WAV files of clips: 16-bit integer PCM, mono or stereo, at the clips' 44100 Hz. Written so a developer
// can listen to a sound (or check it with sox) and carried inside asset bundles.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace vt {

// The clip as a WAV file image; samples are clamped to -1..1.
std::vector<uint8_t> EncodeWav(const AudioClip& clip);
// Writes the clip as a WAV file; false (and an error logged) when the file cannot be written.
bool WriteWav(const AudioClip& clip, const std::string& path);
// Reads a WAV file image; unknown chunks are skipped. False with the reason in error.
bool DecodeWav(std::span<const uint8_t> wav, std::string name, AudioClip& out, std::string& error);

}  // namespace vt
