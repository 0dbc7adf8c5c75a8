#include "platform/audio/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/log.h"

namespace vt {
namespace {
bool gOpen = false;

// ALSA writes its own complaints to stderr (a screenful on a machine with no sound card) before SDL
// reports that the device could not be opened, which we log in one line. Its library is the one SDL
// loads for its ALSA driver, so a quiet handler installed here applies to SDL's use of it too.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
#ifdef __linux__
    static const bool done = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!alsa) return true;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
            set(&IgnoreAlsaMessage);
        return true;  // the library stays loaded, so the handler stays installed
    }();
    (void)done;
#endif
}

// A clip converted for the mixer; the samples must outlive the chunk, which only points at them.
struct CachedClip {
    std::shared_ptr<const AudioClip> clip;
    std::vector<int16_t> pcm;
    Mix_Chunk* chunk = nullptr;
};

struct Channel {
    VoiceId voice = 0;
    bool released = false;  // ended in game time; the device may still be playing its tail
    bool loop = false;
    float volume = 1.0f;
    uint64_t order = 0;  // start order, to find the oldest
};

int MixerVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

struct SdlMixerBackend::Impl {
    std::unordered_map<const AudioClip*, CachedClip> cache;
    std::vector<Channel> channels;
    float listener = 1.0f;
    uint64_t nextOrder = 0;

    int Find(VoiceId voice) const {
        if (voice == 0) return -1;
        for (size_t i = 0; i < channels.size(); ++i)
            if (channels[i].voice == voice) return static_cast<int>(i);
        return -1;
    }

    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
        auto it = cache.find(clip.get());
        if (it != cache.end()) return it->second.chunk;
        CachedClip c;
        c.clip = clip;
        std::vector<int16_t> pcm = clip->ToInt16();
        if (clip->channels() == 2) {
            c.pcm = std::move(pcm);
        } else {
            c.pcm.resize(pcm.size() * 2);
            for (size_t i = 0; i < pcm.size(); ++i) c.pcm[2 * i] = c.pcm[2 * i + 1] = pcm[i];
        }
        c.chunk =
            Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()), static_cast<Uint32>(c.pcm.size() * 2));
        if (!c.chunk) {
            Log::Warning("Audio clip '" + clip->name() +
                         "' could not be loaded into the mixer: " + Mix_GetError());
            return nullptr;
        }
        return cache.emplace(clip.get(), std::move(c)).first->second.chunk;
    }

    // A channel for a new voice: an idle one, one whose voice has ended, a new one, or the oldest one-shot.
    int FreeChannel() {
        for (size_t i = 0; i < channels.size(); ++i)
            if (channels[i].voice == 0 && !Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
        for (size_t i = 0; i < channels.size(); ++i)
            if (channels[i].voice == 0 || channels[i].released) return Claim(static_cast<int>(i));
        if (static_cast<int>(channels.size()) < kMaxChannels) {
            int old = static_cast<int>(channels.size());
            int grown = std::min(kMaxChannels, old * 2);
            channels.resize(static_cast<size_t>(Mix_AllocateChannels(grown)));
            if (static_cast<int>(channels.size()) > old) return old;
        }
        // Music and other loops are cut only when nothing else is playing.
        size_t oldest = 0;
        for (size_t i = 1; i < channels.size(); ++i) {
            const Channel& c = channels[i];
            const Channel& o = channels[oldest];
            if (c.loop != o.loop ? o.loop : c.order < o.order) oldest = i;
        }
        return Claim(static_cast<int>(oldest));
    }

    int Claim(int ch) {
        Mix_HaltChannel(ch);
        channels[static_cast<size_t>(ch)] = Channel{};
        return ch;
    }

    void ApplyVolume(int ch) {
        Mix_Volume(ch, MixerVolume(channels[static_cast<size_t>(ch)].volume * listener));
    }
};

