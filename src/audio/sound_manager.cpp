/*
 * Sends clips to the audio source listed for their sound type and applies the volumes, loading the
 * stored ones in Start. The static calls work through mInstance, which Start sets; with no
 * instance Play does nothing, while the volume setters can still save.
 */
#include "audio/sound_manager.h"

#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/math.h"
#include "platform/prefs.h"

namespace vantrel {

// The first entry of the type wins; callers must handle null.
vt::AudioSource* SoundManager::SourceFor(SoundType type) const {
    for (const SoundTypeInfo& info : m_SoundTypeInfo)
        if (info._SoundType == type) return info._AudioSource.get();
    return nullptr;
}

namespace {
// A stored volume within 0..1; one that is not a number falls back to the default.
float StoredVolume(const char* key, float def) {
    const float v = vt::Prefs::GetFloat(key, def);
    // Infinities and NaN give def, while 1.7 becomes 1.
    return std::isfinite(v) ? vt::Mathf::Clamp01(v) : def;
}
}  // namespace

void SoundManager::Start() {
    // Set first, because the two setters below reach their sources through it.
    mInstance = this;
    SetSfxVolume(StoredVolume("GameSound", 1.0f), false);
    SetMusicVolume(StoredVolume("GameMusic", 0.4f), false);
}

void SoundManager::Play(const AudioClipRef& clip, SoundType soundType) {
    SoundManager* self = mInstance.get();
    if (!self || !clip) return;
    vt::AudioSource* source = self->SourceFor(soundType);
    if (!source) return;
    if (soundType == SoundType::OneShotSFX) {
        source->PlayOneShot(clip);
    } else {
        source->SetClip(clip);
        source->Play();
    }
}

void SoundManager::SetSfxVolume(float volume, bool save) {
    if (SoundManager* self = mInstance.get())
        if (vt::AudioSource* source = self->SourceFor(SoundType::OneShotSFX)) source->SetVolume(volume);
    // Recorded even when no source took the volume.
    sSfxVolume = volume;
    if (save) vt::Prefs::SetFloat("GameSound", volume);
}

void SoundManager::SetMusicVolume(float volume, bool save) {
    if (SoundManager* self = mInstance.get())
        if (vt::AudioSource* source = self->SourceFor(SoundType::Music)) source->SetVolume(volume);
    if (save) vt::Prefs::SetFloat("GameMusic", volume);
}

}  // namespace vantrel
