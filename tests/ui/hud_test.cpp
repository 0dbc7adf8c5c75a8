// The gameplay HUD in the real game scene: captions, the ask-first restart, zoom, and buttons that keep
// the bow from aiming while the pointer is on them.
#include <string>

#include "bow/bow_manager.h"
#include "core/currency_manager.h"
#include "game/gameplay_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/screens/ui_game_play.h"
#include "ui/screens/ui_game_play_button.h"
#include "ui/ui_item.h"
#include "ui/ui_manager.h"

using namespace vantrel;

namespace {

class Hud : public test::GameplayFixture {
protected:
    UIGamePlay& hud() { return *UIManager::Instance->_UIGamePlay; }
    std::string arrowsCaption() { return hud().m_TxtNumArrowLeft->pText().value_or("<none>"); }

    UIGamePlayButton* HudButton(const std::string& name) {
        for (UIGamePlayButton* b : vt::FindObjectsOfType<UIGamePlayButton>(true))
            if (b->gameObject()->name == name) return b;
        return nullptr;
    }
    vt::Vector2 CentreOf(UIGamePlayButton* button) {
        return button->GetComponent<vt::RectTransform>()->screenRect().center();
    }
    void Click(const std::string& name) {
        UIGamePlayButton* b = HudButton(name);
        ASSERT_NE(b, nullptr) << name;
        b->OnPointerClick(nullptr);
    }
    // One pull and release from the bow: any shot spends an arrow.
    void ShootOnce() {
        const vt::Vector3 b = bow()->transform().position();
        Shoot({b.x - 2.0f, b.y - 1.0f, 0});
    }
};

}  // namespace

TEST_F(Hud, CaptionsShowTheLevelAndTheArrowsLeftAfterEachShot) {
    PlayLevel(0);
    const int total = levels().pTotalArrows();
    ASSERT_GT(total, 1);
    EXPECT_EQ(hud().m_TxtLevel->text, "Level:1");
    EXPECT_EQ(arrowsCaption(), " X " + std::to_string(total));

    ShootOnce();
    EXPECT_EQ(arrowsCaption(), " X " + std::to_string(total - 1));

    PlayLevel(1);
    EXPECT_EQ(hud().m_TxtLevel->text, "Level:2");
    EXPECT_EQ(arrowsCaption(), " X " + std::to_string(levels().pTotalArrows())) << "a new level starts full";
}

TEST_F(Hud, CoinCaptionFollowsTheBalance) {
    PlayLevel(0);
    CurrencyManager::pInstance->pTotalCoins(140);
    EXPECT_EQ(hud().m_TxtTotalCons->text, "140");
}

TEST_F(Hud, TimeCaptionPadsMinutesAndSeconds) {
    const struct {
        int minutes, seconds;
        const char* shown;
    } cases[] = {{1, 5, "Time Left: 01:05"}, {0, 0, "Time Left: 00:00"}, {100, 59, "Time Left: 100:59"}};
    for (const auto& c : cases) {
        hud().SetTimeLeft(c.minutes, c.seconds);
        EXPECT_EQ(hud().m_TxtTimeLeft->text, c.shown);
    }
}

TEST_F(Hud, RestartAsksAndPausesNoResumesTheSameLevel) {
    PlayLevel(0);
    ShootOnce();
    engine.Advance(1.2f, kFrame);  // next arrow loaded
    const int left = hud().arrowsLeft();
    ASSERT_LT(left, levels().pTotalArrows());

    Click("BtnRestart");
    ASSERT_TRUE(dialog()->_Visible);
    EXPECT_EQ(dialog()->description(), hud().m_RestartConfirmText);
    EXPECT_TRUE(dialog()->m_BtnYes->activeSelf());
    EXPECT_TRUE(dialog()->m_BtnNo->activeSelf());
    EXPECT_FALSE(dialog()->m_BtnOk->activeSelf());
    EXPECT_EQ(game()._GameState, GameState::Paused);

    dialog()->PressNo();
    engine.StepFrames(3, kFrame);
    EXPECT_EQ(game()._GameState, GameState::Running);
    EXPECT_FALSE(dialog()->_Visible);
    EXPECT_EQ(hud().arrowsLeft(), left) << "declining leaves the level as it was";
}

TEST_F(Hud, RestartYesRebuildsTheLevelWithAllArrows) {
    PlayLevel(0);
    ShootOnce();
    engine.Advance(1.2f, kFrame);
    ASSERT_LT(hud().arrowsLeft(), levels().pTotalArrows());

    Click("BtnRestart");
    dialog()->PressYes();
    EXPECT_FALSE(hud()._Visible) << "hidden until the rebuilt level is ready";
    engine.StepFrames(3, kFrame);
    EXPECT_EQ(game()._GameState, GameState::Running);
    EXPECT_TRUE(hud()._Visible);
    EXPECT_EQ(hud().arrowsLeft(), levels().pTotalArrows());
    EXPECT_EQ(game().pArrowUsed(), 0);
}

TEST_F(Hud, PointerOnAHudButtonSuspendsAimingUntilItLeaves) {
    PlayLevel(0);
    ASSERT_TRUE(bow()->enabled());
    UIGamePlayButton* restart = HudButton("BtnRestart");
    ASSERT_NE(restart, nullptr);

    vt::Input::InjectPointerMove(CentreOf(restart));
    engine.Step(kFrame);
    EXPECT_FALSE(bow()->enabled());

    vt::Input::InjectPointerMove(Screen(bow()->transform().position()));
    engine.Step(kFrame);
    EXPECT_TRUE(bow()->enabled());
}

TEST_F(Hud, ButtonLookResetWithoutAHoverLeavesTheBowAlone) {
    PlayLevel(0);
    BowManager::pInstance->EnableBowArrowController(false);  // held off by someone else
    HudButton("BtnRestart")->OnPointerExit(nullptr);
    EXPECT_FALSE(bow()->enabled());
}

TEST_F(Hud, HoldingZoomMovesTheCameraSizeWithinItsBounds) {
    PlayLevel(0);
    vt::Camera* camera = vt::Camera::main();

    camera->orthographicSize = 7.6f;
    hud().OnPointerDownZoomIn();
    engine.Advance(0.5f, kFrame);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.5f);
    EXPECT_FALSE(hud().m_BtnZoomIn->interactable()) << "7.5 is not above the smallest size";
    hud().OnPointerUpZoomIn();

    hud().OnPointerDownZoomOut();
    engine.Advance(0.5f, kFrame);
    EXPECT_NEAR(camera->orthographicSize, 12.5f, 0.05f) << "10 units a second";
    EXPECT_TRUE(hud().m_BtnZoomIn->interactable());
    engine.Advance(1.0f, kFrame);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 14.5f);
    EXPECT_FALSE(hud().m_BtnZoomOut->interactable());
    hud().OnPointerUpZoomOut();
    EXPECT_EQ(hud().zoomStatus(), eZoomStatus::None);
}

TEST_F(Hud, AfterAForbiddenHitShowButtonsKeepsThemHidden) {
    PlayLevel(0);
    hud().ShowButtons(false);
    game().mIsNonShootingItemShooted = true;
    hud().ShowButtons(true);
    EXPECT_FALSE(hud().m_ZoomPanel->activeSelf());
    EXPECT_FALSE(hud().buttonsShown());

    game().mIsNonShootingItemShooted = false;
    hud().ShowButtons(true);
    EXPECT_TRUE(hud().m_ZoomPanel->activeSelf());
}
