// The level progress store: its stored form, its bounds, the lock on updates, best results on a win, and
// the start-up that brings the stored document back, or moves a damaged one aside and rebuilds it.
#include <gtest/gtest.h>

#include "core/level_info.h"
#include "core/level_manager.h"
#include "core/unlock_levels.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "support/temp_prefs.h"

using namespace vantrel;

namespace {

constexpr const char* kTwoLevels = R"({"array":[{"_LevelNumber":1,"_IsLocked":false,"_Score":0,"_Stars":0},)"
                                   R"({"_LevelNumber":2,"_IsLocked":true,"_Score":0,"_Stars":0}]})";

// Initial progress text of n levels, the first unlocked.
std::string Initial(int n) {
    std::vector<LevelInfo> list;
    for (int i = 0; i < n; ++i) list.emplace_back(i + 1, i != 0, 0, 0, 0);
    return vt::Json::ToJson(list);
}

class LevelProgress : public ::testing::Test {
protected:
    vt::Engine engine;
    test::TempPrefs prefs;

    // A scene start with the progress component over a table of n levels.
    void StartUp(int n, bool unlockAll = false) {
        auto* o = engine.scene().CreateGameObject("Progress");
        auto* unlock = o->AddComponent<UnlockLevels>();
        unlock->m_LevelJson = Initial(n);
        unlock->m_UnlockAllLevels = unlockAll;
        engine.Step(1.0f / 60);
    }
    std::vector<LevelInfo> Stored() {
        std::string error;
        auto list = JsonHelper::GetJsonArray<LevelInfo>(vt::Prefs::GetString("LevelInfo"), error);
        EXPECT_TRUE(list) << error;
        return list ? *list : std::vector<LevelInfo>{};
    }
};

}  // namespace

