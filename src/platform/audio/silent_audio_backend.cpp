/*
 * Later calls find a voice by id in one list, while a separate log of starts outlives the voices
 * it names.
 */
#include "platform/audio/silent_audio_backend.h"

#include <algorithm>

#include "platform/time.h"

namespace vt {

void SilentAudioBackend::Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume,
                               bool loop) {
    mVoices.push_back({voice, clip, volume, loop, false});
    // At 1024 entries the oldest 512 go together, leaving 513 after this start, so the remaining
    // entries are rarely shifted.
    if (mPlays.size() >= kHistory) mPlays.erase(mPlays.begin(), mPlays.begin() + kHistory / 2);
    mPlays.push_back(
        {voice, clip ? clip->name() : std::string(), volume, volume * mListener, loop, Time::unscaledTime()});
}

void SilentAudioBackend::Stop(VoiceId voice) {
    std::erase_if(mVoices, [voice](const Voice& v) { return v.id == voice; });
}

void SilentAudioBackend::SetPaused(VoiceId voice, bool paused) {
    for (auto& v : mVoices)
        if (v.id == voice) v.paused = paused;
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
    for (auto& v : mVoices)
        if (v.id == voice) v.volume = volume;
}

// The pointer is into mVoices, so a later Start or Stop can invalidate it.
const SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) const {
    for (const auto& v : mVoices)
        if (v.id == voice) return &v;
    return nullptr;
}

// Pausing does not change the result: level 0.5 at listener volume 0.5 gives 0.25 either way.
float SilentAudioBackend::EffectiveVolume(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->volume * mListener : -1.0f;
}

}  // namespace vt
