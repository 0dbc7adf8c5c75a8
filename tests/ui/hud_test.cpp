// The gameplay HUD in the real game scene: captions, the ask-first restart, zoom, and buttons that keep
// the bow from aiming while the pointer is on them.
#include <string>

#include "bow/bow_manager.h"
#include "camera/camera_zoom.h"
#include "core/currency_manager.h"
#include "core/game_settings.h"
#include "core/level_info.h"
#include "items/ui_store_v2.h"
#include "level_objects/target.h"
#include "platform/camera.h"
#include "platform/content/content.h"
#include "platform/input.h"
#include "platform/physics/box_collider2d.h"
#include "platform/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "powerups/booster_manager.h"
#include "support/gameplay_fixture.h"
#include "ui/screens/ui_game_play.h"
#include "ui/screens/ui_game_play_button.h"
#include "ui/screens/ui_level_selection.h"
#include "ui/screens/ui_main_menu.h"
#include "ui/screens/ui_options_v2.h"
#include "ui/ui_item.h"
#include "ui/ui_manager.h"

using namespace vantrel;

namespace {

// Plays the gameplay HUD in the real game scene and checks its captions, its buttons and the game
// state behind them. The tests load a level, press buttons by name or inject pointer and back-key
// input, step the engine and then read the HUD, the dialog, the bow and the stored prefs. Screens
// that cover the level pause the game, and leaving them has to bring it back to Running. Booster
// stock lives in prefs and is paid when a booster is armed, so the booster tests follow that count
// through shots, wins and restarts. Reloads and level rebuilds take time, and a check made too
// early sees the old state.
class Hud : public test::GameplayFixture {
protected:
    UIGamePlay& hud() { return *UIManager::Instance->_UIGamePlay; }
    std::string arrowsCaption() { return hud().m_TxtNumArrowLeft->pText().value_or("<none>"); }

    // Inactive buttons are searched as well, so a button can be found while the HUD is hidden.
    // Returns nullptr when no button has the name, which callers check before use.
    UIGamePlayButton* HudButton(const std::string& name) {
        for (UIGamePlayButton* b : vt::FindObjectsOfType<UIGamePlayButton>(true))
            if (b->gameObject()->name == name) return b;
        return nullptr;
    }
    // Screen coordinates, the same space the injected pointer uses, so the result can be passed
    // straight to the input calls.
    vt::Vector2 CentreOf(UIGamePlayButton* button) {
        return button->GetComponent<vt::RectTransform>()->screenRect().center();
    }
    std::string loadedArrow() {
        vt::GameObject* arrow = bow()->loadedArrow();
        return arrow ? arrow->name : "<none>";
    }
    void Click(const std::string& name) {
        UIGamePlayButton* b = HudButton(name);
        ASSERT_NE(b, nullptr) << name;
        // Calls the handler directly, without moving the pointer, so the hover that suspends
        // aiming plays no part in tests that use this.
        b->OnPointerClick(nullptr);
    }
    // One pull and release from the bow: any shot spends an arrow.
    void ShootOnce() {
        // The pull is relative to the bow, so it works wherever a level places it. Where the arrow
        // lands does not matter here, only that one is spent.
        const vt::Vector3 b = bow()->transform().position();
        Shoot({b.x - 2.0f, b.y - 1.0f, 0});
    }
};

}  // namespace

