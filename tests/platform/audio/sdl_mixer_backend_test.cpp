/*
 * Runs the audio module on the SDL mixer back end and checks how voices are mapped to mixer
 * channels, volumes and cached chunks. Each test picks the driver through the environment before
 * an engine adds the module, because that is when the device is opened. If opening fails the
 * module falls back to the silent back end, so the tests check the back end's name before using
 * mixer functions.
 */
#include "platform/audio/sdl_mixer_backend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/synth.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

// The machine has no sound card: SDL's dummy driver opens a device that discards what it is given.
class SdlMixerTest : public ::testing::Test {
protected:
    SdlMixerTest() {
        // The last argument of 0 keeps a driver already chosen in the environment. The engines are
        // made in the test bodies, so this is set before any device opens.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        vt::AudioListener::SetVolume(1.0f);
    }
    ~SdlMixerTest() override { vt::AudioListener::SetVolume(1.0f); }

    std::shared_ptr<const vt::AudioClip> Tone(const char* name, float hz, float seconds) {
        vt::AudioClip c = vt::Synth::Tone(vt::Synth::Wave::Sine, hz, seconds, 0.5f);
        c.SetName(name);
        return vt::AudioClip::Share(std::move(c));
    }
};

TEST_F(SdlMixerTest, OpensWithTheDummyDriverAndPlaysTwoClipsOnTheirOwnChannels) {
    vt::Engine engine;
    vt::LogCapture log;
    auto& audio = engine.AddModule<vt::AudioModule>(vt::AudioDevice::SdlMixer);
    // Must stop the test on failure: the cast below would be wrong for the silent fallback. The
    // first log line is shown as the likely reason.
    ASSERT_STREQ(audio.backend().name(), "sdl-mixer") << (log.Lines().empty() ? "" : log.Lines()[0].text);
    auto& mixer = static_cast<vt::SdlMixerBackend&>(audio.backend());

    auto* source = engine.scene().CreateGameObject("Speaker")->AddComponent<vt::AudioSource>();
    source->SetVolume(0.5f);
    vt::AudioListener::SetVolume(0.5f);
    source->SetClip(Tone("music", 220, 2.0f));
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(Tone("twang", 660, 0.3f));
    ASSERT_EQ(audio.voices().size(), 2u);
    const vt::VoiceId music = audio.voices()[0].id, twang = audio.voices()[1].id;

    EXPECT_GE(mixer.ChannelOf(music), 0);
    EXPECT_GE(mixer.ChannelOf(twang), 0);
    EXPECT_NE(mixer.ChannelOf(music), mixer.ChannelOf(twang));
    EXPECT_TRUE(mixer.ChannelPlaying(music));
    EXPECT_TRUE(mixer.ChannelPlaying(twang));
    EXPECT_EQ(mixer.ChannelVolume(music), 32);  // 128 × 0.5 × 0.5
    EXPECT_EQ(mixer.ChannelVolume(twang), 32);
    EXPECT_EQ(mixer.CachedClipCount(), 2u);

    vt::AudioListener::SetVolume(1.0f);
    // With the listener at full volume only the source's half is left: 128 × 0.5 = 64.
    EXPECT_EQ(mixer.ChannelVolume(music), 64);
    source->SetMute(true);
    EXPECT_EQ(mixer.ChannelVolume(twang), 0);

    source->Stop();
    // A voice that no longer has a channel reports -1.
    EXPECT_EQ(mixer.ChannelOf(music), -1);
    EXPECT_EQ(mixer.ChannelOf(twang), -1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SdlMixerTest, ChannelsGrowWhenManySoundsPlayAtOnce) {
    vt::Engine engine;
    auto& audio = engine.AddModule<vt::AudioModule>(vt::AudioDevice::SdlMixer);
    ASSERT_STREQ(audio.backend().name(), "sdl-mixer");
    auto& mixer = static_cast<vt::SdlMixerBackend&>(audio.backend());
    auto* source = engine.scene().CreateGameObject("Speaker")->AddComponent<vt::AudioSource>();
    auto pop = Tone("pop", 880, 1.0f);
    // Four more than the mixer starts with, so it has to add channels while sounds are playing.
    const int count = vt::SdlMixerBackend::kInitialChannels + 4;
    for (int i = 0; i < count; ++i) source->PlayOneShot(pop);

    EXPECT_GE(mixer.ChannelCount(), count);
    std::vector<int> channels;
    for (const auto& v : audio.voices()) channels.push_back(mixer.ChannelOf(v.id));
    std::sort(channels.begin(), channels.end());
    // Sorting puts equal channels side by side, so finding no equal neighbours proves they all
    // differ. The smallest is checked below, which also rules out a voice with -1.
    EXPECT_EQ(std::adjacent_find(channels.begin(), channels.end()), channels.end())
        << "each voice its own channel";
    EXPECT_GE(channels.front(), 0);
    EXPECT_EQ(mixer.CachedClipCount(), 1u) << "one chunk for one clip";

    // Past the largest channel count, the newest sound takes the oldest one-shot's channel.
    for (int i = count; i < vt::SdlMixerBackend::kMaxChannels + 1; ++i) source->PlayOneShot(pop);
    EXPECT_EQ(mixer.ChannelCount(), vt::SdlMixerBackend::kMaxChannels);
    // The oldest voice stays in the module's list although it lost its channel.
    EXPECT_EQ(mixer.ChannelOf(audio.voices().front().id), -1);
    EXPECT_GE(mixer.ChannelOf(audio.voices().back().id), 0);
}

TEST(SdlMixerFallback, ADeviceThatCannotOpenLeavesTheGameSilentWithAWarning) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Keeps a copy, since setenv may invalidate the pointer; the pointer itself is later used only
    // to tell an unset variable from one that was set.
    std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        vt::Engine engine;
        vt::LogCapture log;
        auto& audio = engine.AddModule<vt::AudioModule>(vt::AudioDevice::SdlMixer);
        EXPECT_STREQ(audio.backend().name(), "silent");
        EXPECT_TRUE(log.Contains(vt::LogLevel::Warning, "The audio device could not be opened"));
        auto* source = engine.scene().CreateGameObject("Speaker")->AddComponent<vt::AudioSource>();
        source->PlayOneShot(vt::AudioClip::Share(vt::Synth::Silence(0.1f)));
        // The silent back end still tracks the voice, so game code sees the same behaviour without
        // a device.
        EXPECT_EQ(audio.voices().size(), 1u);
    }
    if (previous)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
