/*
 * Follows sounds from AudioSource calls through the AudioModule's voices to a silent device that
 * records what it was asked to play. The fixture builds engine, module, device and source, and the
 * tests then move time forward by stepping the engine, so lengths and positions can be checked
 * without hearing anything. Voices belong to the source that started them, which decides what
 * stop, mute, pause and destruction reach. The listener volume is shared by all tests and is reset
 * around each one.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

std::shared_ptr<const vt::AudioClip> Clip(const std::string& name, float seconds) {
    // The product is cut to whole frames: 0.5 s gives 22050. The constant 0.25 level plays no part
    // in the volume checks, which look at gains and not at samples.
    auto frames = static_cast<size_t>(seconds * vt::AudioClip::kSampleRate);
    return vt::AudioClip::Share(vt::AudioClip(name, 1, std::vector<float>(frames, 0.25f)));
}

// Member order matters: the module is added to the engine, the device is taken from the module and
// the source needs the engine's scene. Destruction runs in reverse, so the engine goes last.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() { vt::AudioListener::SetVolume(1.0f); }
    ~AudioTest() override { vt::AudioListener::SetVolume(1.0f); }

    vt::Engine engine;
    vt::AudioModule& audio = engine.AddModule<vt::AudioModule>();
    // The cast is unchecked and relies on AddModule choosing the silent back end when no device is
    // named.
    vt::SilentAudioBackend& device = static_cast<vt::SilentAudioBackend&>(audio.backend());
    vt::AudioSource* source = engine.scene().CreateGameObject("Speaker")->AddComponent<vt::AudioSource>();

    // Lists every start in order, including sounds that have since ended or been replaced, unlike
    // the device's voices, which are only the current ones.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& p : device.plays()) names.push_back(p.clip);
        return names;
    }
    // Matches by object id, so one-shots from the source count as well as its own clip.
    size_t VoicesOf(const vt::Object* o) const {
        size_t n = 0;
        for (const auto& v : audio.voices()) n += v.source == o->Id() ? 1 : 0;
        return n;
    }
};

TEST_F(AudioTest, OneShotsInTheSameFrameAllPlay) {
    auto twang = Clip("twang", 0.3f);
    auto thud = Clip("thud", 0.2f);
    struct Shooter : vt::Behaviour<Shooter> {
        std::shared_ptr<const vt::AudioClip> a, b;
        bool fired = false;
        void Update() override {
            // Update runs again in every later step; without the flag the Advance calls below
            // would keep starting new sounds and the voice counts would never fall.
            if (fired) return;
            fired = true;
            auto* s = GetComponent<vt::AudioSource>();
            s->PlayOneShot(a);
            s->PlayOneShot(b);
            s->PlayOneShot(a, 0.5f);  // the same clip again layers too
        }
    };
    auto* shooter = source->gameObject()->AddComponent<Shooter>();
    shooter->a = twang;
    shooter->b = thud;
    engine.Step(0.02f);

    EXPECT_EQ(Played(), (std::vector<std::string>{"twang", "thud", "twang"}));
    ASSERT_EQ(audio.voices().size(), 3u);
    for (const auto& v : audio.voices()) EXPECT_TRUE(v.oneShot);
    EXPECT_EQ(device.voices().size(), 3u);
    EXPECT_FALSE(source->isPlaying()) << "one-shots are not the source's own clip";

    // Each ends after its own length.
    engine.Advance(0.2f, 0.05f);
    // After 0.2 s the thud is over and both twangs, 0.3 s long, remain; the next 0.1 s ends them
    // too.
    EXPECT_EQ(device.voices().size(), 2u);
    engine.Advance(0.1f, 0.05f);
    EXPECT_TRUE(audio.voices().empty());
    EXPECT_TRUE(device.voices().empty());
}

TEST_F(AudioTest, PlayWithANewClipReplacesTheOldOneAndStartsFromTheBeginning) {
    auto menu = Clip("menu", 2.0f);
    auto level = Clip("level", 3.0f);
    source->SetLoop(true);
    source->SetClip(menu);
    source->Play();
    // At 5 s this outlasts every step of the test, so it is still there to show that replacing the
    // clip leaves one-shots alone.
    source->PlayOneShot(Clip("click", 5.0f));
    engine.Advance(1.0f, 0.25f);
    EXPECT_FLOAT_EQ(source->time(), 1.0f);

    source->SetClip(level);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    std::vector<std::string> playing;
    for (const auto& v : device.voices()) playing.push_back(v.clip->name());
    // The menu voice is gone and the level voice was added after the click, which gives this
    // order.
    EXPECT_EQ(playing, (std::vector<std::string>{"click", "level"}))
        << "the one-shot goes on, the old clip stops";
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);

    // Play again with the same clip restarts it.
    source->Play();
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(Played(), (std::vector<std::string>{"menu", "click", "level", "level"}));
    // Restarting replaces the source's own voice instead of adding one, so the click and a single
    // level voice remain.
    EXPECT_EQ(VoicesOf(source), 2u);
}

TEST_F(AudioTest, TheBackEndReceivesSourceVolumeTimesListenerVolume) {
    auto clip = Clip("hum", 10.0f);
    source->SetVolume(0.5f);
    vt::AudioListener::SetVolume(0.8f);
    source->SetClip(clip);
    source->Play();
    source->PlayOneShot(clip, 0.5f);
    vt::AudioSource::PlayClipAtPoint(clip, {1, 2, 0}, 0.6f);
    // Voices are listed in the order they were started, so the indexes follow the three calls
    // above. The ids stay usable while the volumes change.
    const vt::VoiceId own = audio.voices()[0].id, shot = audio.voices()[1].id, point = audio.voices()[2].id;
    // The voice's own volume leaves the listener out; the effective volume includes it: 0.5 × 0.8
    // = 0.4. The one-shot adds its scale, 0.5 × 0.5 × 0.8 = 0.2, and the clip at a point ignores
    // the source, 0.6 × 0.8 = 0.48.
    EXPECT_FLOAT_EQ(device.Find(own)->volume, 0.5f);
    EXPECT_FLOAT_EQ(device.EffectiveVolume(own), 0.4f);
    EXPECT_FLOAT_EQ(device.EffectiveVolume(shot), 0.2f);
    EXPECT_FLOAT_EQ(device.EffectiveVolume(point), 0.48f);
    EXPECT_FLOAT_EQ(device.plays()[1].effectiveVolume, 0.2f);

    // Changes apply at once to what is playing.
    source->SetVolume(1.0f);
    EXPECT_FLOAT_EQ(device.EffectiveVolume(own), 0.8f);
    EXPECT_FLOAT_EQ(device.EffectiveVolume(shot), 0.4f);
    vt::AudioListener::SetVolume(0.25f);
    EXPECT_FLOAT_EQ(device.EffectiveVolume(own), 0.25f);
    EXPECT_FLOAT_EQ(device.EffectiveVolume(point), 0.15f);
    // Volumes above 1 are held at 1, so the checks below use a listener factor of 1.
    vt::AudioListener::SetVolume(3.0f);
    EXPECT_EQ(vt::AudioListener::volume(), 1.0f);

    // Mute silences the source but it keeps playing, and unmuting restores its level.
    source->SetMute(true);
    EXPECT_EQ(device.EffectiveVolume(own), 0.0f);
    EXPECT_EQ(device.EffectiveVolume(shot), 0.0f);
    EXPECT_FLOAT_EQ(device.EffectiveVolume(point), 0.6f);
    EXPECT_TRUE(source->isPlaying());
    source->SetMute(false);
    EXPECT_FLOAT_EQ(device.EffectiveVolume(shot), 0.5f);
}

TEST_F(AudioTest, AClipEndsAfterItsLengthUnlessItLoops) {
    auto clip = Clip("beep", 0.5f);
    auto* music = engine.scene().CreateGameObject("Music")->AddComponent<vt::AudioSource>();
    music->SetClip(Clip("loop", 0.3f));
    music->SetLoop(true);
    music->Play();
    source->SetClip(clip);
    source->Play();

    engine.Step(0.25f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    engine.Step(0.25f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(device.voices().size(), 1u);

    engine.Advance(10.0f, 0.25f);
    EXPECT_TRUE(music->isPlaying());
    // 10.5 s is 35 passes of 0.3 s, but 0.3f is slightly larger than 0.3, so fmod leaves almost a
    // full pass instead of 0.
    EXPECT_NEAR(music->time(), std::fmod(10.5f, 0.3f), 1e-4f);

    // Sound runs on unscaled time: a pause screen's time scale of 0 does not hold it.
    source->Play();
    vt::Time::SetTimeScale(0.0f);
    engine.StepFrames(2, 0.25f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PauseHoldsTheSourceAndUnPauseGoesOn) {
    source->SetClip(Clip("song", 1.0f));
    source->Play();
    source->PlayOneShot(Clip("ping", 1.0f));
    engine.Step(0.25f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    for (const auto& v : device.voices()) EXPECT_TRUE(v.paused);
    // Eight steps make 2 s, twice the length of either clip, so a voice that kept counting while
    // paused would have ended.
    engine.StepFrames(8, 0.25f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    engine.StepFrames(2, 0.25f);
    EXPECT_TRUE(source->isPlaying());
    // Both sounds stood at 0.25 s when paused; three more steps of 0.25 s bring them to 1 s
    // together.
    engine.Step(0.25f);
    EXPECT_TRUE(audio.voices().empty());
}

TEST_F(AudioTest, StopDisableDestroyAndSceneUnloadSilenceWhatTheyOwn) {
    auto clip = Clip("tone", 5.0f);
    source->SetClip(clip);
    source->Play();
    source->PlayOneShot(clip);
    // Stop ends the one-shots along with the source's own clip.
    source->Stop();
    EXPECT_TRUE(device.voices().empty());

    source->Play();
    source->SetEnabled(false);
    EXPECT_TRUE(device.voices().empty());
    {
        vt::LogCapture log;
        source->Play();
        EXPECT_TRUE(log.Contains(vt::LogLevel::Warning, "disabled or inactive"));
        EXPECT_TRUE(device.voices().empty());
    }
    source->SetEnabled(true);
    source->PlayOneShot(clip);
    engine.scene().Destroy(source->gameObject());
    // Destruction takes effect during the step, and the rest of the test goes on with a new
    // source.
    engine.Step(0.02f);
    EXPECT_TRUE(audio.voices().empty());

    auto* other = engine.scene().CreateGameObject("Other")->AddComponent<vt::AudioSource>();
    other->PlayOneShot(clip);
    vt::AudioSource::PlayClipAtPoint(clip, {0, 0, 0});
    EXPECT_EQ(audio.voices().size(), 2u);
    vt::SceneManager::Register("AudioTestEmpty", [](vt::Scene&) {});
    // No frame is running here, so the load happens at once. It also ends the clip played at a
    // point, which has no source in the test's hands.
    ASSERT_TRUE(engine.LoadSceneNow("AudioTestEmpty"));
    EXPECT_TRUE(audio.voices().empty());
    EXPECT_TRUE(device.voices().empty());
}

TEST_F(AudioTest, ACopiedSourceTakesTheSettingsButNotWhatIsPlaying) {
    source->SetClip(Clip("song", 5.0f));
    source->SetVolume(0.3f);
    source->SetLoop(true);
    source->Play();
    auto* copy = engine.scene().Instantiate(*source->gameObject())->GetComponent<vt::AudioSource>();
    EXPECT_FALSE(copy->isPlaying());
    EXPECT_EQ(copy->clip(), source->clip());
    EXPECT_FLOAT_EQ(copy->volume(), 0.3f);
    EXPECT_TRUE(copy->loop());
    // Stopping the copy must not touch the original, since each source ends only the voices
    // carrying its own id.
    copy->Stop();
    EXPECT_TRUE(source->isPlaying());

    // With play-on-awake a source starts its clip when it becomes enabled.
    copy->SetPlayOnAwake(true);
    copy->SetEnabled(false);
    copy->SetEnabled(true);
    EXPECT_TRUE(copy->isPlaying());
}

// Uses its own engine because the fixture would add the module whose absence is being tested.
TEST(AudioWithoutModule, PlayingLogsAnErrorAndNothingPlays) {
    vt::Engine engine;
    auto* source = engine.scene().CreateGameObject("S")->AddComponent<vt::AudioSource>();
    source->SetClip(Clip("x", 1.0f));
    vt::LogCapture log;
    source->Play();
    source->PlayOneShot(source->clip());
    EXPECT_EQ(log.Count("AudioSource::Play: the engine has no AudioModule, so nothing plays"), 1);
    EXPECT_EQ(log.Count("AudioSource::PlayOneShot: the engine has no AudioModule, so nothing plays"), 1);
    EXPECT_FALSE(source->isPlaying());
    source->Stop();  // nothing to stop, and no complaint either
    // Two lines in all: one for each play call and none from isPlaying or Stop.
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
