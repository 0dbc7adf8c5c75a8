// The interface between the audio module and whatever makes the sound: a silent back end (tests, CI,
// headless runs) or the SDL mixer (a real audio device).
//
// A voice is one sound playing, from a source or on its own. The module decides when a voice starts,
// stops and ends (in game time, so tests are exact); a back end only renders what it is told. Volumes
// reach the back end as the voice's own level (source volume × one-shot scale, 0 when muted) and the
// listener volume separately; the back end plays each voice at their product.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/audio_clip.h"

namespace vt {

// Never reused while the program runs; 0 is no voice.
using VoiceId = uint64_t;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;

    virtual void Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume,
                       bool loop) = 0;
    // Cuts the voice off now.
    virtual void Stop(VoiceId voice) = 0;
    // The voice has reached the end of its clip in game time; a device may let its last buffer play out.
    virtual void Release(VoiceId voice) { Stop(voice); }
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetListenerVolume(float volume) = 0;
    virtual void StopAll() = 0;
    // Once per frame, after the module's own bookkeeping.
    virtual void Update() {}
};

}  // namespace vt
