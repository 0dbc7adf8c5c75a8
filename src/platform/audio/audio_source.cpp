/*
 * Turns a source's settings into voices of the current AudioModule. mVoice remembers the voice
 * started by Play, which isPlaying and time look up; one-shots are tagged with the source's Id,
 * through which Stop, Pause and volume changes reach them along with the clip. Playback progress
 * stays in the module, so a voice that has ended is simply no longer found.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <string>

#include "platform/audio/audio_module.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace vt {
namespace {
// Used by the calls that start a sound. The others ask Current themselves and quietly do nothing
// without a module.
AudioModule* ModuleFor(const char* what) {
    AudioModule* m = AudioModule::Current();
    if (!m) Log::Error(std::string(what) + ": the engine has no AudioModule, so nothing plays");
    return m;
}
}  // namespace

// mVoice is left at 0, so playing or querying the copy cannot touch the original's voice.
AudioSource::AudioSource(const AudioSource& o)
    : Behaviour<AudioSource>(o),
      mClip(o.mClip),
      mVolume(o.mVolume),
      mLoop(o.mLoop),
      mMute(o.mMute),
      mPlayOnAwake(o.mPlayOnAwake) {}

void AudioSource::SetVolume(float volume) {
    mVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mMute = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() const {
    if (AudioModule* m = AudioModule::Current()) m->SetSourceVolume(Id(), mVolume, mMute);
}

void AudioSource::Play() {
    AudioModule* m = ModuleFor("AudioSource::Play");
    if (!m) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource::Play: the source on '" + name() +
                     "' is disabled or inactive and cannot play");
        return;
    }
    // Stops the previous clip alone, by its voice id. With no clip set, Play then returns 0 and
    // mVoice names nothing.
    m->Stop(mVoice);
    mVoice = m->Play(mClip, Level(1.0f), mLoop, Id());
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    AudioModule* m = ModuleFor("AudioSource::PlayOneShot");
    if (!m) return;
    if (!clip) {
        Log::Warning("AudioSource::PlayOneShot on '" + name() + "' was given no clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource::PlayOneShot: the source on '" + name() +
                     "' is disabled or inactive and cannot play");
        return;
    }
    // There is no upper limit: scale 2 at source volume 0.4 gives level 0.8. The scale is also
    // passed on its own, for later volume changes.
    volumeScale = std::max(0.0f, volumeScale);
    m->Play(std::move(clip), Level(volumeScale), false, Id(), volumeScale, true);
}

void AudioSource::Stop() {
    if (AudioModule* m = AudioModule::Current()) m->StopSource(Id());
    mVoice = 0;
}

void AudioSource::Pause() {
    if (AudioModule* m = AudioModule::Current()) m->PauseSource(Id(), true);
}

void AudioSource::UnPause() {
    if (AudioModule* m = AudioModule::Current()) m->PauseSource(Id(), false);
}

bool AudioSource::isPlaying() const {
    AudioModule* m = AudioModule::Current();
    const AudioVoice* v = m ? m->Find(mVoice) : nullptr;
    return v && !v->paused;
}

float AudioSource::time() const {
    AudioModule* m = AudioModule::Current();
    const AudioVoice* v = m ? m->Find(mVoice) : nullptr;
    return v ? v->position : 0.0f;
}

void AudioSource::PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, Vector3 position, float volume) {
    AudioModule* m = ModuleFor("AudioSource::PlayClipAtPoint");
    if (!m || !clip) return;
    // The empty source id puts this voice beyond the reach of any source's Stop, Pause or volume.
    m->Play(std::move(clip), std::clamp(volume, 0.0f, 1.0f), false, {}, 1.0f, true, position);
}

void AudioSource::OnEnable() {
    // A clip set after enabling does not start by itself. Enabling again starts from the
    // beginning, since OnDisable has stopped the old voice.
    if (mPlayOnAwake && mClip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace vt
