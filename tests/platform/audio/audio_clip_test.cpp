#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/audio/audio_module.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

using vt::AudioClip;

// A deferred clip of `frames` mono frames that counts how often it is made.
std::shared_ptr<const AudioClip> Counted(std::atomic<int>& made, size_t frames, size_t madeFrames) {
    return AudioClip::Deferred("tone", 1, frames, [&made, madeFrames] {
        ++made;
        return AudioClip("tone", 1, std::vector<float>(madeFrames, 0.5f));
    });
}

TEST(DeferredClip, IsTimedAndPlayedSilentlyWithoutBeingMadeAndIsMadeOnceOnFirstRead) {
    std::atomic<int> made = 0;
    auto clip = Counted(made, 22050, 22050);
    EXPECT_FALSE(clip->made());
    EXPECT_EQ(clip->frames(), 22050u);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_FALSE(clip->empty());

    {
        // The silent device times voices by length only: a whole play leaves the clip unmade.
        vt::Engine engine;
        engine.AddModule<vt::AudioModule>();
        auto* source = engine.scene().CreateGameObject("Speaker")->AddComponent<vt::AudioSource>();
        source->SetClip(clip);
        source->Play();
        engine.Advance(1.0f, 0.25f);
        EXPECT_FALSE(source->isPlaying());
    }
    EXPECT_EQ(made.load(), 0);

    // Readers on several threads at once: made exactly once, and all see the same samples.
    std::vector<std::thread> readers;
    std::atomic<int> full = 0;
    for (int i = 0; i < 4; ++i)
        readers.emplace_back([&] {
            if (clip->samples().size() == 22050 && clip->Sample(100) == 0.5f) ++full;
        });
    for (auto& t : readers) t.join();
    EXPECT_EQ(made.load(), 1);
    EXPECT_EQ(full.load(), 4);
    EXPECT_TRUE(clip->made());
}

TEST(DeferredClip, ACopyHoldsTheSamplesAndAWrongLengthIsFittedToTheAnnouncedOne) {
    std::atomic<int> made = 0;
    auto clip = Counted(made, 100, 100);
    AudioClip copy = *clip;
    EXPECT_EQ(made.load(), 1);
    EXPECT_TRUE(copy.made());
    EXPECT_EQ(copy.samples().size(), 100u);
    EXPECT_FLOAT_EQ(copy.Peak(), 0.5f);

    // A voice already timed by the announced length must not find the clip changed under it.
    vt::LogCapture log;
    std::atomic<int> madeShort = 0;
    auto wrong = Counted(madeShort, 100, 60);
    EXPECT_EQ(wrong->samples().size(), 100u);
    EXPECT_EQ(wrong->Sample(59), 0.5f);
    EXPECT_EQ(wrong->Sample(99), 0.0f);
    EXPECT_TRUE(log.Contains(vt::LogLevel::Error, "'tone' was made with 60 frames"));
}

}  // namespace
