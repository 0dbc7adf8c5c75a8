// The settings screen in the real gameplay scene: the volume sliders show what is stored and save what
// the player chooses, and the back, home and skins buttons lead where they should.
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "audio/sound_manager.h"
#include "bow/bow_manager.h"
#include "items/ui_store_v2.h"
#include "platform/audio/audio_source.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "support/gameplay_fixture.h"
#include "ui/screens/ui_game_play.h"
#include "ui/screens/ui_main_menu.h"
#include "ui/screens/ui_options_v2.h"
#include "ui/ui_button.h"
#include "ui/ui_manager.h"

using namespace vantrel;

namespace {

// Fixture for the settings screen. Its Tap and mainMenu hide the inherited ones: here a tap finds
// only buttons of the settings screen, and the menu comes as a pointer that can be null.
class Settings : public test::GameplayFixture {
protected:
    UIOptionsV2& settings() { return *UIManager::Instance->_UIOptionsV2; }
    // Finds the audio source that plays this type, so a test can check what is heard and not only
    // the number the manager keeps. It returns a reference and so has no null to give; an unknown
    // type throws, which ends the test as a failure.
    vt::AudioSource& source(SoundType type) {
        for (const auto& info : SoundManager::mInstance->m_SoundTypeInfo)
            if (info._SoundType == type) return *info._AudioSource;
        throw std::logic_error("no source");
    }

    // The message has to go first: it lies over the screen and would take the taps meant for the
    // buttons below it.
    void Open() {
        DismissMessage();
        settings().SetVisibility(true);
        engine.Step(kFrame);  // the shown buttons take their first frame
    }
    // Finds the first button of this name under the settings, hidden ones included, so it also
    // works while the screen is closed. Whether the button can be pressed is for the caller to
    // check.
    UIButton* Button(const std::string& name) {
        for (UIButton* b : settings().GetComponentsInChildren<UIButton>(true))
            if (b->gameObject()->name == name) return b;
        return nullptr;
    }
    // A tap on the named button through the pointer.
    void Tap(const std::string& name) {
        UIButton* b = Button(name);
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->gameObject()->activeInHierarchy()) << name << " is not shown";
        TapOn(*b->GetComponent<vt::RectTransform>());
    }
    // The screen point at fraction t along a slider's travel.
    static vt::Vector2 Along(vt::Slider& slider, float t) {
        // The track is the rectangle of the handle's parent. With its left edge at 100 and a width
        // of 200, t = 0.25 gives x = 150. Values of t above 1 are not cut off and lie past the
        // right end, which the drag test uses.
        vt::Rect track =
            slider.handleRect->gameObject()->parentObject()->GetComponent<vt::RectTransform>()->screenRect();
        return {track.x + track.width * t, track.center().y};
    }

    UIMainMenu* mainMenu() { return UIManager::Instance->_UIMainMenu.get(); }
    // Takes the main menu out of the scene's reach.
    void RemoveMainMenu() {
        // Both references are cleared, the screen's own and the manager's, while the menu object
        // stays in the scene. This has to happen before the settings are opened, because opening
        // decides whether home is offered.
        settings().m_UIMainMenu = nullptr;
        UIManager::Instance->_UIMainMenu = nullptr;
    }
};

}  // namespace

TEST_F(Settings, TheSceneHoldsTheScreenHiddenAndTheHudOpensIt) {
    // Fatal, because the accessor used in every check below follows this reference.
    ASSERT_TRUE(UIManager::Instance->_UIOptionsV2);
    EXPECT_FALSE(settings()._Visible);
    EXPECT_FALSE(settings().m_Panel->activeSelf());
    EXPECT_EQ(UIManager::Instance->_UIGamePlay->m_UIOptions.get(), &settings());
    // The buttons are found although the panel is inactive. The two checks after this compare
    // addresses, so the fields must point at these very objects.
    for (const char* name : {"BtnBack", "BtnHome", "BtnStore"}) EXPECT_NE(Button(name), nullptr) << name;
    EXPECT_EQ(settings().m_BackButton.get(), Button("BtnBack")->gameObject());
    EXPECT_EQ(settings().m_HomeButton.get(), Button("BtnHome")->gameObject());
    EXPECT_EQ(settings().m_LevelManager.get(), &levels());
}

