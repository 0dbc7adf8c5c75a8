// The engine module for sound: owns the audio back end and the list of voices playing, moves each voice
// through its clip as game time passes, and stops everything when the scene is unloaded.
//
// Voices advance with unscaled game time (Time::unscaledDeltaTime()): a time scale of 0 (a pause
// screen) does not hold music or sounds, as on a real device. A voice that does not loop ends once its
// clip's length has passed; a looping voice plays until it is stopped. A voice whose source has been
// destroyed is stopped.
//
// The back end is silent by default. Asking for the SDL mixer opens the audio device; if the device
// cannot be opened, a warning is logged and the module runs silent. Sources find the module through the
// current engine; without one, playing logs an error and nothing plays.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/engine.h"
#include "platform/math.h"

namespace vt {

struct AudioVoice {
    VoiceId id = 0;
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;  // the level sent to the back end: source volume × scale, 0 when muted
    float scale = 1.0f;   // a one-shot's volume scale (1 for a source's own clip)
    bool loop = false;
    bool oneShot = false;
    bool paused = false;
    float startTime = 0.0f;        // unscaled game time when it started
    float position = 0.0f;         // seconds into the clip (wraps for a loop)
    ObjectId source;               // the AudioSource playing it; none for PlayClipAtPoint
    std::optional<Vector3> point;  // where PlayClipAtPoint placed it
};

enum class AudioDevice { Silent, SdlMixer };

class AudioModule : public EngineModule {
public:
    explicit AudioModule(AudioDevice device = AudioDevice::Silent);
    explicit AudioModule(std::unique_ptr<AudioBackend> backend);
    ~AudioModule() override;

    // The current engine's audio module, or nullptr.
    static AudioModule* Current();

    AudioBackend& backend() { return *mBackend; }
    // The voices playing (or paused), oldest first.
    const std::vector<AudioVoice>& voices() const { return mVoices; }
    const AudioVoice* Find(VoiceId voice) const;

    // Starts a voice (0 when there is no clip). volume is the voice's level, already scaled by scale.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, ObjectId source = {},
                 float scale = 1.0f, bool oneShot = false, std::optional<Vector3> point = std::nullopt);
    void Stop(VoiceId voice);
    void StopAll();
    void SetPaused(VoiceId voice, bool paused);
    void SetVolume(VoiceId voice, float volume);

    // Every voice of one source.
    void StopSource(ObjectId source);
    void PauseSource(ObjectId source, bool paused);
    // Sets each voice of the source to volume × its scale, or 0 when muted.
    void SetSourceVolume(ObjectId source, float volume, bool mute);

    void BeginFrame() override;
    void OnSceneUnloading(Scene& scene) override;

private:
    std::unique_ptr<AudioBackend> mBackend;
    std::vector<AudioVoice> mVoices;
};

}  // namespace vt
