/*
 * Plays a level through the gameplay fixture and checks sound by counting the audio module's
 * voices per clip name. One test follows a shot from press to release and then bursts two targets;
 * the other checks that a volume set without the save flag takes effect yet leaves the stored
 * preferences untouched.
 */
#include "audio/sound_manager.h"
#include "level_objects/target.h"
#include "platform/audio/audio_module.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "support/gameplay_fixture.h"

using namespace vantrel;

namespace {
class GameSound : public test::GameplayFixture {
protected:
    int PlaysOf(const std::string& clip) {
        auto* audio = engine.GetModule<vt::AudioModule>();
        int n = 0;
        // A voice's clip can be null, so it is tested before its name is read.
        for (const auto& v : audio->voices())
            if (v.clip && v.clip->name() == clip) ++n;
        return n;
    }
};
}  // namespace

TEST_F(GameSound, MusicLoopsAndShotsAndBurstsAreHeard) {
    EXPECT_EQ(PlaysOf("MusicLoop"), 1) << "the music starts with the scene";
    PlayLevel(0);
    vt::Vector3 b = bow()->transform().position();
    Press({b.x - 0.5f, b.y, 0});
    EXPECT_EQ(PlaysOf("BowPull"), 1);
    Drag({b.x - 2.0f, b.y - 1.0f, 0});
    Release({b.x - 2.0f, b.y - 1.0f, 0});
    EXPECT_EQ(PlaysOf("BowRelease"), 1);
    auto targets = vt::FindObjectsOfType<Target>();
    // No engine step runs between these bursts, so both voices must exist within one frame.
    targets[0]->BurstTarget();
    targets[1]->BurstTarget();
    EXPECT_EQ(PlaysOf("TargetBurst"), 2) << "two bursts in one frame are both heard";
}

TEST_F(GameSound, VolumesComeFromTheStoreAndOnlyASliderSavesThem) {
    EXPECT_FLOAT_EQ(SoundManager::pSfxVolume(), 1.0f);
    EXPECT_FALSE(vt::Prefs::HasKey("GameSound")) << "nothing is stored on a fresh start";
    SoundManager::SetSfxVolume(0.5f, false);
    EXPECT_FLOAT_EQ(SoundManager::pSfxVolume(), 0.5f);
    EXPECT_FALSE(vt::Prefs::HasKey("GameSound"));
    SoundManager::SetMusicVolume(0.2f, true);
    EXPECT_FLOAT_EQ(vt::Prefs::GetFloat("GameMusic"), 0.2f);
}
