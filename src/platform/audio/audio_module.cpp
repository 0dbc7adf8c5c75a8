/*
 * Keeps the list of current voices and passes each change on to the back end. Play appends a voice
 * and the Stop calls take voices out, while BeginFrame advances the unpaused ones and drops those
 * that have ended or lost their source. Listener volume, ducking and the last voice id live at
 * file level, so they outlast a module, and each constructor sends the current listener level to
 * its back end.
 */
#include "platform/audio/audio_module.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_listener.h"
#include "platform/audio/sdl_mixer_backend.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/internal/reset_parts.h"
#include "platform/log.h"
#include "platform/time.h"

namespace vt {
namespace {
float gListenerVolume = 1.0f;
float gDuck = 1.0f;
// Shared by all modules, so an id kept from an earlier engine cannot match a new voice. It is
// raised before use, which leaves 0 free.
VoiceId gLastVoice = 0;
}  // namespace

// ---- AudioListener ----

float AudioListener::volume() { return gListenerVolume; }

void AudioListener::SetVolume(float volume) {
    gListenerVolume = std::clamp(volume, 0.0f, 1.0f);
    // The back end gets one product: volume 0.8 ducked by 0.25 is sent as 0.2. With no current
    // module the value is just stored.
    if (AudioModule* m = AudioModule::Current()) m->backend().SetListenerVolume(gListenerVolume * gDuck);
}

float AudioListener::duck() { return gDuck; }

void AudioListener::SetDuck(float factor) {
    gDuck = std::clamp(factor, 0.0f, 1.0f);
    // Sets the same volume again to send the product with the new factor.
    SetVolume(gListenerVolume);
}

void detail::ResetListenerVolume() {
    // Cleared first, because SetVolume multiplies by it.
    gDuck = 1.0f;
    AudioListener::SetVolume(1.0f);
}

// ---- AudioModule ----

AudioModule::AudioModule(AudioDevice device) {
    if (device == AudioDevice::SdlMixer) {
        std::string error;
        mBackend = SdlMixerBackend::Open(&error);
        if (!mBackend)
            Log::Warning("The audio device could not be opened (" + error + "); the game runs without sound");
    }
    // Covers both the silent device and a failed open, so the rest of the module can use mBackend
    // without a null check.
    if (!mBackend) mBackend = std::make_unique<SilentAudioBackend>();
    mBackend->SetListenerVolume(gListenerVolume * gDuck);
}

AudioModule::AudioModule(std::unique_ptr<AudioBackend> backend) : mBackend(std::move(backend)) {
    if (!mBackend) mBackend = std::make_unique<SilentAudioBackend>();
    mBackend->SetListenerVolume(gListenerVolume * gDuck);
}

AudioModule::~AudioModule() { mBackend->StopAll(); }

AudioModule* AudioModule::Current() {
    Engine* e = Engine::Current();
    return e ? e->GetModule<AudioModule>() : nullptr;
}

const AudioVoice* AudioModule::Find(VoiceId voice) const {
    if (voice == 0) return nullptr;
    for (const auto& v : mVoices)
        if (v.id == voice) return &v;
    return nullptr;
}

VoiceId AudioModule::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, ObjectId source,
                          float scale, bool oneShot, std::optional<Vector3> point) {
    if (!clip) return 0;
    AudioVoice v;
    v.id = ++gLastVoice;
    v.clip = std::move(clip);
    v.volume = volume;
    v.scale = scale;
    v.loop = loop;
    v.oneShot = oneShot;
    v.startTime = Time::unscaledTime();
    v.source = source;
    v.point = point;
    // Must come before the push, which moves the clip out of v.
    mBackend->Start(v.id, v.clip, v.volume, v.loop);
    mVoices.push_back(std::move(v));
    return mVoices.back().id;
}

void AudioModule::Stop(VoiceId voice) {
    auto it =
        std::find_if(mVoices.begin(), mVoices.end(), [voice](const AudioVoice& v) { return v.id == voice; });
    // 0 or the id of a voice that has already ended is ignored, so callers may hold on to old ids.
    if (it == mVoices.end()) return;
    mVoices.erase(it);
    mBackend->Stop(voice);
}

void AudioModule::StopAll() {
    mVoices.clear();
    mBackend->StopAll();
}

void AudioModule::SetPaused(VoiceId voice, bool paused) {
    for (auto& v : mVoices)
        if (v.id == voice && v.paused != paused) {
            v.paused = paused;
            mBackend->SetPaused(voice, paused);
        }
}

void AudioModule::SetVolume(VoiceId voice, float volume) {
    for (auto& v : mVoices)
        if (v.id == voice) {
            v.volume = volume;
            mBackend->SetVolume(voice, volume);
        }
}

void AudioModule::StopSource(ObjectId source) {
    // Voices without a source carry an empty id, which an empty argument would match.
    if (!source) return;
    std::erase_if(mVoices, [&](const AudioVoice& v) {
        if (v.source != source) return false;
        mBackend->Stop(v.id);
        return true;
    });
}

void AudioModule::PauseSource(ObjectId source, bool paused) {
    if (!source) return;
    for (auto& v : mVoices)
        if (v.source == source) SetPaused(v.id, paused);
}

void AudioModule::SetSourceVolume(ObjectId source, float volume, bool mute) {
    if (!source) return;
    // The scale is kept apart from the level so that unmuting can restore it: volume 0.5 with
    // scale 0.4 gives 0.2 again.
    for (auto& v : mVoices)
        if (v.source == source) SetVolume(v.id, mute ? 0.0f : volume * v.scale);
}

void AudioModule::BeginFrame() {
    const float dt = Time::unscaledDeltaTime();
    std::erase_if(mVoices, [&](AudioVoice& v) {
        // Tested before the pause, so a paused voice does not outlive its source. Voices started
        // without a source skip this and play on.
        if (v.source && !detail::Resolve(v.source)) {
            mBackend->Stop(v.id);
            return true;
        }
        if (v.paused) return false;
        const float length = v.clip->length();
        v.position += dt;
        // An empty clip fails both length tests, so even a looping one ends on its first unpaused
        // frame.
        if (length > 0.0f && v.position < length) return false;
        if (length > 0.0f && v.loop) {
            // Keeps the overshoot so the loop stays in time: a 2 s clip at 1.9 s, moved on by 0.25
            // s, continues at 0.15 s. A step longer than the whole clip wraps as well.
            v.position = std::fmod(v.position, length);
            return false;
        }
        mBackend->Release(v.id);
        return true;
    });
    mBackend->Update();
}

void AudioModule::OnSceneUnloading(Scene& scene) {
    (void)scene;
    StopAll();
}

}  // namespace vt