TEST_F(Hud, CaptionsShowTheLevelAndTheArrowsLeftAfterEachShot) {
    PlayLevel(0);
    const int total = levels().pTotalArrows();
    // With a single arrow the shot below would be the last one and could end the level instead of
    // just lowering the count.
    ASSERT_GT(total, 1);
    // The caption counts from 1 while level indices start at 0.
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
    // Both parts are padded to two digits, so 1 and 5 read 01:05. Padding sets only a minimum
    // width: 100 minutes keep all three digits.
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
    // Makes sure an arrow is really gone, since otherwise a rebuilt level and an untouched one
    // would show the same count at the end.
    ASSERT_LT(left, levels().pTotalArrows());

    Click("BtnRestart");
    ASSERT_TRUE(dialog()->_Visible);
    EXPECT_EQ(dialog()->description(), hud().m_RestartConfirmText);
    // The dialog is shared with messages that have only OK, so each use has to set all three
    // buttons.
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
    // The count must be below the total before the restart, or finding it full afterwards would
    // prove nothing.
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

    // Only moves the pointer, without a press: hovering alone has to switch the bow off, before a
    // press on the button could also start a pull.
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
    // Leaving the button without having entered it must not switch the bow on. The button may give
    // back only the hold it took itself, or it would undo one set elsewhere.
    HudButton("BtnRestart")->OnPointerExit(nullptr);
    EXPECT_FALSE(bow()->enabled());
}

// From the camera size the level's opening zoom ends at, the zoom buttons held through the pointer.
TEST_F(Hud, HoldingZoomMovesTheCameraSizeWithinItsBounds) {
    PlayLevel(0);
    // Waits out the opening zoom, which would otherwise still be changing the camera size while
    // the buttons are measured.
    engine.Advance(CameraZoom::kZoomSeconds, kFrame);
    vt::Camera* camera = vt::Camera::main();
    const float start = camera->orthographicSize;
    EXPECT_GE(start, 7.5f) << "the level starts inside the zoom range";
    EXPECT_LE(start, 14.5f);
    // The pointer moves onto the button before it is pressed and stays down while time advances,
    // since the zoom runs for as long as the button is held. The extra frame lets the release take
    // effect.
    auto hold = [&](const char* name, float seconds) {
        const vt::Vector2 at = ShownItem(name)->screenRect().center();
        vt::Input::InjectPointerMove(at);
        vt::Input::InjectPointerDown(at);
        engine.Advance(seconds, kFrame);
        vt::Input::InjectPointerUp(at);
        engine.Step(kFrame);
    };
    // A level may open at the smallest size already, and then zooming in has nothing left to do
    // and its button must be off.
    EXPECT_EQ(hud().m_BtnZoomIn->interactable(), start > 7.5f);
    EXPECT_TRUE(hud().m_BtnZoomOut->interactable());

    hold("BtnZoomIn", 0.3f);
    EXPECT_LE(camera->orthographicSize, start) << "holding + never zooms out";
    hold("BtnZoomOut", 0.5f);
    const float out = camera->orthographicSize;
    // Half a second at 10 units a second adds 5, so from 7.5 or more the size reaches at least
    // 12.5. The limit of 12 leaves room for a frame or so of delay.
    EXPECT_GT(out, 7.5f + 4.5f) << "10 units a second";
    EXPECT_TRUE(hud().m_BtnZoomIn->interactable());
    // Two seconds would cover 20 units while the whole range is only 7, so the size must stop
    // exactly at the bound. The 1.5 seconds outwards overshoot in the same way.
    hold("BtnZoomIn", 2.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.5f);
    EXPECT_FALSE(hud().m_BtnZoomIn->interactable()) << "7.5 is not above the smallest size";
    hold("BtnZoomOut", 1.5f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 14.5f);
    EXPECT_FALSE(hud().m_BtnZoomOut->interactable());
    EXPECT_EQ(hud().zoomStatus(), eZoomStatus::None) << "let go";
}

TEST_F(Hud, AfterAForbiddenHitShowButtonsKeepsThemHidden) {
    PlayLevel(0);
    // Hides the buttons first, so that the next call has something to show and the flag is what
    // stops it.
    hud().ShowButtons(false);
    game().mIsNonShootingItemShooted = true;
    hud().ShowButtons(true);
    EXPECT_FALSE(hud().m_ZoomPanel->activeSelf());
    EXPECT_FALSE(hud().buttonsShown());

    // The same call works once the flag is cleared, so the flag alone kept the panel hidden.
    game().mIsNonShootingItemShooted = false;
    hud().ShowButtons(true);
    EXPECT_TRUE(hud().m_ZoomPanel->activeSelf());
}

