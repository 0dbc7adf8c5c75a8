/*
 * Checks how the level manager picks, builds and rates levels, using a table of small templates
 * instead of the game's own content. A test sets the current index, calls SetLevel or
 * StartGameLevel, and steps a few frames until the ready event has been raised and the targets
 * have registered with the game manager. Progress is kept in the preferences under LevelNumber and
 * MaxLevelReached, so tests write those keys directly to set up a saved game and read them back to
 * see what was stored. Indices count from 0, while level names and log messages count from 1.
 */
#include "core/level_manager.h"

#include <gtest/gtest.h>

#include <limits>

#include "bow/bow_manager.h"
#include "core/game_manager.h"
#include "level_objects/target.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "support/temp_prefs.h"
#include "tutorial/tutorial_manager.h"

using namespace vantrel;

namespace {
// A level manager with a table of simple levels, each a template with one counted target.
struct LevelFixture : ::testing::Test {
    vt::Engine engine;
    test::TempPrefs prefs;  // after the engine, which starts from a fresh process state (closed preferences)
    // Owns the templates while the level table holds plain pointers to their roots. Each template
    // sits behind a unique_ptr, so those pointers stay valid as the vector grows.
    std::vector<std::unique_ptr<vt::ObjectTemplate>> templates;
    LevelManager* levels = nullptr;
    GameManager* game = nullptr;
    int readyCount = 0;

    void SetUp() override {
        auto* go = engine.scene().CreateGameObject("Managers");
        levels = go->AddComponent<LevelManager>();
        game = go->AddComponent<GameManager>();
        // The managers are wired together before the first step below, so the references are in
        // place when their first frame runs.
        game->m_LevelManager = levels;
        // No bow: the controller only counts the targets here.
        game->m_TutorialManager = go->AddComponent<TutorialManager>();
        game->m_BowManager = go->AddComponent<BowManager>();
        for (int i = 0; i < 50; ++i) {
            auto t = std::make_unique<vt::ObjectTemplate>("Level_" + std::to_string(i + 1));
            t->root().CreateChild("Dot")->AddComponent<Target>();
            LevelData d;
            // The arrows cycle through 3, 4 and 5: index 0 has 3, index 4 has 4.
            d._NumOfArrows = 3 + i % 3;
            d._ObstacleData.push_back({{0, 0, 0}, &t->root()});
            // Pairs of arrows used and stars earned: up to 3 arrows give 3 stars, up to 5 give 2,
            // up to 7 give 1.
            d._LevelStarsData = {{3, 3}, {5, 2}, {7, 1}};
            levels->m_LevelData.push_back(d);
            templates.push_back(std::move(t));
        }
        levels->OnLevelReady.Add([this] { ++readyCount; });
        engine.Step(0.02f);
    }
    // Builds the level and runs the frames until it is ready.
    void Build() {
        levels->SetLevel();
        // Ready is raised a step after SetLevel, so three frames are enough to reach it.
        engine.StepFrames(3, 0.02f);
    }
};
}  // namespace

TEST_F(LevelFixture, BuildSpawnsTheLevelAndAnnouncesItOnceTargetsRegistered) {
    levels->pCurrentLevel(4);
    // SetLevel is called without Build so that the moment between spawning and ready can be
    // checked: the arrow count is already set, the event has not been raised.
    levels->SetLevel();
    EXPECT_EQ(levels->pTotalArrows(), levels->m_LevelData[4]._NumOfArrows);
    EXPECT_EQ(readyCount, 0) << "ready comes one frame step later";
    engine.StepFrames(3, 0.02f);
    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(game->mTargetsToDestroy, 1);
    ASSERT_NE(levels->levelObject(), nullptr);
    EXPECT_EQ(levels->levelObject()->name, "Level_5(Clone)");

    // Rebuilding removes the previous level object; the target count starts again from zero.
    vt::Ref<vt::GameObject> previous(levels->levelObject());
    Build();
    EXPECT_FALSE(previous);
    EXPECT_EQ(game->mTargetsToDestroy, 1);
}

