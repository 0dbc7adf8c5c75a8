// Test fixture: the real gameplay scene from the real content, driven by injected pointer input.
#pragma once

#include <gtest/gtest.h>

#include "bow/bow_arrow_controller.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "game_content.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "scenes.h"
#include "startup.h"
#include "support/temp_prefs.h"
#include "ui/screens/ui_confirm_db.h"

namespace test {

class GameplayFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    TempPrefs prefs;
    vt::Engine engine;

    void SetUp() override {
        vantrel::AddGameModules(engine, false);
        std::string error;
        ASSERT_TRUE(vantrel::LoadGameContent(std::string(VANTREL_SOURCE_DIR) + "/content", error)) << error;
        vantrel::RegisterScenes();
        ASSERT_TRUE(engine.LoadSceneNow(vantrel::kFirstScene));
        engine.StepFrames(3, kFrame);  // level built and ready
    }

    vantrel::GameManager& game() { return *vantrel::GameManager::pInstance; }
    vantrel::LevelManager& levels() { return *game().m_LevelManager; }
    vantrel::BowArrowController* bow() { return game().m_BowArrowController.get(); }
    vantrel::UIConfirmDB* dialog() { return vt::FindObjectOfType<vantrel::UIConfirmDB>(true); }

    // Starts the level at this index, ready to aim (message dismissed, arrow loaded).
    void PlayLevel(int index) {
        levels().pCurrentLevel(index);
        game().GoToNextLevel();
        engine.StepFrames(3, kFrame);
        if (dialog() && dialog()->_Visible) dialog()->PressOk();
        engine.Advance(1.05f, kFrame);
    }

    vt::Vector2 Screen(vt::Vector3 world) {
        vt::Vector3 s = vt::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Press(vt::Vector3 world) {
        vt::Input::InjectPointerDown(Screen(world));
        engine.Step(kFrame);
    }
    void Drag(vt::Vector3 world) {
        vt::Input::InjectPointerMove(Screen(world));
        engine.Step(kFrame);
    }
    void Release(vt::Vector3 world) {
        vt::Input::InjectPointerUp(Screen(world));
        engine.Step(kFrame);
    }
    // A full shot: press at the bow's left, pull to `to`, release there.
    void Shoot(vt::Vector3 to) {
        vt::Vector3 b = bow()->transform().position();
        Press({b.x - 0.5f, b.y, 0});
        Drag(to);
        Release(to);
    }
};

}  // namespace test
