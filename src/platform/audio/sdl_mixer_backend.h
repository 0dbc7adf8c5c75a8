// The back end that plays voices on the audio device through SDL_mixer.
//
// Each clip becomes a mixer chunk the first time it plays (16-bit stereo at 44100 Hz, which the device is
// opened with; SDL converts for the hardware) and stays cached while it is in use. Every voice gets a
// mixer channel of its own; looping voices (music) loop on their channel until stopped. Channels grow as
// needed up to kMaxChannels; past that the oldest one-shot is cut for the newest sound.
// Each channel's volume is the voice's level × the listener volume.
//
// Only one can be open at a time: the mixer device is process-wide.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_backend.h"

namespace vt {

class SdlMixerBackend : public AudioBackend {
public:
    static constexpr int kInitialChannels = 16;
    static constexpr int kMaxChannels = 64;

    // Opens the default audio device; nullptr (and the reason in *error) when it cannot be opened.
    static std::unique_ptr<SdlMixerBackend> Open(std::string* error = nullptr);
    ~SdlMixerBackend() override;

    const char* name() const override { return "sdl-mixer"; }
    void Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void Release(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetListenerVolume(float volume) override;
    void StopAll() override;
    void Update() override;

    // What the device holds, for diagnostics and tests.
    int ChannelOf(VoiceId voice) const;      // -1 when the voice has no channel
    int ChannelVolume(VoiceId voice) const;  // the mixer's 0..128, -1 when the voice has no channel
    bool ChannelPlaying(VoiceId voice) const;
    int ChannelCount() const;
    size_t CachedClipCount() const;

private:
    struct Impl;
    SdlMixerBackend();
    std::unique_ptr<Impl> mImpl;
};

}  // namespace vt