TEST_F(Hud, BoosterButtonsShowTheStockAndLoadTheBoosterArrow) {
    struct Case {
        const char* button;
        const char* key;
        const char* arrow;
    };
    for (Case c : {Case{"BtnSplitShot", GameSettings::SplitShotCountKey, "Arrow_Split(Clone)"},
                   Case{"BtnGhostArrow", GameSettings::GhostArrowCountKey, "Arrow_Ghost(Clone)"}}) {
        SCOPED_TRACE(c.button);
        UIGamePlayButton* button = HudButton(c.button);
        ASSERT_NE(button, nullptr);
        vt::Text* label = button->GetComponentInChildren<vt::Text>();

        // The stock is written before the level is loaded, and the label and the button state are
        // then checked against it at the level's start.
        vt::Prefs::SetInt(c.key, 0);
        PlayLevel(0);
        EXPECT_EQ(label->text, "0");
        EXPECT_EQ(button->pState(), State::NON_INTERACTIVE);
        Tap(c.button);
        EXPECT_EQ(loadedArrow(), "Arrow(Clone)") << "an empty booster takes no clicks";
        EXPECT_EQ(vt::Prefs::GetInt(c.key), 0);

        vt::Prefs::SetInt(c.key, 2);
        PlayLevel(0);
        ASSERT_EQ(button->pState(), State::INTERACTIVE);
        Tap(c.button);
        EXPECT_EQ(loadedArrow(), c.arrow);
        // Paid when armed, not when shot: the stock goes from 2 to 1 while the arrow is still on
        // the bow. That is why an unused booster has to be given back later.
        EXPECT_EQ(vt::Prefs::GetInt(c.key), 1);
        EXPECT_EQ(label->text, "1");
        EXPECT_TRUE(ShownItem(std::string(c.button) + "Armed")) << "an armed booster is lit";
        Tap(c.button);
        EXPECT_EQ(vt::Prefs::GetInt(c.key), 1) << "an armed booster is not paid for twice";

        ShootOnce();
        EXPECT_FALSE(ShownItem(std::string(c.button) + "Armed"));
        // Long enough for the reload, so an ordinary arrow here means the booster ended with its
        // shot.
        engine.Advance(1.05f, kFrame);
        EXPECT_EQ(loadedArrow(), "Arrow(Clone)") << "one booster carries one shot";
        Tap(c.button);
        EXPECT_EQ(label->text, "0");
        ShootOnce();
        // Arming the last booster brings the label to 0, and once its arrow is shot the button
        // goes dead because nothing is left to arm.
        EXPECT_EQ(button->pState(), State::NON_INTERACTIVE) << "the last one used";
    }
}

// A booster armed while an earlier arrow is still flying, when that arrow wins the level, comes back.
TEST_F(Hud, ABoosterArmedWhenTheLevelIsWonByAnEarlierArrowGoesBackIntoTheStock) {
    const char* key = GameSettings::GhostArrowCountKey;
    vt::Prefs::SetInt(key, 1);
    PlayLevel(0);
    ShootOnce();
    Tap("BtnGhostArrow");
    ASSERT_EQ(vt::Prefs::GetInt(key), 0);
    // Bursts the targets directly to win the level at a known moment, after the booster is armed
    // and before its arrow can be shot.
    for (Target* t : LevelTargets()) t->BurstTarget();
    ASSERT_EQ(game()._GameState, GameState::Win);
    EXPECT_EQ(BoosterManager::pInstance->pArmedBooster(), eBooster::None);
    // The stock went from 1 to 0 when armed and must be back at 1, because the level ended before
    // the booster was used.
    EXPECT_EQ(vt::Prefs::GetInt(key), 1);
}

