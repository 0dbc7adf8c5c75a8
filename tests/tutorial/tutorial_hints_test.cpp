// The hint movers on their own: the pointer's glide, the scale pulse and the divert ghost's path.
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_factory.h"
#include "support/temp_prefs.h"
#include "tutorial/hammer_scale_ping_pong.h"
#include "tutorial/scripted/divert_arrow_tutorial.h"
#include "tutorial/tutorial_arrow.h"

namespace test {
namespace {

// Runs the hint components in a bare engine, with no game around them, and checks their motion
// from outside. Each test builds its objects, sets the component's public fields, steps frames of
// a sixtieth of a second and reads back transforms, flags or the stored preference. The expected
// times follow from distance over speed, so changing a point or a speed means working out the
// frame counts again.
constexpr float kFrame = 1.0f / 60.0f;

class TutorialHints : public ::testing::Test {
protected:
    vt::Engine engine;
    // Declared after engine, so the store closes while the engine still exists. Its directory
    // starts empty for each test, so no completion mark carries over from another one.
    TempPrefs prefs;
};

TEST_F(TutorialHints, ThePointerGlidesToAndFroAndStaysPutWhenBothPointsAreOne) {
    vt::Canvas* canvas = vt::CreateCanvas(engine.scene(), "Canvas", 0);
    struct Case {
        vt::Vector2 p1, p2;
        bool moves;
    };
    // The second case has no distance to cover, which a mover dividing by it would turn into an
    // invalid position.
    for (Case c : {Case{{100, 0}, {0, 0}, true}, Case{{40, 40}, {40, 40}, false}}) {
        vt::RectTransform* rect = vt::CreateRect(canvas->transform(), "Hand", {10, 10});
        rect->SetAnchoredPosition(c.p2);
        rect->gameObject()->SetActive(false);  // set up, then shown, as a hint is
        auto* glide = rect->gameObject()->AddComponent<vantrel::TutorialArrow>();
        glide->m_RectTransform = rect;
        glide->m_Position1 = c.p1;
        glide->m_Position2 = c.p2;
        glide->m_Speed = 60;  // 100 units: 1 2/3 s each way
        rect->gameObject()->SetActive(true);
        float maxX = rect->anchoredPosition().x;
        bool returned = false;
        // 240 frames are 4 s, enough for the 3 1/3 s round trip of the first case.
        for (int i = 0; i < 240; ++i) {
            engine.Step(kFrame);
            const vt::Vector2 at = rect->anchoredPosition();
            EXPECT_LE(at.x, std::max(c.p1.x, c.p2.x)) << "never past a point";
            maxX = std::max(maxX, at.x);
            // Counts as a return only once the far point has been reached exactly, so the start at
            // p2 does not pass for one.
            returned |= maxX == c.p1.x && at.x == c.p2.x;
        }
        if (c.moves) {
            EXPECT_EQ(maxX, c.p1.x);
            EXPECT_TRUE(returned);
        } else {
            EXPECT_EQ(rect->anchoredPosition(), c.p1);
        }
        // A re-enable heads for the first point again, from wherever the pointer is.
        glide->SetEnabled(false);
        // Switching off and on picks the target anew, whichever way the glide was heading after
        // the loop.
        glide->SetEnabled(true);
        EXPECT_EQ(glide->targetPos(), (vt::Vector3{c.p1.x, c.p1.y, 0}));
    }
}

TEST_F(TutorialHints, TheScalePulsesBetweenItsTwoScales) {
    vt::GameObject* hint = engine.scene().CreateGameObject("HammerHint");
    auto* pulse = hint->AddComponent<vantrel::HammerScalePingPong>();
    pulse->m_Scale1 = {2, 2, 1};
    pulse->m_Scale2 = {1, 1, 1};
    pulse->m_Speed = 3;
    // Both start outside the range of 1 to 2, so the first frame replaces them.
    float smallest = 9, largest = 0;
    for (int i = 0; i < 120; ++i) {
        engine.Step(kFrame);
        const float x = hint->transform().localScale().x;
        smallest = std::min(smallest, x), largest = std::max(largest, x);
    }
    // Exact comparisons: the pulse has to land on each scale, neither stopping short nor
    // overshooting.
    EXPECT_EQ(largest, 2.0f);
    EXPECT_EQ(smallest, 1.0f);
}

// With one path point the ghost goes there, stops and hides; the run is remembered.
TEST_F(TutorialHints, ADivertGhostWithOnePointGoesThereAndStops) {
    vt::GameObject* ghost = engine.scene().CreateGameObject("Ghost");
    vt::GameObject* point = engine.scene().CreateGameObject("P1");
    // A 3-4-5 triangle from the origin: 5 units at speed 5 take 1 s, and the direction is (0.6,
    // 0.8).
    point->transform().SetPosition({3, 4, 0});
    auto* look = ghost->AddComponent<vt::SpriteRenderer>();
    auto* run = ghost->AddComponent<vantrel::DivertArrowTutorial>();
    run->m_SpriteRenderer = look;
    run->m_PathPoints = {point};
    run->m_MoveSpeed = 5;
    engine.Step(kFrame);
    EXPECT_FALSE(look->enabled());
    EXPECT_FALSE(run->isMoving());
    engine.Advance(1.05f, kFrame);
    EXPECT_TRUE(run->isMoving()) << "1 s after its first frame, with no game to wait for";
    EXPECT_NEAR(ghost->transform().right().x, 0.6f, 1e-4f) << "it faces the point";
    // Longer than the 1 s trip, so the ghost has arrived and stopped by the end.
    engine.Advance(1.2f, kFrame);
    EXPECT_LT((ghost->transform().position() - vt::Vector3{3, 4, 0}).Magnitude(), 1e-4f);
    EXPECT_FALSE(run->isMoving());
    EXPECT_FALSE(look->enabled());
    // The fallback of -1 differs from any stored 0 or 1, so a key that was not written fails here.
    EXPECT_EQ(vt::Prefs::GetInt(vantrel::DivertArrowTutorial::kCompletedKey, -1), 1);
}

}  // namespace
}  // namespace test