// Opening copies the stored values to the sliders and the fields, and must not set off the
// sliders' own apply-and-save. Each case therefore looks at three places: the screen, what plays,
// and the store.
TEST_F(Settings, OpeningShowsTheStoredVolumesWithoutSavingOrApplyingThem) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // With nothing stored the sliders show 1 for effects and 0.5 for music. Values outside 0 to 1
    // go to the nearer end, so 1.7 shows as 1 and -2 as 0. NaN has no nearer end and gives the
    // same defaults as an empty store.
    const struct {
        const char* what;
        bool stored;
        float sound, music;            // stored
        float shownSound, shownMusic;  // on the sliders and in the fields
    } cases[] = {
        {"fresh install", false, 0, 0, 1.0f, 0.5f},
        {"stored", true, 0.3f, 0.2f, 0.3f, 0.2f},
        {"out of range", true, 1.7f, -2.0f, 1.0f, 0.0f},
        {"not a number", true, nan, nan, 1.0f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from an empty store, so the keys found afterwards are its own.
        vt::Prefs::DeleteAll();
        if (c.stored) {
            vt::Prefs::SetFloat("GameSound", c.sound);
            vt::Prefs::SetFloat("GameMusic", c.music);
        }
        // What plays now differs from the store: opening must leave it alone.
        SoundManager::SetSfxVolume(0.8f, false);
        // The false keeps these calls from writing to the store; otherwise the fresh-install case
        // would find keys that opening the screen did not write. 0.8 and 0.7 appear in none of the
        // cases, so an applied volume would show.
        SoundManager::SetMusicVolume(0.7f, false);

        Open();
        EXPECT_FLOAT_EQ(settings().m_SfxSlider->value(), c.shownSound);
        EXPECT_FLOAT_EQ(settings().m_MusicSlider->value(), c.shownMusic);
        EXPECT_FLOAT_EQ(settings().m_SfxVolume, c.shownSound);
        EXPECT_FLOAT_EQ(settings().m_MusicVolume, c.shownMusic);

        EXPECT_FLOAT_EQ(SoundManager::pSfxVolume(), 0.8f);
        EXPECT_FLOAT_EQ(source(SoundType::OneShotSFX).volume(), 0.8f);
        EXPECT_FLOAT_EQ(source(SoundType::Music).volume(), 0.7f);
        EXPECT_EQ(vt::Prefs::HasKey("GameSound"), c.stored);
        EXPECT_EQ(vt::Prefs::HasKey("GameMusic"), c.stored);
        // NaN is unequal even to itself, so comparing it would fail although it was left alone.
        // For the out-of-range case this proves that the stored 1.7 stays 1.7 and is not replaced
        // by the 1 on the slider.
        if (c.stored && !std::isnan(c.sound)) {
            EXPECT_FLOAT_EQ(vt::Prefs::GetFloat("GameSound"), c.sound);
            EXPECT_FLOAT_EQ(vt::Prefs::GetFloat("GameMusic"), c.music);
        }
        // Closed again, so that the next case is a new showing which reads the store again.
        settings().SetVisibility(false);
    }
}

TEST_F(Settings, MovingASliderAppliesAndStoresTheVolume) {
    Open();
    vt::Slider& sfx = *settings().m_SfxSlider;
    // Press a quarter along the effects track, then drag to its end and past it.
    vt::Input::InjectPointerDown(Along(sfx, 0.25f));
    engine.Step(kFrame);
    // Compared with a tolerance, because the value has gone through a screen position and back.
    // The press alone already moves the slider, without a drag.
    EXPECT_NEAR(sfx.value(), 0.25f, 1e-4f);
    EXPECT_NEAR(SoundManager::pSfxVolume(), 0.25f, 1e-4f);
    EXPECT_NEAR(source(SoundType::OneShotSFX).volume(), 0.25f, 1e-4f);
    EXPECT_NEAR(vt::Prefs::GetFloat("GameSound"), 0.25f, 1e-4f);
    EXPECT_NEAR(settings().m_SfxVolume, 0.25f, 1e-4f);
    vt::Input::InjectPointerMove(Along(sfx, 0.6f));
    engine.Step(kFrame);
    // The pointer leaves the track at 1.3 of its length. The slider keeps following it but stops
    // at its end, so exactly 1 is stored.
    vt::Input::InjectPointerMove(Along(sfx, 1.3f));
    engine.Step(kFrame);
    vt::Input::InjectPointerUp(Along(sfx, 1.3f));
    engine.Step(kFrame);
    EXPECT_FLOAT_EQ(vt::Prefs::GetFloat("GameSound"), 1.0f);
    EXPECT_FLOAT_EQ(SoundManager::pSfxVolume(), 1.0f);
    EXPECT_FALSE(vt::Prefs::HasKey("GameMusic")) << "the other slider saved nothing";

    // Set from code instead of by the pointer: the change takes the same way to the source, the
    // store and the field.
    settings().m_MusicSlider->SetValue(0.15f);
    EXPECT_FLOAT_EQ(source(SoundType::Music).volume(), 0.15f);
    EXPECT_FLOAT_EQ(vt::Prefs::GetFloat("GameMusic"), 0.15f);
    EXPECT_FLOAT_EQ(settings().m_MusicVolume, 0.15f);

    // The next visit, and the next start of the game, find what was chosen.
    settings().SetVisibility(false);
    // The stored values are opened anew between the two visits, as a new start of the game would
    // do.
    prefs.Reopen();
    Open();
    EXPECT_FLOAT_EQ(settings().m_MusicSlider->value(), 0.15f);
    EXPECT_FLOAT_EQ(settings().m_SfxSlider->value(), 1.0f);
}

