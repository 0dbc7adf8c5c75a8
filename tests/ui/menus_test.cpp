// The start of the game and the screens outside play: the policy gate, the main menu with no level behind
// it, its sound switch, settings, store, exit question and forced-update popup, and the small dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/level_manager.h"
#include "items/ui_store_v2.h"
#include "level_objects/target.h"
#include "platform/audio/audio_listener.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/render/background_renderer.h"
#include "platform/render/sprites.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "powerups/ui_power_up.h"
#include "start_scene.h"
#include "support/gameplay_fixture.h"
#include "ui/screens/ui_game_start.h"
#include "ui/screens/ui_loading.h"
#include "ui/screens/ui_options.h"
#include "ui/screens/ui_options_v2.h"
#include "ui/screens/ui_policy.h"
#include "ui/screens/ui_social_share_db.h"
#include "ui/ui_toggle_button.h"

using namespace vantrel;

namespace {

// Records each URL the game asks to open for as long as it lives. The opener installed with the
// application holds this object's address, so a recorder must stay where it was built: a copy
// would not receive the URLs, and the destructor of either one would remove the opener.
struct UrlRecorder {
    std::vector<std::string> opened;
    UrlRecorder() {
        vt::Application::SetUrlOpener([this](const std::string& u) { opened.push_back(u); });
    }
    // Takes the opener out again, since it would otherwise outlive the recorder and write into a
    // dead vector on the next URL.
    ~UrlRecorder() { vt::Application::SetUrlOpener(nullptr); }
};

// The game as main() starts it with no flags: the first scene is the policy gate.
class StartUp : public test::GameplayFixture {
protected:
    // Prepares modules, content and scenes but loads no scene, so a test can set its stored values
    // before it calls Launch. The scenes have to be registered before LoadFirstScene is asked for
    // one.
    void SetUp() override {
        AddGameModules(engine, false);
        std::string error;
        ASSERT_TRUE(LoadGameContent(std::string(VANTREL_SOURCE_DIR) + "/content", error)) << error;
        RegisterScenes();
    }
    // The quit request is kept by the application rather than by the fixture, so a test that quits
    // would leave it raised for the next one.
    void TearDown() override { vt::Application::ClearQuitRequest(); }

