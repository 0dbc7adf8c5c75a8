// The sign-in a second after the start, and the leaderboard screen of the player's best scores.
#include <gtest/gtest.h>

#include <string>

#include "core/level_info.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/services/games_service.h"
#include "platform/services/http.h"
#include "platform/ui/text.h"
#include "scenes.h"
#include "services/leaderboard_manager.h"
#include "support/gameplay_fixture.h"
#include "support/loopback_server.h"
#include "ui/screens/ui_leaderboard.h"

using namespace vantrel;

namespace {

// Opens the game before each test, then drives it by hand in frames of kFrame, so the sign-in
// delay and the answers of the online board arrive while the test advances the engine. Scores are
// recorded straight into LevelInfo, the screen is opened by LeaderboardManager or the menu button,
// and the result is read back from the screen's text fields.
class Leaderboard : public test::GameplayFixture {
protected:
    void SetUp() override { OpenGame(); }
    // Looked up again on each call, so it stays right after a scene is reloaded. The result is
    // dereferenced unchecked: the scene must hold the screen.
    UILeaderboard& board() { return *vt::FindObjectOfType<UILeaderboard>(true); }
    // The index counts rows of the page being shown, not levels: with levels 1 and 3 won, row 1
    // reads "Level 3".
    std::string Row(int i) { return board().m_RowLevels[static_cast<size_t>(i)]->text; }
    std::string Score(int i) { return board().m_RowScores[static_cast<size_t>(i)]->text; }
};

TEST_F(Leaderboard, SignInWaitsASecondThenMakesALocalProfileThatLaterStartsKeep) {
    vt::LogCapture log;
    engine.Advance(0.9f, kFrame);
    EXPECT_FALSE(vt::GamesService::isAuthenticated());
    // 0.9 s and 0.2 s make 1.1 s, just past the one-second wait.
    engine.Advance(0.2f, kFrame);
    ASSERT_TRUE(vt::GamesService::isAuthenticated());
    EXPECT_TRUE(log.Contains(vt::LogLevel::Info, "Authentication successful"));
    const vt::LocalUser user = vt::GamesService::localUser();
    EXPECT_TRUE(log.Contains("Username: " + user.userName + "\nUser ID: " + user.id + "\nIsUnderage: False"));
    EXPECT_EQ(user.id.size(), 16u);

    // Reopening the preferences and loading the scene again stand for a new start. The user above
    // is a copy, so the old id is compared with the one read afterwards.
    prefs.Reopen();
    ASSERT_TRUE(engine.LoadSceneNow(kGamePlayScene));
    engine.Advance(1.2f, kFrame);
    EXPECT_EQ(vt::GamesService::localUser().id, user.id) << "the same player on every start";
}

TEST_F(Leaderboard, AFailedSignInIsLoggedAsAnError) {
    vt::GamesService::SetSignInAvailable(false);
    vt::LogCapture log;
    // SetUp has already opened the game, so the scene is loaded again to start a sign-in under the
    // changed setting.
    ASSERT_TRUE(engine.LoadSceneNow(kGamePlayScene));
    engine.Advance(1.2f, kFrame);
    EXPECT_TRUE(log.Contains(vt::LogLevel::Error, "Authentication failed"));
    EXPECT_FALSE(vt::GamesService::isAuthenticated());
}

TEST_F(Leaderboard, TheMainMenuOpensTheBestScoresOfTheLevelsWonPageByPage) {
    // RecordWin takes a zero-based level index, then score and stars: index 0 is listed as "Level
    // 1", index 2 as "Level 3", and 120 + 80 gives the total of 200.
    LevelInfo::RecordWin(0, 120, 3);
    LevelInfo::RecordWin(2, 80, 1);
    Tap("BtnLeaderboard");
    ASSERT_TRUE(board()._Visible);
    EXPECT_EQ(Row(0), "Level 1");
    EXPECT_EQ(Score(0), "120");
    EXPECT_EQ(Row(1), "Level 3") << "only levels won are listed";
    EXPECT_EQ(board().m_RowStars[0]->text, "3");
    EXPECT_EQ(Row(2), "");
    EXPECT_FALSE(board().m_RowStarIcons[2]->activeSelf()) << "an empty row shows no star";
    EXPECT_EQ(board().m_TxtTotal->text, "Total 200");
    EXPECT_FALSE(board().m_BtnNextPage->activeSelf());

    // A longer list goes on over pages.
    const int perPage = static_cast<int>(board().m_RowLevels.size());
    // The bound is inclusive, so perPage + 1 levels are won, one more than a page holds. The
    // levels already won above fall within this range and add no rows.
    for (int i = 0; i <= perPage; ++i) LevelInfo::RecordWin(i, 10 + i, 1);
    LeaderboardManager::ShowLeaderboard();
    engine.Step(kFrame);
    EXPECT_EQ(board().pPageCount(), 2);
    Tap("BtnNextPage");
    // Pages count from zero, so 1 is the second page, which starts with the one level left over.
    EXPECT_EQ(board().pPage(), 1);
    EXPECT_EQ(Row(0), "Level " + std::to_string(perPage + 1));
    Tap("BtnBack");
    EXPECT_FALSE(board()._Visible);
    EXPECT_TRUE(mainMenu()._Visible);
}

TEST_F(Leaderboard, WithNothingWonItSaysSo) {
    LeaderboardManager::ShowLeaderboard();
    engine.Step(kFrame);
    EXPECT_EQ(board().m_TxtTotal->text, UILeaderboard::kNoScores);
    EXPECT_EQ(Row(0), "");
}

TEST_F(Leaderboard, TheOnlineBoardShowsItsBestAndAFaultyAnswerIsLoggedAndIgnored) {
    test::LoopbackServer server;
    server.Serve("/board",
                 R"({"entries": [{"name": "Ana", "score": 1200}, {"name": "A name far too long for the row",)"
                 R"( "score": 900}, {"name": "Cy", "score": 10}, {"name": "Di", "score": 5}]})");
    server.Serve("/garbage", "<html>");
    server.Serve("/typed", R"({"entries": [{"name": "Ana", "score": "lots"}]})");
    server.Serve("/slow", R"({"entries": []})", 0.6);
    // The order matters: the address is set before the screen opens, WaitForAll lets the request
    // finish, and the last frame brings its outcome into the text.
    auto open = [&](const std::string& path) {
        LeaderboardManager::m_OnlineLeaderboardURL = path.empty() ? "" : server.Url(path);
        LeaderboardManager::ShowLeaderboard();
        engine.Step(kFrame);
        vt::Http::WaitForAll();
        engine.Step(kFrame);
        return board().m_TxtOnline->text;
    };
    EXPECT_EQ(open(""), "") << "no address: local scores only";
    // Three of the four entries fit. The long name is cut to 24 characters, the last of them a
    // space, hence two spaces before 900.
    EXPECT_EQ(open("/board"), "Online best:  1. Ana 1200  2. A name far too long for  900  3. Cy 10");
    LeaderboardManager::m_OnlineTimeoutSeconds = 0.2f;  // the slow server answers after 0.6 s
    for (const char* fault : {"/garbage", "/typed", "/slow", "/missing"}) {
        // A fresh capture for each fault, so the warning of an earlier one cannot satisfy this
        // check.
        vt::LogCapture log;
        EXPECT_EQ(open(fault), UILeaderboard::kOnlineUnavailable) << fault;
        EXPECT_TRUE(log.Contains(vt::LogLevel::Warning, "Online leaderboard from")) << fault;
    }
}

}  // namespace
