/*
 * Checks how command-line settings shape a start of the game, by filling in a CommandLine and
 * looking at the running scene or the log. Tests that start a scene give the engine its modules,
 * call StartServices, then LoadFirstScene, and step a few frames before they read the managers. A
 * refused start is recognised by LoadFirstScene returning false together with an error line. The
 * configuration address is tested through StartOutsideServices alone, with no scene. Preferences,
 * the service address and the environment are shared by the whole process, so tests set or restore
 * what they depend on.
 */
#include "startup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "core/game_manager.h"
#include "core/level_manager.h"
#include "editor/edited_level.h"
#include "editor/level_editor.h"
#include "game_content.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/services/remote_config_service.h"
#include "platform/ui/text.h"
#include "support/temp_prefs.h"
#include "ui/screens/ui_game_play.h"
#include "ui/ui_item.h"
#include "ui/ui_manager.h"

using namespace vantrel;

// The run's start as main() makes it: services on the player's data, then the first scene.
TEST(Startup, LevelStartsTheNamedLevelAndLeavesTheStoredProgressAlone) {
    struct Case {
        const char* level;
        int startedIndex;
    };
    // Level numbers count from 1 and indices from 0, so "4" must start index 3. Neither case
    // starts at the stored index 1, so a start that followed the stored progress instead of the
    // flag would fail both.
    for (const Case c : {Case{"4", 3}, Case{"1", 0}}) {
        SCOPED_TRACE(c.level);
        vt::Engine engine;
        test::TempPrefs prefs;
        vt::Prefs::SetInt(LevelManager::LEVEL_NUMBER, 1);  // the player has reached level 2
        AddGameModules(engine, false);
        CommandLine cl;
        // The services get the same directory as the temporary preferences, so the progress stored
        // above is what this start finds.
        cl.dataDir = prefs.dir().string();
        cl.level = c.level;
        ASSERT_TRUE(StartServices(cl));
        ASSERT_TRUE(LoadFirstScene(engine, cl));
        engine.StepFrames(3, 1.0f / 60.0f);

        EXPECT_EQ(GameManager::pInstance->m_LevelManager->pCurrentLevel(), c.startedIndex);
        EXPECT_EQ(UIManager::Instance->_UIGamePlay->m_TxtLevel->text,
                  "Level:" + std::to_string(c.startedIndex + 1));
        // Checked twice: here as the running game sees it, then again after Reopen, so that a
        // change written to the store but not yet visible, or the other way round, is caught.
        EXPECT_EQ(vt::Prefs::GetInt(LevelManager::LEVEL_NUMBER), 1);
        prefs.Reopen();
        EXPECT_EQ(vt::Prefs::GetInt(LevelManager::LEVEL_NUMBER), 1) << "nor on disk";
    }
}

TEST(Startup, LevelOutsideTheTableOrTheGameplaySceneStopsTheStart) {
    struct Case {
        const char* scene;
        const char* level;
        const char* says;
    };
    // The two cases fail for different reasons: 99 lies beyond the level table, while Sample is a
    // scene without levels, where even a small number is refused. The text in says is only a part
    // of the expected error line.
    for (const Case c : {Case{"", "99", "from 1 to"}, Case{"Sample", "2", "has no levels"}}) {
        if (!VANTREL_HAS_EXAMPLES && std::string(c.scene) == "Sample") continue;  // built without examples
        SCOPED_TRACE(c.level);
        vt::Engine engine;
        test::TempPrefs prefs;
        vt::LogCapture log;
        AddGameModules(engine, false);
        CommandLine cl;
        cl.dataDir = prefs.dir().string();
        cl.scene = c.scene;
        cl.level = c.level;
        // Services have to start in both cases, which pins the failure on LoadFirstScene.
        ASSERT_TRUE(StartServices(cl));
        EXPECT_FALSE(LoadFirstScene(engine, cl));
        EXPECT_TRUE(log.Contains(vt::LogLevel::Error, c.says));
    }
}

