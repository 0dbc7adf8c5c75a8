// A player's session in the real gameplay scene, every press through the pointer: win a level, watch the
// skin bar fill, go on to the next level, lose it, restart, lose again and meet the skip offer, then
// leave for the level list and the main menu and come back to play.
#include <string>

#include "core/level_info.h"
#include "platform/prefs.h"
#include "platform/ui/text.h"
#include "support/gameplay_fixture.h"
#include "ui/screens/ui_game_over.h"
#include "ui/screens/ui_game_play.h"
#include "ui/screens/ui_level_complete_v2.h"
#include "ui/screens/ui_level_selection.h"
#include "ui/screens/ui_main_menu.h"
#include "ui/ui_manager.h"
#include "ui/ui_notice.h"

using namespace vantrel;

namespace {

class PlayThrough : public test::GameplayFixture {
protected:
    UIManager& ui() { return *UIManager::Instance; }
    std::string levelCaption() { return ui()._UIGamePlay->m_TxtLevel->text; }
    // The level's opening message, if any, dismissed; the first arrow loaded.
    void Begin() {
        engine.StepFrames(3, kFrame);
        if (dialog()->_Visible) Tap("BtnOk");
        engine.Advance(1.05f, kFrame);
    }
};

}  // namespace

TEST_F(PlayThrough, WinGoOnLoseRestartMeetTheSkipOfferAndComeBackFromTheMenus) {
    PlayLevel(0);
    WinByAimedShots();
    ASSERT_EQ(game()._GameState, GameState::Win);
    engine.Advance(2.5f, kFrame);
    UILevelCompleteV2& complete = *ui()._UILevelCompleteV2;
    ASSERT_TRUE(complete._Visible);
    engine.Advance(1.1f, kFrame);
    EXPECT_EQ(complete.m_TxtPercentage->text, "25%");

    Tap("BtnNext");
    EXPECT_FALSE(complete._Visible);
    Begin();
    EXPECT_EQ(levelCaption(), "Level:2");
    EXPECT_EQ(game()._GameState, GameState::Running);

    UIGameOver& gameOver = *ui()._UIGameOver;
    SpendArrows();
    engine.Advance(3.5f, kFrame);
    ASSERT_TRUE(gameOver._Visible);
    EXPECT_EQ(gameOver.m_TxtLevelFailReason->text, "OUT OF ARROWS");
    EXPECT_EQ(ShownItem("BtnSkipLevel"), nullptr) << "no skip offer on the first failure";

    Tap("BtnRestart");
    EXPECT_FALSE(gameOver._Visible);
    Begin();
    SpendArrows();
    engine.Advance(3.5f, kFrame);
    ASSERT_TRUE(gameOver._Visible);
    ASSERT_NE(ShownItem("BtnSkipLevel"), nullptr) << "the second failure in a row offers a skip";
    NoVideoReady();
    Tap("BtnSkipLevel");
    EXPECT_TRUE(gameOver._Visible) << "no video is ready: the screen stays and says so";
    EXPECT_TRUE(gameOver.m_NoVideoNotice->IsShown());
    Tap("BtnRestart");
    EXPECT_FALSE(gameOver._Visible);
    Begin();
    EXPECT_EQ(levelCaption(), "Level:2");

    // From the HUD's menu button, after the question, to the level list, which shows the stars of the
    // won level 1 and keeps level 3 locked; level 1 again from there.
    PlayLevel(1);
    Tap("BtnMenu");
    ASSERT_TRUE(dialog()->_Visible);
    EXPECT_EQ(game()._GameState, GameState::Paused);
    Tap("BtnYes");
    ASSERT_TRUE(ui()._UILevelSelection->_Visible);
    EXPECT_NE(ShownItem("Star" + std::to_string(LevelInfo::GetLevelInfo(0)->_Stars)), nullptr);
    EXPECT_GT(LevelInfo::GetLevelInfo(0)->_Stars, 0);
    Tap("2");
    EXPECT_TRUE(ui()._UILevelSelection->_Visible) << "level 3 is locked";
    Tap("0");
    EXPECT_FALSE(ui()._UILevelSelection->_Visible);
    Begin();
    EXPECT_EQ(levelCaption(), "Level:1");

    // Back out to the main menu, and Play starts the level the player has reached.
    Tap("BtnMenu");
    Tap("BtnYes");
    Tap("BtnBack");
    ASSERT_TRUE(ui()._UIMainMenu->_Visible);
    Tap("BtnPlay");
    Begin();
    EXPECT_FALSE(ui()._UIMainMenu->_Visible);
    EXPECT_EQ(levelCaption(), "Level:" + std::to_string(vt::Prefs::GetInt("LevelNumber") + 1));
}
