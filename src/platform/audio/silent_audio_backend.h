// The back end that makes no sound but keeps what it was told: the voices it is playing with their
// levels, and a history of every start, so tests and headless runs can see exactly what would be heard.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace vt {

class SilentAudioBackend : public AudioBackend {
public:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        float volume = 1.0f;  // the voice's own level
        bool loop = false;
        bool paused = false;
    };
    // One start, as the device would have received it.
    struct Play {
        VoiceId id = 0;
        std::string clip;              // the clip's name
        float volume = 1.0f;           // the voice's own level
        float effectiveVolume = 1.0f;  // × the listener volume at the start
        bool loop = false;
        float time = 0.0f;  // unscaled game time of the start
    };
    // The history keeps the most recent starts only, so a long headless run does not grow without end.
    static constexpr size_t kHistory = 1024;

    const char* name() const override { return "silent"; }
    void Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetListenerVolume(float volume) override { mListener = volume; }
    void StopAll() override { mVoices.clear(); }

    const std::vector<Voice>& voices() const { return mVoices; }
    const Voice* Find(VoiceId voice) const;
    // What the voice is played at (its level × the listener volume), or -1 when it is not playing.
    float EffectiveVolume(VoiceId voice) const;
    float listenerVolume() const { return mListener; }
    const std::vector<Play>& plays() const { return mPlays; }
    void ClearPlays() { mPlays.clear(); }

private:
    std::vector<Voice> mVoices;
    std::vector<Play> mPlays;
    float mListener = 1.0f;
};

}  // namespace vt
