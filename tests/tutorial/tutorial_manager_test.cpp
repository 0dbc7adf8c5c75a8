// The tutorial step engine in the real gameplay scene: steps switch objects, components and UI elements
// when they start, complete and stop, and completion is stored by name.
#include "tutorial/tutorial_manager.h"

#include "platform/prefs.h"
#include "platform/scene.h"
#include "powerups/ui_power_up.h"
#include "support/gameplay_fixture.h"
#include "ui/ui_button.h"

namespace test {
namespace {

using vantrel::State;
using vantrel::TutorialManager;
using vantrel::TutorialStep;

// A component the steps switch off and on.
class Probe : public vt::Behaviour<Probe> {};

class Tutorials : public GameplayFixture {
protected:
    TutorialManager& tutorials() { return *vt::FindObjectOfType<TutorialManager>(); }
    vantrel::UIPowerUp& panel() { return *vt::FindObjectOfType<vantrel::UIPowerUp>(true); }

    // Two steps of a test of its own: a hint object and a component of it, and the hammer button.
    struct Rig {
        vt::GameObject* hint;
        vt::GameObject* done;
        vt::Component* script;
    };
    Rig UseTwoSteps() {
        Rig rig{};
        rig.hint = vt::Scene::Active()->CreateGameObject("Hint");
        rig.hint->SetActive(false);
        rig.done = vt::Scene::Active()->CreateGameObject("Done");
        rig.done->SetActive(false);
        rig.script = rig.done->AddComponent<Probe>();
        TutorialStep a;
        a._TutorialName = "StepA";
        a._OnStartActivate = {rig.hint};
        a._OnStartDisableScripts = {rig.script};
        a._OnStartUIConfig = {{"NoSuchElement", State::INTERACTIVE, true},
                              {"GameCanvas/PowerUpPanel", State::INTERACTIVE, true},
                              {"GameCanvas/PowerUpPanel/Content/BtnHammer", State::INTERACTIVE, true}};
        a._OnCompleteActivate = {rig.done};
        a._OnCompleteEnableScript = {rig.script};
        a._OnCompleteDeActivate = {rig.hint};
        a._OnCompleteUIConfig = {{"GameCanvas/PowerUpPanel/Content/BtnHammer", State::DISABLED, true}};
        TutorialStep b;
        b._TutorialName = "StepB";
        tutorials().m_TutorialSteps = {a, b};
        return rig;
    }
};

TEST_F(Tutorials, AStepSwitchesItsSceneAtStartAndCompletionAndIsStoredByName) {
    Rig rig = UseTwoSteps();
    panel().SetVisibility(false);
    tutorials().StartTutorial(0);
    EXPECT_TRUE(tutorials().IsPlayingTutorial(0));
    EXPECT_TRUE(rig.hint->activeSelf());
    EXPECT_FALSE(rig.script->enabled());
    EXPECT_TRUE(panel()._Visible) << "the entry after a missing element still applies";
    EXPECT_EQ(panel().m_BtnHammer->pState(), State::INTERACTIVE);
    EXPECT_FALSE(TutorialManager::IsTutorialCompleted("StepA"));

    tutorials().CompleteTutorial(0);
    EXPECT_FALSE(tutorials().IsPlayingTutorial(0));
    EXPECT_FALSE(rig.hint->activeSelf());
    EXPECT_TRUE(rig.done->activeSelf());
    EXPECT_TRUE(rig.script->enabled());
    EXPECT_EQ(panel().m_BtnHammer->pState(), State::DISABLED);
    EXPECT_EQ(vt::Prefs::GetInt("StepA", -1), 1);
}

TEST_F(Tutorials, StoppingWindsTheStepBackWithoutCompletingIt) {
    Rig rig = UseTwoSteps();
    tutorials().StartTutorial(0);
    tutorials().StopTutorial();
    EXPECT_FALSE(rig.hint->activeSelf());
    EXPECT_TRUE(rig.done->activeSelf());
    EXPECT_FALSE(rig.script->enabled()) << "a stopped step enables nothing";
    EXPECT_FALSE(TutorialManager::IsTutorialCompleted("StepA"));
    EXPECT_TRUE(tutorials().IsPlayingTutorial(0)) << "it can still be completed later";

    // Starting another step stops this one the same way.
    rig.done->SetActive(false);
    tutorials().StartTutorial(1);
    EXPECT_TRUE(rig.done->activeSelf());
    EXPECT_FALSE(TutorialManager::IsTutorialCompleted("StepA"));
    EXPECT_TRUE(tutorials().IsPlayingTutorial(1));
    EXPECT_FALSE(tutorials().IsPlayingTutorial(0));
}

TEST_F(Tutorials, ANeverStartedStepCompletesAndAnyStoredValueButMinusOneCounts) {
    Rig rig = UseTwoSteps();
    tutorials().CompleteTutorial(0);
    EXPECT_TRUE(rig.done->activeSelf());
    EXPECT_TRUE(TutorialManager::IsTutorialCompleted("StepA"));
    struct Case {
        int stored;
        bool completed;
    };
    for (Case c : {Case{0, true}, Case{7, true}, Case{-1, false}}) {
        vt::Prefs::SetInt("StepB", c.stored);
        EXPECT_EQ(TutorialManager::IsTutorialCompleted("StepB"), c.completed) << c.stored;
    }
    // Indices outside the list play nothing and store nothing.
    tutorials().StartTutorial(5);
    EXPECT_FALSE(tutorials().IsPlayingTutorial(5));
    tutorials().CompleteTutorial(-1);
}

// Objects and components a step names may be gone by the time it plays (a level object destroyed with
// its level): they are passed over, the rest of the step applies, and completing twice is harmless.
TEST_F(Tutorials, AStepWithItsObjectsGoneStillPlaysAndCompletingTwiceIsHarmless) {
    Rig rig = UseTwoSteps();
    vt::GameObject* gone = vt::Scene::Active()->CreateGameObject("Gone");
    vt::Component* goneScript = gone->AddComponent<Probe>();
    TutorialStep& a = tutorials().m_TutorialSteps[0];
    a._OnStartActivate.insert(a._OnStartActivate.begin(), gone);
    a._OnStartDisableScripts.insert(a._OnStartDisableScripts.begin(), goneScript);
    a._OnCompleteDeActivate.insert(a._OnCompleteDeActivate.begin(), gone);
    vt::Destroy(gone);
    engine.Step(kFrame);
    tutorials().StartTutorial(0);
    EXPECT_TRUE(rig.hint->activeSelf());
    EXPECT_FALSE(rig.script->enabled());
    tutorials().CompleteTutorial(0);
    EXPECT_FALSE(rig.hint->activeSelf());
    EXPECT_TRUE(rig.script->enabled());

    // Again: the same changes, still stored once, still nothing playing.
    rig.done->SetActive(false);
    tutorials().CompleteTutorial(0);
    EXPECT_TRUE(rig.done->activeSelf());
    EXPECT_EQ(vt::Prefs::GetInt("StepA", -1), 1);
    EXPECT_FALSE(tutorials().IsPlayingTutorial(0));
}

// The first press on the bow in the first level completes the controls; the power-up panel shows from the
// next level on, and stays after the game restarts.
TEST_F(Tutorials, TheFirstPressOnTheBowUnlocksThePowerUpPanel) {
    PlayLevel(0);
    EXPECT_FALSE(panel()._Visible);
    EXPECT_TRUE(tutorials().IsPlayingTutorial(TutorialManager::kControls));
    const vt::Vector3 b = bow()->transform().position();
    Press(b);
    Release(b);
    EXPECT_EQ(vt::Prefs::GetInt("Controls", -1), 1);
    PlayLevel(1);
    EXPECT_TRUE(panel()._Visible);
    EXPECT_FALSE(tutorials().IsPlayingTutorial(TutorialManager::kControls)) << "done: not shown again";
    ASSERT_TRUE(engine.LoadSceneNow(vantrel::kGamePlayScene));
    engine.StepFrames(3, kFrame);
    PlayLevel(0);
    EXPECT_TRUE(panel()._Visible);
    EXPECT_FALSE(tutorials().IsPlayingTutorial(TutorialManager::kControls));
}

}  // namespace
}  // namespace test
