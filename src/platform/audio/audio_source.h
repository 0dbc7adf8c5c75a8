// A component that plays sounds from its object: one clip of its own (Play, for music and other
// long sounds) and any number of one-shots layered over it (PlayOneShot, for effects).
//
//   auto* sfx = go->AddComponent<vt::AudioSource>();
//   sfx->PlayOneShot(sounds.twang);          // several in one frame all play
//   music->SetClip(sounds.menuLoop); music->SetLoop(true); music->Play();
//
// Volume (0..1) and mute apply at once to everything the source plays; a one-shot plays at the source
// volume × its volume scale, and the listener volume applies on top of both. Clip and loop take effect
// at the next Play. Disabling or destroying the source stops what it plays. A source copied from a
// template takes the settings, never what the original was playing.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/component.h"
#include "platform/math.h"

namespace vt {

class AudioSource : public Behaviour<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& o);

    const std::shared_ptr<const AudioClip>& clip() const { return mClip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { mClip = std::move(clip); }
    float volume() const { return mVolume; }
    void SetVolume(float volume);
    bool loop() const { return mLoop; }
    void SetLoop(bool loop) { mLoop = loop; }
    bool mute() const { return mMute; }
    void SetMute(bool mute);
    // Play the clip whenever the source becomes enabled.
    bool playOnAwake() const { return mPlayOnAwake; }
    void SetPlayOnAwake(bool on) { mPlayOnAwake = on; }

    // Plays the clip from its start, replacing the clip this source was playing (one-shots go on).
    void Play();
    // Plays clip once on top of whatever this source is playing.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    // Stops the clip and the one-shots.
    void Stop();
    // Pauses and resumes the clip and the one-shots.
    void Pause();
    void UnPause();
    // The source's own clip is playing and not paused (one-shots do not count).
    bool isPlaying() const;
    // Seconds into the source's own clip; 0 when it is not playing.
    float time() const;

    // Plays clip once at a point in the world, without a source; it runs to its end.
    static void PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, Vector3 position, float volume = 1.0f);

    void OnEnable() override;
    void OnDisable() override;

private:
    // Voice level for a volume scale: source volume × scale, or 0 when muted.
    float Level(float scale) const { return mMute ? 0.0f : mVolume * scale; }
    void ApplyVolume() const;

    std::shared_ptr<const AudioClip> mClip;
    float mVolume = 1.0f;
    bool mLoop = false;
    bool mMute = false;
    bool mPlayOnAwake = false;
    VoiceId mVoice = 0;
};

}  // namespace vt
