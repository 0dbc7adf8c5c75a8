// The lessons as a newcomer meets them: each tutorial level played through the pointer by doing what the
// hint shows, the hints cleared when the level ends early, and finished lessons never shown again.
#include <string>

#include "bow/bow_position_updater.h"
#include "platform/prefs.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"
#include "powerups/reward_manager.h"
#include "powerups/ui_power_up.h"
#include "support/gameplay_fixture.h"
#include "tutorial/scripted/bow_reposition_tutorial_manager.h"
#include "tutorial/scripted/divert_arrow_tutorial.h"
#include "tutorial/tutorial_arrow.h"
#include "tutorial/tutorial_manager.h"
#include "ui/screens/ui_options.h"
#include "ui/screens/ui_options_v2.h"
#include "ui/ui_screen.h"

namespace test {
namespace {

using vantrel::TutorialManager;

class TutorialLevels : public GameplayFixture {
protected:
    TutorialManager& tutorials() { return *vt::FindObjectOfType<TutorialManager>(); }

    // A hint screen under the game canvas by its name.
    vantrel::UIScreen& Hint(const std::string& name) {
        vt::GameObject* o = vt::FindGameObject("GameCanvas/TutorialHints/" + name);
        EXPECT_NE(o, nullptr) << name;
        return *o->GetComponent<vantrel::UIScreen>();
    }
    bool HintShown(const std::string& name) {
        return Hint(name)._Visible && Hint(name).m_Panel->activeSelf();
    }
    // No lesson hint of any kind is up.
    void ExpectNoHint() {
        for (const char* name : {"ControlsHint", "LongTrajectoryButtonHint", "HammerButtonHint",
                                 "HammerStrikeHint", "LongTrajectoryShotHint", "UIBowRepositionTutorial"})
            EXPECT_FALSE(Hint(name)._Visible) << name;
        EXPECT_FALSE(HammerHint()->activeSelf());
    }
    vt::GameObject* HammerHint() { return tutorials().transform().Find("HammerHint")->gameObject(); }

