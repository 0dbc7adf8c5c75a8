// The --show previews open their screens over the real first level without an error.
#include "screen_preview.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "support/gameplay_fixture.h"
#include "ui/screens/ui_game_play.h"
#include "ui/ui_screen.h"

namespace {

class ScreenPreviews : public test::GameplayFixture {
protected:
    // Screens shown other than the HUD (the power-up panel and the score board count too). A screen
    // inside a shown screen (a tab of the store) is part of it. The first level's lesson hint comes and
    // goes with the level, whatever screen opens over it: it is not counted.
    int ShownScreens() {
        int n = 0;
        for (vantrel::UIScreen* screen : vt::FindObjectsOfType<vantrel::UIScreen>())
            if (screen->_Visible && !dynamic_cast<vantrel::UIGamePlay*>(screen) &&
                !screen->m_ParentUIScreen && !InShownScreen(*screen) &&
                screen->transform().parent()->gameObject()->name != "TutorialHints")
                ++n;
        return n;
    }
    static bool InShownScreen(const vantrel::UIScreen& screen) {
        for (vt::GameObject* o = screen.gameObject()->parentObject(); o; o = o->parentObject())
            for (vantrel::UIScreen* outer : o->GetComponents<vantrel::UIScreen>())
                if (outer->_Visible) return true;
        return false;
    }
};

}  // namespace

TEST_F(ScreenPreviews, EachOpensOverTheFirstLevelWithoutAnError) {
    for (const std::string& what : vantrel::ScreenPreviewNames()) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(engine.LoadSceneNow(vantrel::kGamePlayScene));
        vt::LogCapture log;
        ASSERT_TRUE(vantrel::StartAtLevel(engine.scene(), 0));  // as --show starts it
        vantrel::AddScreenPreview(engine.scene(), what);
        engine.StepFrames(8, kFrame);  // the level's opening message is gone
        const int before = ShownScreens();
        engine.StepFrames(4, kFrame);
        EXPECT_EQ(ShownScreens(), before + 1) << "one screen opened";
        for (const vt::LogLine& line : log.Lines()) EXPECT_NE(line.level, vt::LogLevel::Error) << line.text;
    }
}