    // Loads the first scene with default options and gives it two frames. A failed assertion in
    // here ends only this helper, not the test that called it.
    void Launch() {
        CommandLine cl;
        ASSERT_TRUE(LoadFirstScene(engine, cl));
        engine.StepFrames(2, kFrame);
    }
    bool Shown(const char* name) { return ShownItem(name) != nullptr; }
};

// Follows a first start from the gate to the menu, then a second start on the same stored values,
// where the accepted policy lets the gate be skipped.
TEST_F(StartUp, ThePolicyIsAskedOnceAndAcceptingOpensTheMainMenuWithNoLevelBehindIt) {
    Launch();
    EXPECT_EQ(vt::SceneManager::ActiveSceneName(), kStartScene);
    EXPECT_TRUE(Shown("PolicyPopup"));
    EXPECT_FALSE(Shown("Loading"));
    engine.StepFrames(30, kFrame);
    EXPECT_EQ(vt::SceneManager::ActiveSceneName(), kStartScene) << "the gate waits for an answer";

    UrlRecorder urls;
    Tap("BtnPolicy");
    // Fatal on purpose: the next check reads the first element, which would be out of range if
    // nothing had been opened.
    ASSERT_EQ(urls.opened.size(), 1u);
    // A search that may match only at position 0 is a prefix test, so the check holds for any
    // address with this scheme.
    EXPECT_EQ(urls.opened[0].rfind("https://", 0), 0u);

    Tap("BtnAccept");
    // The answer is already stored when the tap returns, before the scene changes. A player who
    // leaves during loading is therefore not asked again.
    EXPECT_EQ(vt::Prefs::GetInt(UIPolicy::POLICY_POPUP_SHOWN), 1);
    // The change of scene takes some frames. The scene name is checked first, and fatally, because
    // the screens looked up below belong to the gameplay scene.
    engine.StepFrames(4, kFrame);
    ASSERT_EQ(vt::SceneManager::ActiveSceneName(), kGamePlayScene);
    engine.StepFrames(3, kFrame);
    EXPECT_TRUE(mainMenu()._Visible);
    // No level, no targets, no bow and no running state: the gameplay scene is loaded, but play
    // begins only when the menu asks for it.
    EXPECT_EQ(game()._GameState, GameState::None);
    EXPECT_EQ(levels().levelObject(), nullptr);
    EXPECT_TRUE(vt::FindObjectsOfType<Target>().empty());
    EXPECT_EQ(bow(), nullptr);
    EXPECT_FALSE(hud()._Visible);
    EXPECT_FALSE(vt::FindObjectOfType<UIPowerUp>(true)->_Visible);

    // The next start goes straight to loading: the spinner is shown for a frame while the gameplay
    // scene is asked for.
    prefs.Reopen();
    // Loaded directly and stepped one frame at a time, because Launch steps two frames and would
    // already be past the one in which the spinner is seen.
    ASSERT_TRUE(LoadFirstScene(engine, CommandLine{}));
    engine.Step(kFrame);
    EXPECT_EQ(vt::SceneManager::ActiveSceneName(), kStartScene);
    EXPECT_FALSE(Shown("PolicyPopup"));
    EXPECT_TRUE(Shown("Loading"));
    engine.Step(kFrame);
    EXPECT_EQ(vt::SceneManager::ActiveSceneName(), kGamePlayScene);
}

// Declining raises the quit request and stays in the first scene.
TEST_F(StartUp, DecliningThePolicyQuitsAndStoresNothing) {
    Launch();
    Tap("BtnDecline");
    EXPECT_TRUE(vt::Application::quitRequested());
    // Checks for the key rather than its value, since a stored 0 would also count as an answer
    // written down.
    EXPECT_FALSE(vt::Prefs::HasKey(UIPolicy::POLICY_POPUP_SHOWN));
    EXPECT_EQ(vt::SceneManager::ActiveSceneName(), kStartScene);
}

// Needs neither the game's modules nor its content: one object with the spinner on it and a child
// to turn, in an engine of its own.
TEST(LoadingSpinner, TurnsAThousandDegreesASecondClockwise) {
    vt::Engine engine;
    auto* root = engine.scene().CreateGameObject("Loading");
    vt::GameObject* circle = root->CreateChild("LoadingCircle");
    root->AddComponent<UILoading>()->loadingCircle = circle;
    // A first frame before the measurement, so that what is compared is the turn of exactly one
    // later step of known length.
    engine.Step(0.01f);
    const vt::Quaternion before = circle->transform().localRotation();
    engine.Step(0.02f);
    // A thousand degrees a second for 0.02 seconds is 20 degrees, negative about z for clockwise.
    // Turns about z show only in the z and w parts of the quaternion, so these two are compared.
    const vt::Quaternion expected = before * vt::Quaternion::Euler({0, 0, -20.0f});
    const vt::Quaternion now = circle->transform().localRotation();
    EXPECT_NEAR(now.z, expected.z, 1e-4f);
    EXPECT_NEAR(now.w, expected.w, 1e-4f);
}

// The gameplay scene as the gate hands over to it.
class MainMenu : public test::GameplayFixture {
protected:
    void SetUp() override { OpenGame(); }
    void TearDown() override { vt::Application::ClearQuitRequest(); }
    // This and the store accessor follow the manager's references without a check, so they can be
    // used only once OpenGame has built the scene.
    UIOptionsV2& settings() { return *UIManager::Instance->_UIOptionsV2; }
    UIStoreV2& store() { return *UIManager::Instance->_UIStoreV2; }
};

// Play reads the stored number when it is tapped, so writing it after the scene has opened is
// early enough. With 2 stored, level 2 is built and 2 is still stored afterwards.
TEST_F(MainMenu, PlayStartsTheStoredLevelAndLeavesTheProgressAlone) {
    vt::Prefs::SetInt(LevelManager::LEVEL_NUMBER, 2);
    // One renderer serves both menu and level. The reference is kept through the whole test, and
    // only the texture on its material is expected to change.
    vt::BackgroundRenderer& sky = *mainMenu().m_BgRenderer;
    EXPECT_EQ(sky.material().texture, vt::Sprites::Get("MenuSky")->texture) << "the menu's backdrop";
    Tap("BtnPlay");
    engine.StepFrames(3, kFrame);
    EXPECT_FALSE(mainMenu()._Visible);
    EXPECT_EQ(levels().pCurrentLevel(), 2);
    EXPECT_EQ(game()._GameState, GameState::Running);
    EXPECT_TRUE(hud()._Visible);
    EXPECT_NE(bow(), nullptr);
    EXPECT_EQ(sky.material().texture, levels().pLevelData()._BackgroundMaterial->texture);
    EXPECT_EQ(vt::Prefs::GetInt(LevelManager::LEVEL_NUMBER), 2);

    // Back on the menu from the level, the HUD goes with the level.
    game().GoToMainMenu();
    engine.Step(kFrame);
    EXPECT_TRUE(mainMenu()._Visible);
    EXPECT_FALSE(hud()._Visible);
    EXPECT_EQ(sky.material().texture, vt::Sprites::Get("MenuSky")->texture);
}

// Goes through the question twice, first answered No and then Yes, so that the second round also
// proves the first one left the menu usable.
TEST_F(MainMenu, ExitAsksFirstAndNoLeavesEverythingAsItWas) {
    Tap("BtnExit");
    ASSERT_TRUE(dialog()->_Visible);
    EXPECT_EQ(dialog()->description(), "ARE YOU SURE YOU WANT TO QUIT?");
    // The dialog is used with different sets of buttons. A question must offer both answers and no
    // plain OK, which would leave it unclear what was chosen.
    EXPECT_TRUE(ShownItem("BtnYes") && ShownItem("BtnNo"));
    EXPECT_FALSE(ShownItem("BtnOk"));
    EXPECT_TRUE(mainMenu()._Visible) << "the menu stays behind the question";

    Tap("BtnNo");
    EXPECT_FALSE(dialog()->_Visible);
    EXPECT_FALSE(dialog()->OnYes) << "the quit is forgotten";
    EXPECT_FALSE(vt::Application::quitRequested());
    EXPECT_TRUE(mainMenu()._Visible);
    EXPECT_EQ(levels().levelObject(), nullptr);
    EXPECT_EQ(game()._GameState, GameState::None);
    // The menu still answers.
    Tap("BtnExit");
    // The No above cleared the stored action, so this Yes can quit only if the second tap on exit
    // has set it again.
    Tap("BtnYes");
    EXPECT_TRUE(vt::Application::quitRequested());
}

// The switch knows two states while the stored volume is a range. Anything below full volume
// counts as off: a stored 0.6 gives volume 0 and the off picture.
TEST_F(MainMenu, TheSoundSwitchIsOnOnlyAtFullVolumeAndStoresItsChoice) {
    const vt::SpritePtr on = mainMenu().m_SoundOnSprite, off = mainMenu().m_SoundOffSprite;
    // If both pictures were the same, the comparisons below would pass whatever state the switch
    // showed.
    ASSERT_NE(on, off);
    EXPECT_FLOAT_EQ(vt::AudioListener::volume(), 1.0f) << "no choice stored: on";
    EXPECT_EQ(mainMenu().m_Sound->sprite, on);

    vt::Prefs::SetFloat("GameSound", 0.6f);  // turned down on the settings' slider
    // The menu is already visible; showing it again makes it read the stored volume again and
    // apply it.
    mainMenu().SetVisibility(true);
    EXPECT_FLOAT_EQ(vt::AudioListener::volume(), 0.0f);
    EXPECT_EQ(mainMenu().m_Sound->sprite, off);

    // From off the switch goes to full volume, not back to the stored 0.6, and the next tap stores
    // 0. The value from the slider is lost.
    Tap("BtnSound");
    EXPECT_FLOAT_EQ(vt::Prefs::GetFloat("GameSound"), 1.0f);
    EXPECT_FLOAT_EQ(vt::AudioListener::volume(), 1.0f);
    EXPECT_EQ(mainMenu().m_Sound->sprite, on);
    Tap("BtnSound");
    EXPECT_FLOAT_EQ(vt::Prefs::GetFloat("GameSound"), 0.0f);
    EXPECT_FLOAT_EQ(vt::AudioListener::volume(), 0.0f);
    EXPECT_EQ(mainMenu().m_Sound->sprite, off);
    EXPECT_TRUE(mainMenu()._Visible);
    // The listener's volume is shared by the whole process, so it is put back for the tests that
    // follow.
    vt::AudioListener::SetVolume(1.0f);
}

// From the menu the settings offer home and not back, because there is no level to return to.
TEST_F(MainMenu, SettingsAndTheSkinStoreOpenInItsPlaceAndComeBackToIt) {
    Tap("BtnSettings");
    EXPECT_TRUE(settings()._Visible);
    EXPECT_FALSE(mainMenu()._Visible);
    EXPECT_TRUE(ShownItem("BtnHome"));
    EXPECT_FALSE(ShownItem("BtnBack"));
    Tap("BtnHome");
    EXPECT_FALSE(settings()._Visible);
    EXPECT_TRUE(mainMenu()._Visible);

    Tap("BtnStore");
    EXPECT_TRUE(store()._Visible);
    EXPECT_FALSE(mainMenu()._Visible);
    // Called directly in place of choosing a skin. The menu's return hangs on this completion, not
    // on the store being hidden.
    store().OnSkinSelectionComplete();
    EXPECT_FALSE(store()._Visible);
    EXPECT_TRUE(mainMenu()._Visible);
    // The return is for one visit: the store opened by someone else does not bring the menu back.
    mainMenu().SetVisibility(false);
    // The menu was hidden just before, since it was visible from the first return and the last
    // check could not tell whether it had been brought back.
    store().SetVisibility(true);
    store().OnSkinSelectionComplete();
    EXPECT_FALSE(mainMenu()._Visible);
    EXPECT_EQ(levels().levelObject(), nullptr);
}

// Each display replaces the OK action instead of adding to it, so one tap runs one action however
// often the popup was asked for.
TEST_F(MainMenu, TheForcedUpdatePopupRunsOnlyTheLatestOkAction) {
    EXPECT_FALSE(ShownItem("ForceUpdatePopup"));
    int first = 0, second = 0;
    mainMenu().DisplayForceUpdatePopup([&] { ++first; });
    mainMenu().DisplayForceUpdatePopup([&] { ++second; });
    engine.Step(kFrame);
    ASSERT_TRUE(ShownItem("ForceUpdatePopup"));
    Tap("BtnForceUpdateOk");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // An empty action replaces the previous one as well: the second counter stays at 1, where a
    // leftover action would make it 2.
    mainMenu().DisplayForceUpdatePopup(nullptr);
    Tap("BtnForceUpdateOk");  // no action: nothing happens
    EXPECT_EQ(second, 1);
    mainMenu().HideForceUpdate();
    EXPECT_FALSE(ShownItem("ForceUpdatePopup"));
}

// Each choice is a pair of toggles, of which one is on. The screen is opened twice, closed first
// with No and then with Yes, to separate what is applied at once from what waits for the save.
TEST_F(MainMenu, TheOlderSettingsShowTheStoredChoicesAndSaveOnlyOnYes) {
    auto& options = *vt::FindObjectOfType<UIOptions>(true);
    // Written before the screen is shown, because showing it is what reads them. As on the menu's
    // switch, a volume of 0.6 is shown as sound off.
    vt::Prefs::SetFloat("GameSound", 0.6f);
    vt::Prefs::SetInt("ShowTrajectory", 0);
    const auto on = [](const vt::Ref<UIToggleButton>& t) { return t->GetComponent<vt::Toggle>()->isOn(); };
    mainMenu().SetVisibility(false);
    options.SetVisibility(true);
    engine.Step(kFrame);
    EXPECT_FALSE(on(options.mBtnSoundOn));
    EXPECT_TRUE(on(options.mBtnSoundOff));
    EXPECT_FALSE(on(options.mBtnTrajectoryOn));
    EXPECT_TRUE(on(options.mBtnTrajectoryOff));
    EXPECT_TRUE(on(options.mBtnTutorialOn)) << "no tutorial choice stored: on";
    EXPECT_FALSE(on(options.mBtnTutorialOff));

    // The sound is heard at once; the rest waits for the save.
    Tap("BtnSoundOn");
    // Turning one toggle of the pair on must turn its partner off, or the screen would show both
    // answers.
    EXPECT_TRUE(on(options.mBtnSoundOn));
    EXPECT_FALSE(on(options.mBtnSoundOff));
    EXPECT_FLOAT_EQ(vt::AudioListener::volume(), 1.0f);
    Tap("BtnTrajectoryOn");
    Tap("BtnTutorialOff");
    // The toggle has been tapped but the store still holds 0; only Yes writes it.
    EXPECT_EQ(vt::Prefs::GetInt("ShowTrajectory"), 0);
    Tap("BtnNo");
    EXPECT_FALSE(options._Visible);
    EXPECT_EQ(vt::Prefs::GetInt("ShowTrajectory"), 0) << "cancelled: nothing saved";

    options.SetVisibility(true);
    engine.Step(kFrame);
    Tap("BtnTrajectoryOn");
    Tap("BtnTutorialOff");
    Tap("BtnSoundOff");
    EXPECT_FLOAT_EQ(vt::AudioListener::volume(), 0.0f);
    Tap("BtnYes");
    EXPECT_FALSE(options._Visible);
    // The default is the opposite of the expected value, so a key that was never written reads as
    // 1 and is caught. The tutorial check below uses -1 for the same reason.
    EXPECT_FLOAT_EQ(vt::Prefs::GetFloat("GameSound", 1.0f), 0.0f);
    EXPECT_EQ(vt::Prefs::GetInt("ShowTrajectory"), 1);
    // Tutorial off is stored as 0, which differs from no stored value: that was shown as on when
    // the screen first opened.
    EXPECT_EQ(vt::Prefs::GetInt("TutorialComplete", -1), 0);
    vt::AudioListener::SetVolume(1.0f);
}

TEST_F(MainMenu, TapToStartAnnouncesItselfAndSharingOpensTheSharePageOnTheDesktopOnly) {
    mainMenu().SetVisibility(false);
    auto& start = *vt::FindObjectOfType<UIGameStart>(true);
    int started = 0;
    // The listener counts into a local variable, so the screen must not announce a start after
    // this test has ended.
    start.OnGameStart.Add([&] { ++started; });
    start.SetVisibility(true);
    engine.Step(kFrame);
    Tap("BtnTapToStart");
    EXPECT_EQ(started, 1);
    start.SetVisibility(false);

    UrlRecorder urls;
    auto& share = *vt::FindObjectOfType<UISocialShareDb>(true);
    EXPECT_FALSE(ShownItem("BtnFbShare")) << "built hidden";
    share.SetVisibility(true);
    engine.Step(kFrame);
    Tap("BtnFbShare");
    ASSERT_EQ(urls.opened.size(), 1u);
    EXPECT_EQ(urls.opened[0], share.m_ShareURL);
    // On Android the same tap must not open the page, so the count stays at the one from the
    // desktop. The platform is set for the whole application and is put back right after the tap,
    // or later tests would run as Android.
    vt::Application::SetPlatform(vt::RuntimePlatform::Android);
    Tap("BtnFbShare");
    vt::Application::SetPlatform(vt::RuntimePlatform::Desktop);
    EXPECT_EQ(urls.opened.size(), 1u);
}

}  // namespace