    // The screen point at the centre of a hint's glowing ring: where its hand points.
    vt::Vector2 RingCentre(const std::string& hint) {
        vt::Transform* ring = Hint(hint).transform().Find("Content/Focus/Ring");
        if (!ring) ADD_FAILURE() << hint;
        if (!ring) return {};
        return ring->gameObject()->GetComponent<vt::RectTransform>()->screenRect().center();
    }
    vt::Vector2 Centre(const std::string& item) {
        vt::RectTransform* rect = ShownItem(item);
        EXPECT_NE(rect, nullptr) << item;
        return rect ? rect->screenRect().center() : vt::Vector2{};
    }
    // Whether the ring of this hint sits on this control.
    void ExpectRingOn(const std::string& hint, const std::string& control) {
        const vt::Vector2 d = RingCentre(hint) - Centre(control);
        EXPECT_LT(d.Magnitude(), 4.0f) << hint << " points beside " << control;
    }
    void TapAt(vt::Vector2 at) {
        vt::Input::InjectPointerMove(at);
        engine.Step(kFrame);
        vt::Input::InjectPointerDown(at);
        engine.Step(kFrame);
        vt::Input::InjectPointerUp(at);
        engine.Step(kFrame);
    }
    void WinTheRest() {
        WinByAimedShots();
        engine.Advance(1.0f, kFrame);
        EXPECT_EQ(game()._GameState, vantrel::GameState::Win) << LevelTargets().size() << " targets left";
    }
};

// Level 1: the hand drags back from the bow; doing that shoots and clears the hint for good.
TEST_F(TutorialLevels, TheControlsHintShowsTheDragFromTheBowAndGoesAtTheFirstPull) {
    PlayLevel(0);
    ASSERT_TRUE(HintShown("ControlsHint"));
    // The bright window follows the bow on the screen, and the hand in it pulls back (left and down) from
    // the bow, over and over.
    engine.Step(kFrame);
    vt::Transform& focus = *Hint("ControlsHint").transform().Find("Content/Focus");
    const vt::Vector2 bowOnScreen = Screen(bow()->transform().position());
    const vt::Vector2 window = focus.gameObject()->GetComponent<vt::RectTransform>()->screenRect().center();
    EXPECT_LT((window - bowOnScreen).Magnitude(), 60.0f) << "the window is on the bow";
    auto* glide = focus.Find("Hand")->gameObject()->GetComponent<vantrel::TutorialArrow>();
    EXPECT_LT(glide->m_Position1.x, glide->m_Position2.x) << "it pulls backwards";
    EXPECT_LT(glide->m_Position1.y, glide->m_Position2.y);
    bool pulled = false, back = false;
    for (int i = 0; i < 180; ++i) {
        engine.Step(kFrame);
        const vt::Vector2 at = glide->m_RectTransform->anchoredPosition();
        pulled |= at.x == glide->m_Position1.x && at.y == glide->m_Position1.y;
        back |= pulled && at.x == glide->m_Position2.x && at.y == glide->m_Position2.y;
    }
    EXPECT_TRUE(pulled && back) << "the hand goes to and fro";

    // The dim only shades the HUD here: the settings still open.
    Tap("BtnSettings");
    EXPECT_TRUE(vantrel::UIManager::Instance->_UIOptionsV2->_Visible);
    Tap("BtnBack");

    WinTheRest();
    EXPECT_FALSE(Hint("ControlsHint")._Visible);
    EXPECT_TRUE(TutorialManager::IsTutorialCompleted("Controls"));
    PlayLevel(0);
    EXPECT_FALSE(Hint("ControlsHint")._Visible) << "a finished lesson is not shown again";
}

// Level 20: the screen dims but for the hammer; then a pulsing ring and a hand mark the dot to smash.
TEST_F(TutorialLevels, TheHammerLessonLeadsToTheButtonThenToTheDot) {
    PlayLevelNamed("Level_20");
    ASSERT_TRUE(HintShown("HammerButtonHint"));
    ExpectRingOn("HammerButtonHint", "BtnHammer");

    // A press outside the bright control is caught by the dim: no question opens, the lesson waits.
    Tap("BtnRestart");
    EXPECT_FALSE(dialog()->_Visible);
    Tap("BtnLongTrajectoryArrow");
    EXPECT_FALSE(vt::FindObjectOfType<vantrel::RewardManager>()->mIsUsingPowerUp);
    EXPECT_TRUE(tutorials().IsPlayingTutorial(TutorialManager::kHammerButton));

    TapAt(RingCentre("HammerButtonHint"));
    EXPECT_TRUE(TutorialManager::IsTutorialCompleted("HammerButtonPress"));
    EXPECT_FALSE(Hint("HammerButtonHint")._Visible);
    EXPECT_TRUE(HintShown("HammerStrikeHint"));
    ASSERT_TRUE(HammerHint()->activeInHierarchy());
    vantrel::Target* marked = nullptr;
    for (vantrel::Target* t : LevelTargets())
        if ((t->transform().position() - HammerHint()->transform().position()).Magnitude() < 0.01f)
            marked = t;
    ASSERT_NE(marked, nullptr) << "the ring sits on a dot";
    // The ring pulses.
    const float before = HammerHint()->transform().localScale().x;
    engine.Advance(0.2f, kFrame);
    EXPECT_NE(HammerHint()->transform().localScale().x, before);

    Press(HammerHint()->transform().position());
    Release(HammerHint()->transform().position());
    engine.Advance(1.0f, kFrame);
    EXPECT_TRUE(marked->IsBursted());
    EXPECT_TRUE(TutorialManager::IsTutorialCompleted("HammerStrike"));
    ExpectNoHint();
    WinTheRest();
}

// Level 22: the long-shot button, then a shot with the whole curve shown.
TEST_F(TutorialLevels, TheLongShotLessonLeadsToTheButtonThenToAShot) {
    PlayLevelNamed("Level_22");
    ASSERT_TRUE(HintShown("LongTrajectoryButtonHint"));
    ExpectRingOn("LongTrajectoryButtonHint", "BtnLongTrajectoryArrow");
    TapAt(RingCentre("LongTrajectoryButtonHint"));
    EXPECT_TRUE(TutorialManager::IsTutorialCompleted("LongTrajectoryArrow"));
    EXPECT_TRUE(HintShown("LongTrajectoryShotHint"));
    EXPECT_TRUE(tutorials().IsPlayingTutorial(TutorialManager::kLongTrajectoryShot));
    engine.Advance(1.0f, kFrame);  // the long-shot arrow is loaded
    WinTheRest();
    EXPECT_TRUE(TutorialManager::IsTutorialCompleted("LongTrajectoryShot"));
    ExpectNoHint();
}

// Level 21: the hand points at the reposition button, which brings the spots up; the bow on a spot
// clears the lesson, and from there the dots under the roof are in reach.
TEST_F(TutorialLevels, TheBowSpotLessonMovesTheBowPastTheWall) {
    PlayLevelNamed("Level_21");
    vantrel::UIScreen& lesson = Hint("UIBowRepositionTutorial");
    ASSERT_TRUE(HintShown("UIBowRepositionTutorial"));
    EXPECT_TRUE(lesson.transform().Find("Content/PressRepositionButton")->gameObject()->activeSelf());
    EXPECT_FALSE(lesson.transform().Find("Content/PressBowArea")->gameObject()->activeSelf());
    vt::Transform* ring = lesson.transform().Find("Content/PressRepositionButton/Focus/Ring");
    const vt::Vector2 d = ring->gameObject()->GetComponent<vt::RectTransform>()->screenRect().center() -
                          Centre("BtnBowReposition");
    EXPECT_LT(d.Magnitude(), 4.0f);
    auto& pit = *LevelPart("Spot_Pit").gameObject()->GetComponent<vantrel::BowPositionUpdater>();
    EXPECT_FALSE(pit.isShown()) << "spots wait for the button";

    Tap("BtnBowReposition");
    EXPECT_FALSE(lesson.transform().Find("Content/PressRepositionButton")->gameObject()->activeSelf());
    EXPECT_TRUE(lesson.transform().Find("Content/PressBowArea")->gameObject()->activeSelf());
    EXPECT_TRUE(pit.isShown());
    engine.Step(kFrame);
    vt::Transform* pointed = lesson.transform().Find("Content/PressBowArea/Focus");
    const vt::Vector2 at = pointed->gameObject()->GetComponent<vt::RectTransform>()->screenRect().center();
    EXPECT_LT((at - Screen(pit.transform().position())).Magnitude(), 4.0f)
        << "the hand points at the useful spot";

    // A press held on the spot, as a finger does: the bow lands under it and must not take it as a pull.
    Press(pit.transform().position());
    engine.StepFrames(6, kFrame);
    Release(pit.transform().position());
    engine.StepFrames(3, kFrame);
    EXPECT_EQ(bow()->transform().position(), pit.transform().position());
    EXPECT_FALSE(lesson._Visible);
    EXPECT_EQ(game().pArrowUsed(), 0) << "no arrow shot from the spot press";
    EXPECT_NE(bow()->loadedArrow(), nullptr) << "the arrow moved with the bow";
    WinTheRest();

    PlayLevelNamed("Level_21");
    EXPECT_FALSE(Hint("UIBowRepositionTutorial")._Visible) << "seen once";
    EXPECT_FALSE(ShownItem("BtnBowReposition") == nullptr) << "the button stays for the level";
    PlayLevel(1);
    EXPECT_EQ(ShownItem("BtnBowReposition"), nullptr) << "only levels with spots have it";
}

// The lesson ends at the first spot selection, even if the button stage never came.
TEST_F(TutorialLevels, TheBowSpotLessonEndsAtAnySpotSelection) {
    PlayLevelNamed("Level_21");
    ASSERT_TRUE(Hint("UIBowRepositionTutorial")._Visible);
    auto& ledge = *LevelPart("Spot_Ledge").gameObject()->GetComponent<vantrel::BowPositionUpdater>();
    ledge.Init();  // revealed some other way than the button
    Press(ledge.transform().position());
    Release(ledge.transform().position());
    EXPECT_EQ(bow()->transform().position(), ledge.transform().position());
    EXPECT_FALSE(Hint("UIBowRepositionTutorial")._Visible);
}

// Level 9: a ghost of the arrow flies from the bow into the prism and out, once play has started.
TEST_F(TutorialLevels, TheDivertGhostFliesThePathOnceAfterTheMessage) {
    levels().m_StartLevelIndex = LevelIndexOf("Level_09");
    mainMenu().Play();
    engine.Advance(2.0f, kFrame);  // the opening message is still up
    auto* ghost = LevelPart("DivertHint").gameObject()->GetComponent<vantrel::DivertArrowTutorial>();
    ASSERT_NE(ghost, nullptr);
    EXPECT_FALSE(ghost->isMoving()) << "it waits for play to start";
    DismissMessage();
    engine.Advance(0.9f, kFrame);
    EXPECT_FALSE(ghost->isMoving());
    engine.Advance(0.2f, kFrame);
    ASSERT_TRUE(ghost->isMoving());
    EXPECT_TRUE(ghost->m_SpriteRenderer->enabled()) << "the loaded arrow is shown";
    EXPECT_EQ(ghost->m_SpriteRenderer->sprite, bow()->GetArrowSprite());
    bool passedThePrism = false;
    const vt::Vector3 prism = LevelPart("ArrowDivert_1").position();
    for (int i = 0; i < 600 && ghost->isMoving(); ++i) {
        engine.Step(kFrame);
        passedThePrism |= (ghost->transform().position() - prism).Magnitude() < 0.05f;
    }
    EXPECT_TRUE(passedThePrism);
    EXPECT_FALSE(ghost->isMoving());
    EXPECT_FALSE(ghost->m_SpriteRenderer->enabled());
    EXPECT_EQ(ghost->transform().position(), LevelPart("DivertPath/P3").position());

    // As the ghost showed: through the prism.
    vantrel::Target& near = LevelTarget("Target_Yellow_1");
    ShootAt(near.transform().position());
    WaitForBurst(near);
    engine.Advance(1.5f, kFrame);
    ShootAt(prism);
    engine.Advance(3.0f, kFrame);
    EXPECT_EQ(game()._GameState, vantrel::GameState::Win);

    PlayLevelNamed("Level_09");
    engine.Advance(2.0f, kFrame);
    EXPECT_FALSE(
        LevelPart("DivertHint").gameObject()->GetComponent<vantrel::DivertArrowTutorial>()->isMoving())
        << "seen once";
}

// Restarting, leaving or the game closing mid-lesson leaves nothing over the level, and play goes on.
TEST_F(TutorialLevels, ALessonCutShortLeavesTheGamePlayable) {
    PlayLevelNamed("Level_20");
    Tap("BtnHammer");
    ASSERT_TRUE(HammerHint()->activeSelf());
    ConfirmFromHud("BtnRestart");
    engine.StepFrames(3, kFrame);
    DismissMessage();
    engine.Advance(1.1f, kFrame);
    ExpectNoHint();
    EXPECT_FALSE(TutorialManager::IsTutorialCompleted("HammerStrike"));
    WinTheRest();

    // Leaving mid-lesson through the back key (the dim holds every other button).
    vt::Prefs::DeleteKey("HammerButtonPress");
    PlayLevelNamed("Level_20");
    ASSERT_TRUE(HintShown("HammerButtonHint"));
    vt::Input::InjectKeyDown(vt::KeyCode::Escape);
    engine.Step(kFrame);
    vt::Input::InjectKeyUp(vt::KeyCode::Escape);
    engine.Step(kFrame);
    Tap("BtnYes");
    engine.Advance(0.5f, kFrame);
    ExpectNoHint();
    EXPECT_FALSE(hud()._Visible) << "the level was left";

    // Another level played mid-lesson takes the bow-spot screen away with its level.
    PlayLevelNamed("Level_21");
    ASSERT_TRUE(Hint("UIBowRepositionTutorial")._Visible);
    PlayLevel(1);
    ExpectNoHint();

    // The game closing mid-lesson: on the next start the lesson is offered again, whole.
    PlayLevelNamed("Level_21");
    ASSERT_TRUE(Hint("UIBowRepositionTutorial")._Visible);
    prefs.Reopen();
    ASSERT_TRUE(engine.LoadSceneNow(vantrel::kGamePlayScene));
    engine.StepFrames(3, kFrame);
    ExpectNoHint();
    PlayLevelNamed("Level_21");
    EXPECT_TRUE(Hint("UIBowRepositionTutorial")._Visible);
}

// Finished lessons stay finished across a restart of the game, and the older settings dialog's tutorial
// switch (a key of its own) does not bring them back.
TEST_F(TutorialLevels, FinishedLessonsSurviveARestartAndTheOldTutorialSwitch) {
    for (const char* name : {"Controls", "HammerButtonPress", "LongTrajectoryArrow", "BowRepositionTutorial",
                             "DivertArrowTutorial"})
        vt::Prefs::SetInt(name, 1);
    auto* options = vt::FindObjectOfType<vantrel::UIOptions>(true);
    ASSERT_NE(options, nullptr);
    options->SetVisibility(true);
    engine.Step(kFrame);
    Tap("BtnTutorialOn");
    Tap("BtnYes");
    EXPECT_EQ(vt::Prefs::GetInt(vantrel::UIOptions::TUTORIAL_COMPLETE, 0), -1);

    prefs.Reopen();
    ASSERT_TRUE(engine.LoadSceneNow(vantrel::kGamePlayScene));
    engine.StepFrames(3, kFrame);
    for (const char* level : {"Level_01", "Level_20", "Level_21", "Level_22"}) {
        PlayLevelNamed(level);
        SCOPED_TRACE(level);
        ExpectNoHint();
        EXPECT_FALSE(tutorials().IsPlayingTutorial(TutorialManager::kHammerButton));
        EXPECT_FALSE(tutorials().IsPlayingTutorial(TutorialManager::kLongTrajectoryButton));
    }
    EXPECT_EQ(tutorials().StepName(TutorialManager::kControls), "Controls");
}

}  // namespace
}  // namespace test