SdlMixerBackend::SdlMixerBackend() : mImpl(std::make_unique<Impl>()) {}

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (gOpen) return fail("the mixer is already open");
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("SDL audio: ") + SDL_GetError());
    // No allowed changes: SDL converts to whatever the hardware wants, so chunks are always 16-bit
    // stereo at 44100 Hz.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        std::string why = std::string("SDL_mixer: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(why);
    }
    gOpen = true;
    std::unique_ptr<SdlMixerBackend> b(new SdlMixerBackend());
    b->mImpl->channels.resize(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)));
    for (int ch = 0; ch < b->ChannelCount(); ++ch) Mix_Volume(ch, MIX_MAX_VOLUME);
    return b;
}

SdlMixerBackend::~SdlMixerBackend() {
    Mix_HaltChannel(-1);
    for (auto& [clip, c] : mImpl->cache) Mix_FreeChunk(c.chunk);
    mImpl->cache.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gOpen = false;
}

void SdlMixerBackend::Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume,
                            bool loop) {
    if (!clip || clip->empty()) return;
    Mix_Chunk* chunk = mImpl->ChunkFor(clip);
    if (!chunk) return;
    int ch = mImpl->FreeChannel();
    Channel& c = mImpl->channels[static_cast<size_t>(ch)];
    c = Channel{voice, false, loop, volume, ++mImpl->nextOrder};
    mImpl->ApplyVolume(ch);
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
        Log::Warning("Audio clip '" + clip->name() + "' could not be played: " + Mix_GetError());
        c = Channel{};
    }
}

void SdlMixerBackend::Stop(VoiceId voice) {
    int ch = mImpl->Find(voice);
    if (ch >= 0) mImpl->Claim(ch);
}

void SdlMixerBackend::Release(VoiceId voice) {
    int ch = mImpl->Find(voice);
    if (ch >= 0) mImpl->channels[static_cast<size_t>(ch)].released = true;
}

void SdlMixerBackend::SetPaused(VoiceId voice, bool paused) {
    int ch = mImpl->Find(voice);
    if (ch < 0) return;
    if (paused)
        Mix_Pause(ch);
    else
        Mix_Resume(ch);
}

void SdlMixerBackend::SetVolume(VoiceId voice, float volume) {
    int ch = mImpl->Find(voice);
    if (ch < 0) return;
    mImpl->channels[static_cast<size_t>(ch)].volume = volume;
    mImpl->ApplyVolume(ch);
}

void SdlMixerBackend::SetListenerVolume(float volume) {
    mImpl->listener = volume;
    for (size_t ch = 0; ch < mImpl->channels.size(); ++ch)
        if (mImpl->channels[ch].voice) mImpl->ApplyVolume(static_cast<int>(ch));
}

void SdlMixerBackend::StopAll() {
    Mix_HaltChannel(-1);
    for (auto& c : mImpl->channels) c = Channel{};
    // Chunks of clips nobody else holds any more are freed (no channel plays them now).
    std::erase_if(mImpl->cache, [](auto& entry) {
        if (entry.second.clip.use_count() > 1) return false;
        Mix_FreeChunk(entry.second.chunk);
        return true;
    });
}

void SdlMixerBackend::Update() {
    for (size_t ch = 0; ch < mImpl->channels.size(); ++ch) {
        Channel& c = mImpl->channels[ch];
        if (c.released && !Mix_Playing(static_cast<int>(ch))) c = Channel{};
    }
}

int SdlMixerBackend::ChannelOf(VoiceId voice) const { return mImpl->Find(voice); }

int SdlMixerBackend::ChannelVolume(VoiceId voice) const {
    int ch = mImpl->Find(voice);
    return ch < 0 ? -1 : Mix_Volume(ch, -1);
}

bool SdlMixerBackend::ChannelPlaying(VoiceId voice) const {
    int ch = mImpl->Find(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

int SdlMixerBackend::ChannelCount() const { return static_cast<int>(mImpl->channels.size()); }
size_t SdlMixerBackend::CachedClipCount() const { return mImpl->cache.size(); }

}  // namespace vt
