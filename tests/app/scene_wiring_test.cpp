// Every scene the game registers wires what its managers require; a reference left out is named when the
// scene starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "bow/bow_manager.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "game_content.h"
#include "gameplay_scene.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/background_renderer.h"
#include "powerups/booster_manager.h"
#include "scenes.h"
#include "startup.h"
#include "support/temp_prefs.h"
#include "tutorial/tutorial_manager.h"
#include "ui/screens/ui_game_over.h"
#include "ui/ui_manager.h"

using namespace vantrel;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Prepares modules, content and scene registrations but loads no scene, so each test must call
// LoadSceneNow itself before it touches a manager's pInstance.
struct SceneWiring : ::testing::Test {
    vt::Engine engine;
    test::TempPrefs prefs;

    void SetUp() override {
        AddGameModules(engine, false);
        std::string error;
        ASSERT_TRUE(LoadGameContent(std::string(VANTREL_SOURCE_DIR) + "/content", error)) << error;
        RegisterScenes();
    }
};

// Keeps only errors whose text contains " is not set" and ends each with a newline, in log order.
// An empty result therefore means no reference was reported missing; other errors don't show up
// here.
std::string MissingReferences(const vt::LogCapture& log) {
    std::string lines;
    for (const vt::LogLine& line : log.Lines())
        if (line.level == vt::LogLevel::Error && line.text.find(" is not set") != std::string::npos)
            lines += line.text + "\n";
    return lines;
}
}  // namespace

TEST_F(SceneWiring, EveryRegisteredSceneStartsWithItsReferencesSet) {
    const std::vector<std::string> names = vt::SceneManager::Names();
    // Guards the loop below: with an empty list of names it would check nothing and still pass.
    ASSERT_NE(std::find(names.begin(), names.end(), kGamePlayScene), names.end());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Opened before the load, so that messages from building the scene count as well as those
        // from its first three frames. A new capture for each scene keeps one scene's errors out
        // of the next one's result.
        vt::LogCapture log;
        ASSERT_TRUE(engine.LoadSceneNow(name));
        engine.StepFrames(3, kFrame);
        EXPECT_EQ(MissingReferences(log), "");
    }
}

TEST_F(SceneWiring, AReferenceLeftOutIsNamedWhenTheSceneStarts) {
    struct Case {
        const char* line;
        std::function<void()> leaveOut;
    };
    // The lambdas look up pInstance when they are called, not when this table is built; no scene
    // has been loaded by this test at that point.
    const Case cases[] = {
        {"GameManager: m_TutorialManager is not set",
         [] { GameManager::pInstance->m_TutorialManager = nullptr; }},
        {"GameManager: m_DefaultArrowTemplate is not set",
         [] { GameManager::pInstance->m_DefaultArrowTemplate = nullptr; }},
        {"GameManager: m_LoadBoosterArrow is not set",
         [] { GameManager::pInstance->m_LoadBoosterArrow = nullptr; }},
        {"BowManager: m_LoadSelectedBow is not set",
         [] { BowManager::pInstance->m_LoadSelectedBow = nullptr; }},
        {"BowManager: m_ParabolaPoints is not set", [] { BowManager::pInstance->m_ParabolaPoints.clear(); }},
        {"LevelManager: m_BgRenderer is not set",
         [] { GameManager::pInstance->m_LevelManager->m_BgRenderer = nullptr; }},
        {"BoosterManager: m_GhostArrow is not set",
         [] { BoosterManager::pInstance->m_GhostArrow = nullptr; }},
        {"UIManager: _UIGameOver is not set", [] { UIManager::Instance->_UIGameOver = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Loading the scene afresh builds its managers again, which brings back the reference the
        // previous case cleared. Without it, the second case would report two missing references
        // and fail the exact comparison.
        ASSERT_TRUE(engine.LoadSceneNow(kGamePlayScene));
        c.leaveOut();  // after the scene is assembled, before its first frame
        vt::LogCapture log;
        engine.Step(kFrame);
        EXPECT_EQ(MissingReferences(log), std::string(c.line) + "\n") << "exactly the one left out, once";
    }
}