TEST_F(LevelProgress, StoredFormReadsBackAndAnythingElseIsRefused) {
    const std::vector<LevelInfo> two{{1, false, 0, 0, 0}, {2, true, 0, 0, 0}};
    EXPECT_EQ(JsonHelper::ConvertToJson(two), kTwoLevels);
    std::string error;
    EXPECT_EQ(JsonHelper::GetJsonArray<LevelInfo>(kTwoLevels, error), two);
    // A bare array, an object without "array", broken text and a wrong member type are not stored lists.
    for (const char* bad :
         {R"([{"_LevelNumber":1}])", R"({"list":[]})", R"({"array":[{"_Score":"7"}]})", R"({"array":[)"}) {
        EXPECT_FALSE(JsonHelper::GetJsonArray<LevelInfo>(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST_F(LevelProgress, InitBoundsAndTheLockOnUpdates) {
    EXPECT_FALSE(LevelInfo::Init("not json"));
    EXPECT_FALSE(LevelInfo::pIsReady) << "a text that does not parse leaves the list not ready";
    ASSERT_TRUE(LevelInfo::Init(Initial(2)));
    EXPECT_TRUE(LevelInfo::pIsReady);
    EXPECT_FALSE(LevelInfo::Init(R"({"_LevelNumber":1})"));
    EXPECT_EQ(LevelInfo::GetLevelCount(), 2) << "a failed Init keeps the list";

    EXPECT_EQ(LevelInfo::GetLevelInfo(-1), nullptr);
    EXPECT_EQ(LevelInfo::GetLevelInfo(2), nullptr);
    ASSERT_NE(LevelInfo::GetLevelInfo(0), nullptr);
    EXPECT_EQ(LevelInfo::GetLevelInfo(0)->_LevelNumber, 1);
    EXPECT_EQ(LevelInfo::GetHighScore(1), -1) << "locked";

    vt::LogCapture log;
    LevelInfo::UpdateLevelInfo(1, 500, 3);
    EXPECT_TRUE(log.Contains(vt::LogLevel::Error, "Can't update level info because it is locked"));
    EXPECT_EQ(*LevelInfo::GetLevelInfo(1), LevelInfo(2, true, 0, 0, 0));
    EXPECT_FALSE(vt::Prefs::HasKey("LevelInfo")) << "nothing stored";

    LevelInfo::UnlockLevel(1);
    LevelInfo::UpdateLevelInfo(1, 500, 3);
    EXPECT_EQ(LevelInfo::GetHighScore(1), 500);
    EXPECT_EQ(Stored(), LevelInfo::mLevelInfo);
}

TEST_F(LevelProgress, AWinKeepsTheBestScoreAndStarsAndUnlocksTheNextLevel) {
    ASSERT_TRUE(LevelInfo::Init(Initial(3)));
    LevelInfo::RecordWin(0, 200, 2);
    EXPECT_FALSE(LevelInfo::GetLevelInfo(1)->_IsLocked);
    EXPECT_TRUE(LevelInfo::GetLevelInfo(2)->_IsLocked);
    LevelInfo::RecordWin(0, 100, 1);  // a worse replay
    EXPECT_EQ(*LevelInfo::GetLevelInfo(0), LevelInfo(1, false, 200, 0, 2));
    LevelInfo::RecordWin(0, 300, 1);  // a better score with fewer stars keeps the two stars
    EXPECT_EQ(*LevelInfo::GetLevelInfo(0), LevelInfo(1, false, 300, 0, 2));
    LevelInfo::RecordWin(2, 100, 3);  // the last level: no next one
    EXPECT_EQ(Stored(), LevelInfo::mLevelInfo);
    LevelInfo::RecordWin(3, 100, 3);  // no such level
    EXPECT_EQ(LevelInfo::GetLevelCount(), 3);
}

// A fresh install: no document, so it is built from the level reached and stored; the next start brings
// back what was stored, matched by level number, and adds the levels the table has grown by.
TEST_F(LevelProgress, StartUpRebuildsAMissingDocumentAndBringsBackAStoredOne) {
    vt::Prefs::SetInt(LevelManager::LEVEL_NUMBER, 1);
    vt::LogCapture log;
    StartUp(3);
    EXPECT_TRUE(log.Contains("No stored level progress"));
    EXPECT_TRUE(LevelInfo::pIsReady);
    EXPECT_EQ(Stored(),
              (std::vector<LevelInfo>{{1, false, 0, 0, 0}, {2, false, 0, 0, 0}, {3, true, 0, 0, 0}}));

    LevelInfo::RecordWin(1, 400, 3);
    vt::Prefs::SetInt(LevelManager::LEVEL_NUMBER, 0);  // the level reached never locks a level again
    LevelInfo::Clear();
    StartUp(4);
    EXPECT_EQ(LevelInfo::mLevelInfo,
              (std::vector<LevelInfo>{
                  {1, false, 0, 0, 0}, {2, false, 400, 0, 3}, {3, false, 0, 0, 0}, {4, true, 0, 0, 0}}));
    EXPECT_EQ(Stored(), LevelInfo::mLevelInfo);
}

TEST_F(LevelProgress, ADamagedDocumentIsKeptUnderAnotherKeyAndRebuilt) {
    // The key the damaged document was kept under, as the last such log line names it.
    auto keptUnder = [](const vt::LogCapture& log) {
        std::string line;
        for (const vt::LogLine& l : log.Lines())
            if (l.level == vt::LogLevel::Error && l.text.find("Stored level progress is damaged") == 0)
                line = l.text;
        const auto from = line.find("LevelInfo.damaged-");
        return from == std::string::npos ? line : line.substr(from, line.find('"', from) - from);
    };
    const std::string damaged = R"({"array":[{"_LevelNumber":1,"_IsLocked":fal)";
    vt::Prefs::SetString("LevelInfo", damaged);
    vt::Prefs::SetInt(LevelManager::MAX_LEVEL_REACHED, 1);  // every level was reached
    std::string first;
    {
        vt::LogCapture log;
        StartUp(2);
        first = keptUnder(log);
    }
    ASSERT_EQ(first.find("LevelInfo.damaged-"), 0u) << first;
    EXPECT_EQ(vt::Prefs::GetString(first), damaged);
    EXPECT_EQ(Stored(), (std::vector<LevelInfo>{{1, false, 0, 0, 0}, {2, false, 0, 0, 0}}));

    // Damaged again (within the same second or not): the first copy stays, the second goes under a key
    // of its own.
    vt::Prefs::SetString("LevelInfo", "[]");
    LevelInfo::Clear();
    vt::LogCapture log;
    StartUp(2);
    const std::string second = keptUnder(log);
    ASSERT_EQ(second.find("LevelInfo.damaged-"), 0u) << second;
    EXPECT_NE(second, first);
    EXPECT_EQ(vt::Prefs::GetString(first), damaged);
    EXPECT_EQ(vt::Prefs::GetString(second), "[]");
}

TEST_F(LevelProgress, ADamagedRecordCostsOnlyItsOwnLevel) {
    const std::string stored = R"({"array":[{"_LevelNumber":1,"_IsLocked":false,"_Score":300,"_Stars":3},)"
                               R"({"_LevelNumber":2,"_IsLocked":false,"_Score":"lots","_Stars":2},)"
                               R"({"_LevelNumber":3,"_IsLocked":false,"_Score":100,"_Stars":1},)"
                               // A level number no level has, at the end of int: matched by none.
                               R"({"_LevelNumber":-2147483648,"_IsLocked":false,"_Score":5,"_Stars":1}]})";
    vt::Prefs::SetString("LevelInfo", stored);
    vt::LogCapture log;
    StartUp(3);
    EXPECT_TRUE(log.Contains(vt::LogLevel::Error, "at [1]._Score: expected integer"));
    const std::vector<LevelInfo> now = Stored();
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(now[0]._Score, 300);
    EXPECT_EQ(now[0]._Stars, 3);
    EXPECT_EQ(now[2]._Score, 100) << "the records after the damaged one are kept too";
    EXPECT_FALSE(now[2]._IsLocked);
    EXPECT_EQ(now[1]._Score, 0);
    // The document as it was is kept under a key of its own.
    bool kept = false;
    for (const vt::LogLine& l : log.Lines()) {
        const auto from = l.text.find("LevelInfo.damaged-");
        if (from != std::string::npos)
            kept = vt::Prefs::GetString(l.text.substr(from, l.text.find('"', from) - from)) == stored;
    }
    EXPECT_TRUE(kept);
}

TEST_F(LevelProgress, UnlockAllLevelsAtStartUpAndRenumbering) {
    StartUp(2, true);
    EXPECT_EQ(Stored(), (std::vector<LevelInfo>{{1, false, 0, 0, 0}, {2, false, 0, 0, 0}}));

    std::vector<LevelInfo> fifty;
    for (int i = 0; i < 50; ++i) fifty.emplace_back(i + 1, false, i, 0, 1);
    vt::Prefs::SetString("LevelInfo", JsonHelper::ConvertToJson(fifty));
    engine.scene().CreateGameObject("Modifier")->AddComponent<LevelModifier>();
    engine.Step(1.0f / 60);
    const std::vector<LevelInfo> stored = Stored();
    ASSERT_EQ(stored.size(), 50u);
    EXPECT_EQ(stored[47]._LevelNumber, 48);
    EXPECT_EQ(stored[48]._LevelNumber, 50);
    EXPECT_EQ(stored[49]._LevelNumber, 51);
    EXPECT_EQ(stored[49]._Score, 49);
}