// A booster pressed at any moment of an attempt is shot or given back, never paid for and lost.
TEST_F(Hud, APressedBoosterStaysArmedUntilItsArrowIsShotOrTheAttemptEnds) {
    const char* key = GameSettings::SplitShotCountKey;
    vt::Prefs::SetInt(key, 3);
    auto armed = [] { return BoosterManager::pInstance->pArmedBooster(); };

    // Pressed during the reload after a shot: the next arrow is the booster's.
    PlayLevel(0);
    ShootOnce();
    // Half a second falls inside the reload. With the 0.6 seconds further down the total is 1.1
    // since the shot, by which time the next arrow is on the bow.
    engine.Advance(0.5f, kFrame);
    Tap("BtnSplitShot");
    EXPECT_EQ(vt::Prefs::GetInt(key), 2);
    engine.Advance(0.6f, kFrame);
    EXPECT_EQ(loadedArrow(), "Arrow_Split(Clone)");

    // Armed, then the level restarted: the booster goes back into the stock.
    Tap("BtnRestart");
    Tap("BtnYes");
    // Checked right after the answer, without stepping: the refund belongs to the restart itself
    // and does not wait for the rebuilt level. The stock goes from 2 back to 3.
    EXPECT_EQ(armed(), eBooster::None);
    EXPECT_EQ(vt::Prefs::GetInt(key), 3);

    // Pressed as the level starts, before its first arrow: that first arrow is the booster's.
    engine.StepFrames(3, kFrame);
    // The level's opening message may cover the HUD, so it is closed before the booster button is
    // tapped.
    DismissMessage();
    Tap("BtnSplitShot");
    engine.Advance(1.05f, kFrame);
    EXPECT_EQ(loadedArrow(), "Arrow_Split(Clone)");
    ShootOnce();
    EXPECT_EQ(armed(), eBooster::None);
    EXPECT_EQ(vt::Prefs::GetInt(key), 2);

    // After the last arrow no arrow can follow: the press is refused and nothing is taken.
    engine.Advance(1.05f, kFrame);
    // Shoots the remaining arrows until the level is lost. From then on an armed booster could not
    // be used, so the button has to refuse it instead of taking one from the stock.
    SpendArrows();
    ASSERT_EQ(game()._GameState, GameState::Loose);
    EXPECT_EQ(HudButton("BtnSplitShot")->pState(), State::NON_INTERACTIVE);
    Tap("BtnSplitShot");
    EXPECT_EQ(armed(), eBooster::None);
    EXPECT_EQ(vt::Prefs::GetInt(key), 2);
}

TEST(Boosters, AFreshInstallStartsWithThreeOfEachAndAUsedUpStockStaysEmpty) {
    test::TempPrefs prefs;
    BoosterManager::SetDefautValueOfBoosters();
    EXPECT_EQ(vt::Prefs::GetInt(GameSettings::SplitShotCountKey), 3);
    EXPECT_EQ(vt::Prefs::GetInt(GameSettings::GhostArrowCountKey), 3);
    // Empties the stock from 3 to 0 but leaves the key stored. If the second call took 0 for "not
    // set yet", it would hand out three more each time it ran.
    BoosterManager::AddSplitShotCount(-3);
    BoosterManager::SetDefautValueOfBoosters();
    EXPECT_EQ(vt::Prefs::GetInt(GameSettings::SplitShotCountKey), 0) << "the starting stock is given once";
}

TEST_F(Hud, TheGhostArrowFliesThroughAWallThatStopsANormalArrow) {
    for (bool ghost : {false, true}) {
        SCOPED_TRACE(ghost ? "ghost arrow" : "normal arrow");
        PlayLevel(0);
        const vt::Vector3 b = bow()->transform().position();
        auto* target = vt::Instantiate(*vt::TemplateLibrary::Main().Get("Target_Red"), {b.x + 8, b.y + 2, 0},
                                       vt::Quaternion::identity())
                           ->GetComponent<Target>();
        engine.Step(kFrame);
        // The pull is worked out while the way is still clear, so both arrows are aimed at the
        // target and the wall decides the difference.
        const vt::Vector3 pull = PullPointFor(target->transform().position());
        // A wall across the flight, after aiming: the curve to the target was clear.
        auto* wall = engine.scene().CreateGameObject("Wall");
        // Halfway to the target, which stands 8 units from the bow. At 12 units tall and centred
        // on the bow's height the wall reaches 6 above and 6 below it.
        wall->transform().SetPosition({b.x + 4, b.y, 0});
        wall->AddComponent<vt::BoxCollider2D>()->SetSize({0.5f, 12});
        // Arms the ghost arrow without going through the HUD button, so neither the stock nor the
        // button's state can affect the flight.
        if (ghost) BoosterManager::pInstance->SetGhostArrow();
        engine.Step(kFrame);
        Shoot(pull);
        engine.Advance(2.0f, kFrame);
        EXPECT_EQ(target->IsBursted(), ghost);
        // The test put the wall and the target into the scene itself, so it removes them to keep
        // the second pass from meeting leftovers of the first.
        vt::Destroy(wall);
        vt::Destroy(target->gameObject());
    }
}

