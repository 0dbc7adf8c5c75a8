/*
 * Plays levels through the gameplay fixture and checks what the bow, the HUD, the game state and
 * the game's events show at chosen moments. Game time moves as the tests call engine.Step and
 * engine.Advance, so a delay is tested by stopping just short of it and then just past it.
 * Handlers added to the game's events count the calls or record the scene at that instant. Input
 * goes in as presses, drags and injected keys and takes effect through the frames stepped after
 * it.
 */
#include <algorithm>
#include <cmath>

#include "bow/arrow.h"
#include "bow/arrow_particle_destroy.h"
#include "bow/bow_manager.h"
#include "bow/bow_position_updater.h"
#include "bow/multiple_arrow.h"
#include "bow/trajectory_preview.h"
#include "level_objects/non_shooting_item.h"
#include "level_objects/object_follow_path.h"
#include "level_objects/target.h"
#include "platform/content/content.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "support/gameplay_fixture.h"
#include "ui/screens/ui_game_play.h"
#include "ui/ui_manager.h"

using namespace vantrel;

using Gameplay = test::GameplayFixture;

TEST_F(Gameplay, LevelStartShowsTheHudAndTheMessageHoldsTheBowUntilOk) {
    EXPECT_EQ(game()._GameState, GameState::Running);
    EXPECT_EQ(hud().levelNumber(), 1);
    EXPECT_EQ(hud().arrowsLeft(), levels().pTotalArrows());
    ASSERT_NE(bow(), nullptr);
    EXPECT_EQ(bow()->transform().position(), (vt::Vector3{-9, -1, -2}));
    EXPECT_EQ(bow()->gameObject()->tag, "Bow");

    ASSERT_TRUE(dialog()->_Visible) << "the first level shows its message";
    EXPECT_FALSE(bow()->enabled());
    // 0.9 s and then 0.2 s more stop at 0.9 s and 1.1 s, on either side of the 1 s loading delay,
    // with a few frames of slack.
    engine.Advance(0.9f, kFrame);
    EXPECT_EQ(bow()->loadedArrow(), nullptr);
    engine.Advance(0.2f, kFrame);
    ASSERT_NE(bow()->loadedArrow(), nullptr) << "the first arrow comes 1 s after the start, message or not";
    EXPECT_NE(bow()->loadedArrow()->name.find("Arrow"), std::string::npos);

    dialog()->PressOk();
    EXPECT_TRUE(bow()->enabled());
}

TEST_F(Gameplay, GameEventsFollowTheLevel) {
    int started = 0;
    vt::Vector3 bowAtStart;
    game().OnGameStart.Add([&] {
        ++started;
        // A missing bow records the zero vector, so the position check below fails instead of the
        // handler crashing.
        bowAtStart = bow() ? bow()->transform().position() : vt::Vector3{};
    });
    PlayLevel(0);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(bowAtStart, (vt::Vector3{-9, -1, -2})) << "raised once the new bow stands in place";

    // A failure takes the bow down and clears the curve it was drawing.
    const vt::Vector3 b = bow()->transform().position();
    Press({b.x - 0.5f, b.y, 0});
    Drag({b.x - 3.0f, b.y - 1.0f, 0});
    ASSERT_LT(ParkedDots(), static_cast<int>(bows().m_ParabolaPoints.size()));
    // The reference turns false once the bow is destroyed, which a plain pointer could not show.
    vt::Ref<BowArrowController> failedBow(bow());
    game().LevelFailed();
    engine.Step(kFrame);
    EXPECT_FALSE(failedBow) << "the bow does not survive a failure";
    EXPECT_EQ(ParkedDots(), static_cast<int>(bows().m_ParabolaPoints.size()));
}

TEST_F(Gameplay, LastTargetCompletesAtOnceOrAfterThreeSecondsWithABird) {
    struct Case {
        bool bird;
        float winsAfter;
    };
    for (Case c : {Case{false, 0.0f}, Case{true, 3.0f}}) {
        SCOPED_TRACE(c.bird ? "with a bird" : "no bird");
        PlayLevel(1);
        // The bird joins after the level is built, and the step that follows lets it start before
        // the targets burst.
        if (c.bird) engine.scene().CreateGameObject("Bird")->AddComponent<NonShootingItem>();
        engine.Step(kFrame);
        int completed = 0;
        uint64_t id = game().OnLevelComplete.Add([&] { ++completed; });
        for (Target* t : vt::FindObjectsOfType<Target>()) t->BurstTarget();
        if (c.winsAfter > 0) {
            EXPECT_EQ(completed, 0);
            // With the bird the checks fall at 2.9 s and 3.1 s, around the 3 s wait.
            engine.Advance(c.winsAfter - 0.1f, kFrame);
            EXPECT_EQ(completed, 0);
            engine.Advance(0.2f, kFrame);
        }
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(game()._GameState, GameState::Win);
        // The handler captures this pass's counter by reference, so it has to go before the
        // counter does.
        game().OnLevelComplete.Remove(id);
        if (auto* bird = vt::FindGameObject("Bird")) vt::Destroy(bird);
    }
}

TEST_F(Gameplay, TheBackKeyQuitsOnPhonesOnly) {
    // The quit request and the platform belong to the application, not to the level, so the test
    // clears the request first and puts both back at the end.
    vt::Application::ClearQuitRequest();
    vt::Input::InjectBackButton();
    engine.Step(kFrame);
    EXPECT_FALSE(vt::Application::quitRequested());
    vt::Application::SetPlatform(vt::RuntimePlatform::Android);
    vt::Input::InjectBackButton();
    engine.Step(kFrame);
    EXPECT_TRUE(vt::Application::quitRequested());
    vt::Application::SetPlatform(vt::RuntimePlatform::Desktop);
    vt::Application::ClearQuitRequest();
}