TEST_F(Settings, BackHidesTheScreenThenTellsTheOpenerOnce) {
    PlayLevel(0);
    int calls = 0;
    bool hiddenFirst = false;
    // The visibility is read inside the callback, since afterwards it could not be told whether
    // the screen was hidden before or after the call. An opener that shows its own screen in the
    // callback relies on this order.
    settings().OnBackCallback = [&] {
        ++calls;
        hiddenFirst = !settings()._Visible;
    };
    Open();
    Tap("BtnBack");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(hiddenFirst);
    EXPECT_FALSE(settings().m_Panel->activeSelf());

    // Without an opener's callback back only hides.
    settings().OnBackCallback = nullptr;
    Open();
    Tap("BtnBack");
    EXPECT_FALSE(settings()._Visible);
}

TEST_F(Settings, HomeRemovesTheLevelAndTheBowAndShowsTheMainMenu) {
    PlayLevel(0);
    // These establish that a level and a bow exist and the menu is hidden; without them the checks
    // at the end could pass with nothing having been removed.
    ASSERT_NE(levels().levelObject(), nullptr);
    ASSERT_NE(BowManager::pInstance->bow(), nullptr);
    UIMainMenu* menu = mainMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->_Visible);
    Open();
    // Opened in a level and then switched by hand to the buttons of a visit that leads home. The
    // change comes after opening, because opening sets the buttons itself.
    settings().ShowHomeButton(true);
    settings().ShowBackButton(false);
    engine.Step(kFrame);
    EXPECT_FALSE(Button("BtnBack")->gameObject()->activeInHierarchy());
    Tap("BtnHome");
    engine.Step(kFrame);
    EXPECT_FALSE(settings()._Visible);
    EXPECT_TRUE(menu->_Visible);
    EXPECT_EQ(levels().levelObject(), nullptr);
    EXPECT_EQ(BowManager::pInstance->bow(), nullptr);
}

TEST_F(Settings, WithoutAMainMenuHomeIsNotOfferedAndLeavesTheLevelAlone) {
    PlayLevel(0);
    // Kept to compare addresses at the end: a level that was removed and built again would also be
    // non-null.
    vt::GameObject* level = levels().levelObject();
    RemoveMainMenu();
    Open();
    EXPECT_FALSE(settings().m_HomeButton->activeSelf()) << "nowhere to go home to";
    EXPECT_TRUE(settings().m_BackButton->activeSelf());

    vt::LogCapture log;
    // Called directly because the button is hidden and Tap would refuse it. The handler must
    // itself stop before it removes the level, or the player would be left with neither level nor
    // menu.
    settings().OnClickHome();
    engine.Step(kFrame);
    EXPECT_TRUE(settings()._Visible);
    EXPECT_EQ(levels().levelObject(), level);
    EXPECT_NE(BowManager::pInstance->bow(), nullptr);
    EXPECT_TRUE(log.Contains("no main menu"));
}

// The settings and the store hand over to each other through the store's completion callback. The
// test follows that callback through a visit without a store, a normal visit and one from
// elsewhere.
TEST_F(Settings, TheSkinsButtonOpensTheStoreAndFinishingThereComesBackToSettings) {
    auto* storeObject = engine.scene().CreateGameObject("Store");
    // A store made by hand, apart from the scene's own. It is marked as not visible, so that its
    // becoming visible can only come from the button.
    auto* store = storeObject->AddComponent<UIStoreV2>();
    store->_Visible = false;
    int earlier = 0;
    store->OnSkinSelectionCompleteCallback.Add([&] { ++earlier; });

    // With no store the button does nothing.
    settings().m_UIStoreV2 = nullptr;
    Open();
    Tap("BtnStore");
    EXPECT_TRUE(settings()._Visible);

    // The settings are still open from the tap that did nothing, so the button can be pressed
    // again as it is.
    settings().m_UIStoreV2 = store;
    Tap("BtnStore");
    EXPECT_FALSE(settings()._Visible);
    EXPECT_TRUE(store->_Visible);
    // One entry was there before and one is there now, so the count alone does not show the
    // exchange. The earlier listener's counter, still 0 at the end, does.
    EXPECT_EQ(store->OnSkinSelectionCompleteCallback.Count(), 1) << "the store's callback is replaced";

    vt::Prefs::SetFloat("GameMusic", 0.25f);  // changed meanwhile: the settings read it again
    store->OnSkinSelectionComplete();
    EXPECT_FALSE(store->_Visible);
    EXPECT_TRUE(settings()._Visible);
    EXPECT_FLOAT_EQ(settings().m_MusicSlider->value(), 0.25f);
    EXPECT_EQ(earlier, 0);

    // The return is for this visit only: whoever opens the store next is not sent to the settings.
    settings().SetVisibility(false);
    // Opened without the settings' button. A callback left from the previous visit would show the
    // settings here.
    store->SetVisibility(true);
    store->OnSkinSelectionComplete();
    EXPECT_FALSE(settings()._Visible);
}
