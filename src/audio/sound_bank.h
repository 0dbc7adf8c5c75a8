// The game's sounds, looked up by name (content files name them too, e.g. "m_DestroyClip": "TargetBurst").
// Each is made by code the first time its samples are read, which is its first play on a sound device, so
// loading content and silent runs synthesise nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "audio/sound_manager.h"

namespace vantrel {

class SoundBank {
public:
    // The clip of that name; an unknown name logs an error naming it and gives a null clip.
    static const AudioClipRef& Get(std::string_view name);
    // The same without the error, for callers that can do without the sound.
    static const AudioClipRef& Find(std::string_view name);
    // Every sound's name, in a fixed order.
    static const std::vector<std::string>& Names();
};

// Lets content files name the bank's clips; an unknown name resolves to none, so the loader reports it.
void RegisterSoundAssets();

}  // namespace vantrel
