/*
 * Checks the sound bank's clips as sample data, without playing them. One table of expected
 * lengths and peaks drives a test per clip, and a further test holds that table and the bank's own
 * name list equal, so a sound added to only one of them fails. The rest cover the music's loop
 * seam, unknown names, and content files that refer to clips by name.
 */
#include "audio/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/content/content.h"
#include "platform/log.h"

namespace {

using vantrel::AudioClipRef;
using vantrel::SoundBank;
using vt::AudioClip;

struct Expected {
    const char* name;
    float minSeconds, maxSeconds;
    float minPeak, maxPeak;  // effects near full level; the tune well under them
};

// GoogleTest finds this overload by argument type and prints a failing parameter as its clip name
// instead of raw bytes.
void PrintTo(const Expected& e, std::ostream* os) { *os << e.name; }

const Expected kSounds[] = {
    {"BowPull", 0.25f, 0.45f, 0.5f, 0.95f},      {"BowRelease", 0.3f, 0.5f, 0.5f, 0.95f},
    {"ArrowHitWood", 0.15f, 0.35f, 0.5f, 0.95f}, {"TargetBurst", 0.2f, 0.4f, 0.5f, 0.95f},
    {"LevelComplete", 0.9f, 1.5f, 0.5f, 0.95f},  {"LevelFailed", 0.6f, 1.2f, 0.5f, 0.95f},
    {"BirdHit", 0.25f, 0.45f, 0.5f, 0.95f},      {"ButtonClick", 0.03f, 0.1f, 0.3f, 0.95f},
    {"CoinCount", 0.08f, 0.2f, 0.3f, 0.95f},     {"MusicLoop", 8.0f, 16.0f, 0.3f, 0.6f},
};

class SoundBankClip : public ::testing::TestWithParam<Expected> {};

TEST_P(SoundBankClip, HasItsLengthAndLevelAndCleanEnds) {
    const Expected& e = GetParam();
    vt::LogCapture log;  // a sound made at another length than the bank announces logs an error
    const AudioClipRef& clip = SoundBank::Get(e.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), e.name);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_GE(clip->length(), e.minSeconds);
    EXPECT_LE(clip->length(), e.maxSeconds);
    EXPECT_GE(clip->Peak(), e.minPeak);
    EXPECT_LE(clip->Peak(), e.maxPeak);

    // A clip that starts or stops away from 0 clicks.
    const auto& s = clip->samples();
    // The loop below reads 8 samples from each end; more than 16 keeps the two ranges apart and
    // the indices valid.
    ASSERT_GT(s.size(), 16u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_LT(std::abs(s[i]), 0.02f) << "sample " << i;
        EXPECT_LT(std::abs(s[s.size() - 1 - i]), 0.02f) << "sample " << i << " from the end";
    }
    // The mean shows a wave shifted off zero: one swinging evenly around 0.01 averages 0.01 and
    // fails, even with its peak in range.
    double sum = 0.0;
    for (float v : s) sum += v;
    EXPECT_LT(std::abs(sum / static_cast<double>(s.size())), 0.005) << "DC offset";
    EXPECT_FALSE(log.Contains(vt::LogLevel::Error, e.name));
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundBankClip, ::testing::ValuesIn(kSounds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundBank, TheTableAboveChecksEverySoundAndNoTwoAreTheSame) {
    std::set<std::string> expected;
    for (const Expected& e : kSounds) expected.insert(e.name);
    const auto& names = SoundBank::Names();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    // The sets above drop duplicates, so a name listed twice in the bank shows only in this size
    // comparison.
    EXPECT_EQ(names.size(), expected.size());
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j)
            EXPECT_NE(SoundBank::Get(names[i])->samples(), SoundBank::Get(names[j])->samples())
                << names[i] << " and " << names[j];
}

TEST(SoundBank, TheMusicLoopJoinsItsStartWithoutAStep) {
    const auto& s = SoundBank::Get("MusicLoop")->samples();
    ASSERT_GT(s.size(), 2u);
    const size_t n = s.size();
    // Played in a loop, the sample after the last is the first: the wave must go on as if it had not jumped.
    EXPECT_NEAR(s[0], s[n - 1], 0.01f);
    // Close end values are not enough, the slope must carry on too. Ending -0.02, -0.01 and
    // starting 0, 0.01 gives three steps of 0.01 and passes; starting at -0.01 again makes the
    // step across 0, which is 0.01 off its neighbour and fails.
    const float stepIn = s[1] - s[0], stepAcross = s[0] - s[n - 1], stepOut = s[n - 1] - s[n - 2];
    EXPECT_NEAR(stepAcross, stepOut, 0.005f);
    EXPECT_NEAR(stepAcross, stepIn, 0.005f);
}

TEST(SoundBank, AnUnknownNameGivesNoClipAndOneErrorNamingIt) {
    vt::LogCapture log;
    EXPECT_EQ(SoundBank::Get("Kazoo"), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, vt::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find("'Kazoo'"), std::string::npos) << log.Lines()[0].text;

    // Drops the error from Get, so the final check sees only what Find logs, which must be
    // nothing.
    log.Clear();
    EXPECT_EQ(SoundBank::Find("Kazoo"), nullptr);
    EXPECT_NE(SoundBank::Find("TargetBurst"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SoundBank, ContentNamesClipsThroughTheResolver) {
    vantrel::RegisterSoundAssets();
    AudioClipRef clip;
    // Captures the clip by reference, so a successful read leaves its result in the local variable
    // compared below.
    const auto read = [&clip](vt::SettingsReader& r) { r.Asset("m_DestroyClip", clip); };
    std::string error;
    ASSERT_TRUE(vt::ReadContentText(R"({"m_DestroyClip": "TargetBurst"})", "dot.json", read, error)) << error;
    EXPECT_EQ(clip, SoundBank::Get("TargetBurst"));

    vt::LogCapture log;
    EXPECT_FALSE(vt::ReadContentText(R"({"m_DestroyClip": "Kazoo"})", "dot.json", read, error));
    EXPECT_NE(error.find("dot.json: at m_DestroyClip: unknown asset 'Kazoo'"), std::string::npos) << error;
    EXPECT_FALSE(log.Contains("Kazoo")) << "the loader reports the name; the bank stays quiet";
}

}  // namespace