TEST(Startup, TimeModePlaysEveryLevelAgainstItsTimeLimitOnTheHud) {
    vt::Engine engine;
    test::TempPrefs prefs;
    AddGameModules(engine, false);
    CommandLine cl;
    cl.dataDir = prefs.dir().string();
    cl.level = "2";  // opens with no message
    cl.timeMode = true;
    ASSERT_TRUE(StartServices(cl));
    ASSERT_TRUE(LoadFirstScene(engine, cl));
    engine.StepFrames(3, 1.0f / 60.0f);

    GameManager& game = *GameManager::pInstance;
    UIGamePlay& hud = *UIManager::Instance->_UIGamePlay;
    EXPECT_EQ(game._GameMode, eGameMode::TimeMode);
    EXPECT_TRUE(hud.m_TxtTimeLeft->gameObject()->activeInHierarchy());
    EXPECT_FALSE(hud.m_TxtNumArrowLeft->_Visible);
    // One second passes in frames of a sixtieth. The check below asks for a drop of more than 0.9
    // seconds, leaving a tenth for rounding and for the frame on which the clock starts.
    engine.Advance(1.0f, 1.0f / 60.0f);
    const float limit = GameManager::pInstance->m_LevelManager->pLevelData()._TimeToComplete;
    // The cast drops the fraction, so 75.6 seconds left becomes 75 and is expected as "Time Left:
    // 01:15". No frame runs between this reading and the comparison with the label, so both
    // describe the same moment.
    const int left = static_cast<int>(game.pTimeLeft());
    EXPECT_LT(game.pTimeLeft(), limit - 0.9f);
    char shown[32];
    std::snprintf(shown, sizeof shown, "Time Left: %02d:%02d", left / 60, left % 60);
    EXPECT_EQ(hud.m_TxtTimeLeft->text, shown);
}

TEST(Startup, TheConfigurationAddressComesFromTheFlagElseTheEnvironmentAndIsHttpOnly) {
    vt::Engine engine;
    struct Case {
        const char* flag;
        const char* env;
        const char* address;
    };
    // The flag wins when both are given, and an empty flag falls back to the environment.
    // Addresses with a scheme other than http or https leave the address empty.
    const Case cases[] = {
        {"", nullptr, ""},
        {"http://127.0.0.1:1/flag.json", "http://127.0.0.1:1/env.json", "http://127.0.0.1:1/flag.json"},
        {"", "https://config.example/env.json", "https://config.example/env.json"},
        {"file:///etc/passwd", nullptr, ""},
        {"", "ftp://config.example/c.json", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flag) + " / " + (c.env ? c.env : "(unset)"));
        // The address outlives a case, so it is cleared first; otherwise a rejected address could
        // leave the previous case's value in place and confuse the check.
        vt::RemoteConfigService::SetAddress("");
        if (c.env)
            setenv("VANTREL_CONFIG_URL", c.env, 1);
        else
            unsetenv("VANTREL_CONFIG_URL");
        CommandLine cl;
        cl.configUrl = c.flag;
        vt::LogCapture log;
        StartOutsideServices(cl);
        EXPECT_EQ(vt::RemoteConfigService::address(), c.address);
        // An error is due exactly when something was given but nothing was accepted. The first
        // case gives nothing and must stay silent; the file address gives something that ends up
        // empty, so it must be logged.
        EXPECT_EQ(log.Contains(vt::LogLevel::Error, "address is ignored"),
                  std::string(c.address).empty() && (*c.flag || c.env));
    }
    // Later tests in the same process would otherwise inherit the last case's value.
    unsetenv("VANTREL_CONFIG_URL");
}

TEST(Startup, EditLevelOpensThatLevelInTheEditorAndAWrongOneStopsTheStart) {
    struct Case {
        const char* level;
        bool starts;
    };
    // Level "3" is index 2 and file level_03, as checked below. "0" and "99" lie on either side of
    // the valid range.
    for (const Case c : {Case{"3", true}, Case{"0", false}, Case{"99", false}}) {
        SCOPED_TRACE(c.level);
        vt::Engine engine;
        test::TempPrefs prefs;
        vt::LogCapture log;
        AddGameModules(engine, false);
        CommandLine cl;
        cl.dataDir = prefs.dir().string();
        cl.editLevel = c.level;
        ASSERT_TRUE(StartServices(cl));
        // An assertion, because the lines after it use the editor, which exists only after a
        // successful start.
        ASSERT_EQ(LoadFirstScene(engine, cl), c.starts);
        if (!c.starts) {
            EXPECT_TRUE(log.Contains(vt::LogLevel::Error, "--edit-level needs a level number from 1 to"));
            continue;
        }
        engine.StepFrames(3, 1.0f / 60.0f);
        auto* editor = vt::FindObjectOfType<LevelEditor>(true);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(CurrentEditedLevel().m_LevelIndex, 2);
        EXPECT_EQ(CurrentEditedLevel().m_FileName, "level_03");
        EXPECT_EQ(editor->m_LevelObjects.size(), CurrentEditedLevel().m_Entries.size());
        // Without this, an empty level would satisfy the size comparison above as 0 equals 0.
        EXPECT_FALSE(editor->m_LevelObjects.empty());
    }
}
