// The one place that plays the game's sounds by kind (one-shot effects, looping effects, music) and applies
// the stored effect and music volumes.
#pragma once

#include <memory>
#include <vector>

#include "platform/component.h"

namespace vt {
class AudioClip;
class AudioSource;
}  // namespace vt

namespace vantrel {

using AudioClipRef = std::shared_ptr<const vt::AudioClip>;

enum class SoundType { OneShotSFX = 0, LoopSFX = 1, Music = 2 };

class SoundManager : public vt::Behaviour<SoundManager> {
public:
    struct SoundTypeInfo {
        SoundType _SoundType = SoundType::OneShotSFX;
        vt::Ref<vt::AudioSource> _AudioSource;
    };

    std::vector<SoundTypeInfo> m_SoundTypeInfo;

    static inline vt::Ref<SoundManager> mInstance;
    static float pSfxVolume() { return sSfxVolume; }

    // A one-shot is layered on the effects source; the other kinds replace their source's clip and restart.
    static void Play(const AudioClipRef& clip, SoundType soundType);
    static void SetSfxVolume(float volume, bool save);
    static void SetMusicVolume(float volume, bool save);

    void Start() override;

private:
    vt::AudioSource* SourceFor(SoundType type) const;
    static inline float sSfxVolume = 1.0f;
};

}  // namespace vantrel