TEST_F(Hud, SettingsAndTheSkinStorePauseTheLevelAndComingBackResumesIt) {
    PlayLevel(0);
    UIManager& ui = *UIManager::Instance;

    Tap("BtnSettings");
    ASSERT_TRUE(ui._UIOptionsV2->_Visible);
    EXPECT_TRUE(ui._UIOptionsV2->m_BackButton->activeSelf());
    EXPECT_FALSE(hud()._Visible);
    EXPECT_EQ(game()._GameState, GameState::Paused);
    Tap("BtnBack");
    EXPECT_FALSE(ui._UIOptionsV2->_Visible);
    EXPECT_TRUE(hud()._Visible);
    EXPECT_EQ(game()._GameState, GameState::Running);
    // A callback left behind would run again the next time the settings are closed, even when they
    // were opened from somewhere else.
    EXPECT_FALSE(ui._UIOptionsV2->OnBackCallback) << "the way back is used once";

    // Kept for its address only: coming back from the store replaces the bow, so the old object
    // must not be used afterwards.
    vt::GameObject* bowBefore = bow()->gameObject();
    Tap("BtnStore");
    ASSERT_TRUE(ui._UIStoreV2->_Visible);
    EXPECT_FALSE(hud()._Visible);
    EXPECT_EQ(game()._GameState, GameState::Paused);
    Tap("BtnDone");
    engine.StepFrames(3, kFrame);
    EXPECT_FALSE(ui._UIStoreV2->_Visible);
    EXPECT_TRUE(hud()._Visible);
    EXPECT_EQ(game()._GameState, GameState::Running);
    EXPECT_NE(bow()->gameObject(), bowBefore) << "the bow is rebuilt with the chosen skin";
    EXPECT_NE(bow()->loadedArrow(), nullptr) << "the new bow is loaded at once";
    EXPECT_TRUE(bow()->enabled());
}

TEST_F(Hud, ADisabledHudTakesNoTapsUntilItIsInteractiveAgain) {
    PlayLevel(0);
    // Set on the HUD as a whole, not on the button, so this shows that the state of a parent stops
    // taps on what it contains.
    hud().pState(State::DISABLED);
    Tap("BtnRestart");
    EXPECT_FALSE(dialog()->_Visible);
    EXPECT_EQ(game()._GameState, GameState::Running);
    hud().pState(State::INTERACTIVE);
    Tap("BtnRestart");
    EXPECT_TRUE(dialog()->_Visible);
}

// The question dialog forgets both answers when it hides: a later question that sets only its yes never
// runs the earlier question's no.
TEST_F(Hud, TheQuestionDialogForgetsItsAnswersWhenItHides) {
    PlayLevel(0);
    Tap("BtnRestart");
    ASSERT_TRUE(dialog()->_Visible);
    Tap("BtnNo");
    EXPECT_EQ(game()._GameState, GameState::Running);
    EXPECT_FALSE(dialog()->OnYes);
    EXPECT_FALSE(dialog()->OnNo);

    // Paused by hand, because the restart question's No would set the state back to Running. If
    // the state is still Paused at the end, the old answer did not run.
    game()._GameState = GameState::Paused;
    bool yes = false;
    dialog()->SetVisibility(true);
    dialog()->SetButtonVisibility(true, true, false);
    dialog()->OnYes = [&] { yes = true; };
    engine.Step(kFrame);
    Tap("BtnNo");
    EXPECT_FALSE(dialog()->_Visible);
    EXPECT_FALSE(yes);
    EXPECT_EQ(game()._GameState, GameState::Paused) << "the restart question's no did not run again";

    bool ok = false;
    dialog()->OnOk = [&] { ok = true; };
    // Hiding clears the yes and no answers but not this one, so it can still be called after the
    // dialog is gone.
    dialog()->SetVisibility(false);
    ASSERT_TRUE(dialog()->OnOk) << "OK is kept";
    dialog()->OnOk();
    EXPECT_TRUE(ok);
}

