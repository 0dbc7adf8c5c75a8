#include "audio/sound_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/prefs.h"

namespace vantrel {

vt::AudioSource* SoundManager::SourceFor(SoundType type) const {
    for (const SoundTypeInfo& info : m_SoundTypeInfo)
        if (info._SoundType == type) return info._AudioSource.get();
    return nullptr;
}

void SoundManager::Start() {
    mInstance = this;
    SetSfxVolume(vt::Prefs::GetFloat("GameSound", 1.0f), false);
    SetMusicVolume(vt::Prefs::GetFloat("GameMusic", 0.4f), false);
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
    sSfxVolume = volume;
    if (save) vt::Prefs::SetFloat("GameSound", volume);
}

void SoundManager::SetMusicVolume(float volume, bool save) {
    if (SoundManager* self = mInstance.get())
        if (vt::AudioSource* source = self->SourceFor(SoundType::Music)) source->SetVolume(volume);
    if (save) vt::Prefs::SetFloat("GameMusic", volume);
}

}  // namespace vantrel