TEST_F(LevelFixture, OnlyTheLastOfSeveralSpawnedObjectsIsRemoved) {
    vt::ObjectTemplate extra("Extra");
    levels->m_LevelData[0]._ObstacleData.push_back({{3, 0, 0}, &extra.root()});
    levels->pCurrentLevel(0);
    Build();
    // The references are taken before the rebuild, because the second build spawns new objects
    // with these same names and a later search could find those instead.
    vt::Ref<vt::GameObject> first(engine.scene().Find("Level_1(Clone)"));
    vt::Ref<vt::GameObject> second(engine.scene().Find("Extra(Clone)"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->transform().position(), (vt::Vector3{3, 0, 0}));
    Build();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

TEST_F(LevelFixture, StartAndForcedIndices) {
    // The start index works once: it replaces the 0 set below, is reset to -1 by the build, and so
    // leaves the next build with the index 2 it was given.
    levels->m_StartLevelIndex = 5;
    levels->pCurrentLevel(0);
    Build();
    EXPECT_EQ(levels->pCurrentLevel(), 5);
    EXPECT_EQ(levels->m_StartLevelIndex, -1);
    levels->pCurrentLevel(2);
    Build();
    EXPECT_EQ(levels->pCurrentLevel(), 2);

    // The forced index is not used up: it overrides both the index set here and the step made by
    // IncreaseLevelIndex, build after build.
    levels->m_ForceLevelIndex = 7;
    levels->pCurrentLevel(1);
    Build();
    EXPECT_EQ(levels->pCurrentLevel(), 7);
    levels->IncreaseLevelIndex();
    Build();
    EXPECT_EQ(levels->pCurrentLevel(), 7);
}

TEST_F(LevelFixture, ProgressAdvancesAndTurnsToRandomReplaysAfterTheLastLevel) {
    levels->StartGameLevel();
    EXPECT_EQ(levels->pCurrentLevel(), 0);
    levels->IncreaseLevelIndex();
    EXPECT_EQ(vt::Prefs::GetInt("LevelNumber"), 1);

    // Index 49 is the last of 50 levels, so stepping on from it sets the flag for replays instead
    // of moving to an index 50.
    levels->pCurrentLevel(49);
    levels->IncreaseLevelIndex();
    EXPECT_EQ(vt::Prefs::GetInt("MaxLevelReached"), 1);
    EXPECT_EQ(vt::Prefs::GetInt("LevelNumber"), 1) << "the stored index is not moved by replays";
    // The replayed level is random, so forty rounds test the range 20 to 49 rather than one draw.
    // Starting and advancing are both checked, since each picks a level.
    for (int i = 0; i < 40; ++i) {
        levels->StartGameLevel();
        EXPECT_GE(levels->pCurrentLevel(), 20);
        EXPECT_LE(levels->pCurrentLevel(), 49);
        levels->IncreaseLevelIndex();
        EXPECT_GE(levels->pCurrentLevel(), 20);
        EXPECT_LE(levels->pCurrentLevel(), 49);
    }
    // The flag survives a restart of the game.
    prefs.Reopen();
    EXPECT_TRUE(levels->CheckForMaxLevels());
}

TEST_F(LevelFixture, AStoredLevelOutsideTheTableResumesAtALevelThatExists) {
    // With five levels the valid indices are 0 to 4. The stored 5 is the first one past the end
    // and resumes at 4, -1 resumes at 0, and the extreme integers would expose an overflow in the
    // range check.
    levels->m_LevelData.resize(5);
    const struct {
        int stored;
        int resumed;
    } cases[] = {
        {5, 4}, {7, 4}, {-1, 0}, {std::numeric_limits<int>::max(), 4}, {std::numeric_limits<int>::min(), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        vt::Prefs::SetInt("LevelNumber", c.stored);
        // A case that resumes at level 4 and wins sets this flag. Left in place, it would make the
        // next case start a random replay instead of repairing its stored index.
        vt::Prefs::DeleteKey("MaxLevelReached");
        readyCount = 0;
        vt::LogCapture capture;
        levels->StartGameLevel();
        engine.StepFrames(3, 0.02f);
        EXPECT_EQ(levels->pCurrentLevel(), c.resumed);
        EXPECT_EQ(readyCount, 1) << "the level is built and played";
        EXPECT_TRUE(capture.Contains(vt::LogLevel::Error, std::to_string(c.stored)));
        EXPECT_EQ(vt::Prefs::GetInt("LevelNumber"), c.resumed) << "the repaired value is stored";
        // Winning goes on from there without running past the table or wrapping round.
        levels->IncreaseLevelIndex();
        EXPECT_GE(levels->pCurrentLevel(), 0);
        EXPECT_LT(levels->pCurrentLevel(), 5);
    }
}

TEST_F(LevelFixture, StarsScoreSkipOfferAndBanner) {
    levels->pCurrentLevel(0);
    Build();
    // Four arrows exceed the 3-star limit of 3 but not the 2-star limit of 5, so they earn 2
    // stars; six drop to 1.
    const int expected[] = {3, 3, 3, 3, 2, 2, 1, 1};  // arrows used 0..7
    for (int used = 0; used < 8; ++used) EXPECT_EQ(levels->GetLevelStars(1, used), expected[used]) << used;
    EXPECT_EQ(levels->GetMaximumArrowsFor3Star(), 3);
    // Level 1 has 3 arrows: each arrow left over is worth 100.
    EXPECT_EQ(levels->CalculateScore(0), 300);
    EXPECT_EQ(levels->CalculateScore(1), 200);
    EXPECT_EQ(levels->CalculateScore(3), 0);

    // The skip offer ends two levels before the end of the table: index 47 still has it, 48 and 49
    // do not.
    for (int i : {0, 47, 48, 49}) {
        levels->pCurrentLevel(i);
        EXPECT_EQ(levels->ShowSkipLevelButton(), i < 48) << i;
    }

    levels->m_LevelData[2]._BannerAdPosition = eBannerAdPosition::Top;
    // The stored and the current index differ on purpose: the banner follows the stored 2, whose
    // entry says Top, not the current 10.
    vt::Prefs::SetInt("LevelNumber", 2);
    levels->pCurrentLevel(10);
    EXPECT_EQ(levels->GetBannerAdPositionForCurrentLevel(), eBannerAdPosition::Top);
    vt::Prefs::SetInt("LevelNumber", 400);  // a stored index beyond the table: no banner rather than a crash
    EXPECT_EQ(levels->GetBannerAdPositionForCurrentLevel(), eBannerAdPosition::None);
}

TEST_F(LevelFixture, AFailedBuildIsLoggedAndNeverReady) {
    vt::LogCapture log;
    levels->pCurrentLevel(0);
    Build();
    ASSERT_EQ(readyCount, 1);
    // Index 60 lies outside the 50 levels and is logged as level 61. The old level is removed
    // before the failure is noticed, so no level object remains.
    levels->pCurrentLevel(60);
    Build();
    EXPECT_TRUE(log.Contains(vt::LogLevel::Error, "Cannot build level 61"));
    EXPECT_EQ(levels->levelObject(), nullptr) << "the previous level object is already gone";
    // The second kind of failure: the index is valid but its entry has no template. The ready
    // count stays at 1 after both failures.
    levels->m_LevelData[3]._ObstacleData[0]._ObstacleTemplate = nullptr;
    levels->pCurrentLevel(3);
    Build();
    EXPECT_TRUE(log.Contains(vt::LogLevel::Error, "has no template"));
    EXPECT_EQ(readyCount, 1);
}

TEST_F(LevelFixture, AShortTableReplaysItsLastLevelsAfterItsEnd) {
    levels->m_LevelData.resize(5);
    levels->pCurrentLevel(4);
    levels->IncreaseLevelIndex();
    EXPECT_EQ(vt::Prefs::GetInt("MaxLevelReached"), 1);
    // Repeated draws again, because the choice is random. In a table of five the replays stay
    // within indices 2 to 4, so the range follows the table's size.
    for (int i = 0; i < 30; ++i) {
        levels->IncreaseLevelIndex();
        EXPECT_GE(levels->pCurrentLevel(), 2);
        EXPECT_LE(levels->pCurrentLevel(), 4) << "never past the table";
    }
    // Index 3 is the second to last of five, so the skip offer is already gone, as at 48 of 50.
    levels->pCurrentLevel(3);
    EXPECT_FALSE(levels->ShowSkipLevelButton());
}

TEST_F(LevelFixture, InitialProgressText) {
    levels->m_LevelData.resize(2);
    // With nothing played, only the first level is unlocked, and scores and stars are zero. The
    // text is compared whole, so the order of the fields and the absence of spaces count too.
    EXPECT_EQ(
        levels->CreateLevelInfo(),
        R"([{"_LevelNumber":1,"_IsLocked":false,"_Score":0,"_Stars":0},{"_LevelNumber":2,"_IsLocked":true,"_Score":0,"_Stars":0}])");
}