// Escape, the desktop's back key, goes to the topmost shown screen.
TEST_F(Hud, EscapeIsTheBackKeyOfTheTopScreen) {
    // Gives the key two frames, so that the screen it reaches has acted and the dialog or screen
    // has changed before the checks.
    auto escape = [&] {
        vt::Input::InjectBackButton();
        engine.Step(kFrame);
        engine.Step(kFrame);
    };
    UIManager& ui = *UIManager::Instance;
    PlayLevel(0);

    // In play: the home button's question, which pauses; Escape again is its No.
    escape();
    ASSERT_TRUE(dialog()->_Visible);
    EXPECT_EQ(dialog()->description(), hud().m_ExitToMenuConfirmText);
    EXPECT_EQ(game()._GameState, GameState::Paused);
    escape();
    EXPECT_FALSE(dialog()->_Visible);
    EXPECT_EQ(game()._GameState, GameState::Running);
    EXPECT_TRUE(hud()._Visible);

    // Settings: Back. The skin store: Done.
    Tap("BtnSettings");
    escape();
    EXPECT_FALSE(ui._UIOptionsV2->_Visible);
    EXPECT_TRUE(hud()._Visible);
    EXPECT_EQ(game()._GameState, GameState::Running);
    Tap("BtnStore");
    escape();
    engine.StepFrames(3, kFrame);
    EXPECT_FALSE(ui._UIStoreV2->_Visible);
    EXPECT_TRUE(hud()._Visible);
    EXPECT_EQ(game()._GameState, GameState::Running);

    // A message with only OK (a level's opening message): OK.
    bool ok = false;
    dialog()->SetVisibility(true);
    // With yes and no hidden, Escape has neither to answer, so it has to press OK and run its
    // callback.
    dialog()->SetButtonVisibility(false, false, true);
    dialog()->OnOk = [&] { ok = true; };
    escape();
    EXPECT_FALSE(dialog()->_Visible);
    EXPECT_TRUE(ok);

    // The home question answered yes leads to the level list, whose back is the main menu.
    escape();
    Tap("BtnYes");
    ASSERT_TRUE(ui._UILevelSelection->_Visible);
    escape();
    EXPECT_FALSE(ui._UILevelSelection->_Visible);
    EXPECT_TRUE(ui._UIMainMenu->_Visible);
    escape();
    EXPECT_TRUE(ui._UIMainMenu->_Visible) << "the main menu has no back";
}

// Choosing a level in the level list plays it but leaves the stored progress alone.
TEST_F(Hud, ChoosingALevelInTheListKeepsTheStoredProgress) {
    vt::Prefs::SetInt("LevelNumber", 1);
    // Level 3 has to be unlocked before the list opens, or its entry could not be chosen.
    LevelInfo::UnlockLevel(3);
    PlayLevel(1);
    Tap("BtnMenu");
    Tap("BtnYes");
    ASSERT_TRUE(UIManager::Instance->_UILevelSelection->_Visible);
    // Entries are named by index from 0, so "3" is the fourth level and the caption reads Level:4.
    // The stored number has to stay at 1, since playing a chosen level is not progress.
    Tap("3");
    engine.StepFrames(3, kFrame);
    EXPECT_EQ(hud().m_TxtLevel->text, "Level:4");
    EXPECT_EQ(vt::Prefs::GetInt("LevelNumber"), 1);
}
