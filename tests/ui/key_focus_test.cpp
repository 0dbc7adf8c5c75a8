// The game played from the keyboard: focus over the screens' buttons, and aiming the bow with the keys.
#include <cmath>
#include <string>
#include <vector>

#include "art/palette.h"
#include "platform/input.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprites.h"
#include "platform/ui/slider.h"
#include "start_scene.h"
#include "support/gameplay_fixture.h"
#include "support/ui_test_support.h"
#include "ui/screens/ui_level_complete_v2.h"
#include "ui/ui_button.h"
#include "ui/ui_key_focus.h"

using namespace vantrel;
using vt::KeyCode;

namespace {

class Keys : public test::GameplayFixture {
protected:
    void SetUp() override { OpenGame(); }

    // One press and release, a frame each, as a player taps a key (optionally with shift held).
    void Key(KeyCode key, bool shift = false) {
        if (shift) vt::Input::InjectKeyDown(KeyCode::Shift);
        vt::Input::InjectKeyDown(key);
        engine.Step(kFrame);
        vt::Input::InjectKeyUp(key);
        if (shift) vt::Input::InjectKeyUp(KeyCode::Shift);
        engine.Step(kFrame);
    }
    void KeyTimes(KeyCode key, int times) {
        for (int i = 0; i < times; ++i) Key(key);
    }

    UIKeyFocus& focus() { return *vt::FindObjectOfType<UIKeyFocus>(); }
    std::string Focused() {
        vt::GameObject* f = focus().focused();
        return f ? f->name : "";
    }
    std::vector<std::string> ReachableNames() {
        std::vector<std::string> names;
        for (const auto& r : UIKeyFocus::FindReachable()) names.push_back(r.object->name);
        return names;
    }

    // The bow's aim that sends an arrow through `target` on the grid the keys reach: whole degrees and
    // pulls in steps of 0.02 from the first press's 0.5. Returns {elevation, pull}.
    std::pair<float, float> KeyAimFor(vt::Vector3 target) {
        const vt::Vector3 b = bow()->transform().position();
        float bestMiss = 1e9f, bestA = 0, bestP = 0.5f;
        for (int a = -60; a <= 80; ++a) {
            const float theta = static_cast<float>(a) * vt::Mathf::Deg2Rad;
            for (int p = 10; p <= 100; p += 2) {
                const float pull = static_cast<float>(p) / 100.0f;
                const float vx = std::cos(theta) * 12.0f * pull, vy = std::sin(theta) * 12.0f * pull;
                if (vx <= 0.1f) continue;
                const float ox = b.x + std::cos(theta) * (0.7f - pull),
                            oy = b.y + std::sin(theta) * (0.7f - pull);
                const float t = (target.x - ox) / vx;
                const float miss = std::fabs(oy + vy * t - 0.5f * 9.81f * t * t - target.y);
                if (miss < bestMiss && Clear(ox, oy, vx, vy, t)) {
                    bestMiss = miss;
                    bestA = static_cast<float>(a);
                    bestP = pull;
                }
            }
        }
        return {bestA, bestP};
    }
    // Taps the arrow keys until the bow aims and pulls as asked, then shoots with Space.
    void KeyShoot(float elevation, float pull) {
        Key(KeyCode::Left);  // the first press pulls to the starting pull (and one step further)
        for (int i = 0; i < 200 && bow()->aimElevation() < elevation - 0.5f; ++i) Key(KeyCode::Up);
        for (int i = 0; i < 200 && bow()->aimElevation() > elevation + 0.5f; ++i) Key(KeyCode::Down);
        for (int i = 0; i < 100 && bow()->pullLength() < pull - 0.005f; ++i) Key(KeyCode::Left);
        for (int i = 0; i < 100 && bow()->pullLength() > pull + 0.005f; ++i) Key(KeyCode::Right);
        ASSERT_NEAR(bow()->aimElevation(), elevation, 0.5f);
        ASSERT_NEAR(bow()->pullLength(), pull, 0.005f);
        Key(KeyCode::Space);
    }
};

float Luminance(vt::Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

}  // namespace

// From the main menu to a won level and on to the next one without the pointer.
TEST_F(Keys, PlayAndWinTheFirstLevelFromTheKeyboard) {
    ASSERT_TRUE(mainMenu()._Visible);
    EXPECT_EQ(Focused(), "") << "no focus until the keyboard is used";
    Key(KeyCode::Tab);
    EXPECT_EQ(Focused(), "BtnPlay") << "the first key shows the main action";
    EXPECT_TRUE(mainMenu()._Visible) << "and presses nothing";

    Key(KeyCode::Return);
    engine.StepFrames(3, kFrame);
    ASSERT_FALSE(mainMenu()._Visible);
    ASSERT_EQ(levels().pCurrentLevel(), 0);
    // The level's opening message takes the focus by itself; Enter closes it.
    ASSERT_TRUE(dialog()->_Visible);
    EXPECT_EQ(Focused(), "BtnOk");
    Key(KeyCode::Return);
    EXPECT_FALSE(dialog()->_Visible);
    engine.Advance(1.05f, kFrame);
    ASSERT_NE(bow(), nullptr);
    ASSERT_TRUE(UIKeyFocus::KeysReachLevel()) << ::testing::PrintToString(ReachableNames());

    for (int shot = 0; shot < levels().pTotalArrows() && game()._GameState != GameState::Win; ++shot) {
        auto targets = LevelTargets();
        ASSERT_FALSE(targets.empty());
        const auto [elevation, pull] = KeyAimFor(targets[0]->transform().position());
        KeyShoot(elevation, pull);
        if (HasFatalFailure()) return;
        engine.Advance(2.5f, kFrame);
    }
    ASSERT_EQ(game()._GameState, GameState::Win);
    engine.Advance(2.5f, kFrame);
    ASSERT_TRUE(levelComplete()._Visible);
    for (int i = 0; i < 120 && Focused() != "BtnNext"; ++i) engine.Step(kFrame);  // the card's entry
    EXPECT_EQ(Focused(), "BtnNext") << "the end screen's main action takes the focus";

    Key(KeyCode::Return);
    engine.StepFrames(3, kFrame);
    EXPECT_EQ(levels().pCurrentLevel(), 1);
}

// Tab goes through the main menu in reading order and wraps both ways; the arrow keys move along a row
// and between rows; hidden screens and buttons that cannot be used are skipped; a ring marks the focus.
TEST_F(Keys, FocusMovesInReadingOrderOverUsableButtons) {
    const std::vector<std::string> order = ReachableNames();
    ASSERT_GE(order.size(), 3u) << ::testing::PrintToString(order);
    EXPECT_EQ(order.front(), "BtnPlay") << ::testing::PrintToString(order);

    Key(KeyCode::Tab);
    for (size_t i = 1; i <= order.size(); ++i) {
        Key(KeyCode::Tab);
        EXPECT_EQ(Focused(), order[i % order.size()]) << "Tab " << i;
    }
    ASSERT_EQ(Focused(), "BtnPlay") << "wrapped";
    Key(KeyCode::Tab, true);
    EXPECT_EQ(Focused(), order.back()) << "Shift+Tab wraps back";
    Key(KeyCode::Right);
    EXPECT_EQ(Focused(), "BtnPlay");
    Key(KeyCode::Left);
    EXPECT_EQ(Focused(), order.back());

    // Play is alone on its row, over the row of round buttons: Down lands on the one below it.
    Key(KeyCode::Right);
    Key(KeyCode::Down);
    EXPECT_EQ(Focused(), "BtnStore");
    Key(KeyCode::Up);
    EXPECT_EQ(Focused(), "BtnPlay");
    // The pointer passing over another button leaves the focus where it is.
    vt::Input::InjectPointerMove(ShownItem(order.back())->screenRect().center());
    engine.StepFrames(2, kFrame);
    EXPECT_EQ(Focused(), "BtnPlay");

    // A button that is not interactive is passed over.
    auto* sound = ShownItem("BtnSound")->gameObject()->GetComponent<UIButton>();
    ASSERT_NE(sound, nullptr);
    sound->pState(State::NON_INTERACTIVE);
    engine.Step(kFrame);
    for (size_t i = 0; i < order.size(); ++i) {
        Key(KeyCode::Tab);
        EXPECT_NE(Focused(), "BtnSound");
    }

    // The ring goes round the focused button; its bright band and dark edges contrast with each other.
    uitest::RecordingContext ctx;
    vt::UIDrawLayers::DrawAll(ctx);
    const vt::Rect button = focus().focused()->GetComponent<vt::RectTransform>()->screenRect();
    bool ringed = false;
    for (const auto& call : ctx.Images()) {
        const vt::Rect& r = call.image.rect;
        if (call.image.sprite == vt::Sprites::Get("FocusRing").get() && r.x < button.x && r.y < button.y &&
            r.x + r.width > button.x + button.width && r.y + r.height > button.y + button.height)
            ringed = true;
    }
    EXPECT_TRUE(ringed);
    const float bright = Luminance(palette::kGlow), dark = Luminance(palette::kNight);
    EXPECT_GE((bright + 0.05f) / (dark + 0.05f), 3.0f);
}

// A question over the level keeps the focus and the keys inside it; Escape answers it as back; then the
// arrow keys aim again.
TEST_F(Keys, ADialogOverTheLevelKeepsTheKeys) {
    PlayLevel(0);
    ASSERT_NE(bow(), nullptr);
    vt::Input::InjectBackButton();
    engine.StepFrames(2, kFrame);
    ASSERT_TRUE(dialog()->_Visible) << "Escape in play asks to leave";
    const std::vector<std::string> inside = ReachableNames();
    EXPECT_EQ(inside, (std::vector<std::string>{"BtnYes", "BtnNo"}));
    EXPECT_FALSE(UIKeyFocus::KeysReachLevel());

    Key(KeyCode::Tab);
    const std::string first = Focused();
    EXPECT_EQ(first, "BtnYes");
    KeyTimes(KeyCode::Tab, 2);
    EXPECT_EQ(Focused(), first) << "Tab cycles within the dialog";
    Key(KeyCode::Up);
    Key(KeyCode::Left);
    EXPECT_FALSE(bow()->isPulling()) << "the arrow keys are the dialog's";

    vt::Input::InjectBackButton();
    engine.StepFrames(2, kFrame);
    ASSERT_FALSE(dialog()->_Visible) << "Escape is the dialog's No";
    EXPECT_FALSE(mainMenu()._Visible);
    EXPECT_TRUE(UIKeyFocus::KeysReachLevel());

    // A message shown while the level runs on behind it still has the keys.
    ASSERT_EQ(game()._GameState, GameState::Running);
    dialog()->SetVisibility(true);
    engine.StepFrames(2, kFrame);
    ASSERT_FALSE(UIKeyFocus::KeysReachLevel());
    Key(KeyCode::Up);
    EXPECT_FALSE(bow()->isPulling());
    dialog()->SetVisibility(false);
    engine.StepFrames(2, kFrame);

    Key(KeyCode::Up);
    EXPECT_TRUE(bow()->isPulling());
    Key(KeyCode::Space);
    EXPECT_EQ(game().pArrowUsed(), 1);
}

// The keys aim through the same entry as a drag: the same aim draws the same curve, and Space shoots
// along it. A press steps, a held key keeps moving; the pull stays within its range.
TEST_F(Keys, KeysAimLikeADragAndHeldKeysKeepMoving) {
    PlayLevel(0);
    ASSERT_NE(bow(), nullptr);
    const vt::Vector3 b = bow()->transform().position();
    const auto dots = [&] {
        std::vector<vt::Vector3> out;
        for (const auto& d : bows().m_ParabolaPoints) out.push_back(d->transform().position());
        return out;
    };

    Key(KeyCode::Space);
    EXPECT_EQ(game().pArrowUsed(), 0) << "Space without a pull shoots nothing";
    const float start = bow()->aimElevation();
    Key(KeyCode::Left);
    ASSERT_TRUE(bow()->isPulling());
    EXPECT_NEAR(bow()->pullLength(), BowArrowController::kKeyStartPull + BowArrowController::kKeyPullStep,
                1e-4f);
    EXPECT_LT(ParkedDots(), static_cast<int>(bows().m_ParabolaPoints.size())) << "the curve shows";
    Key(KeyCode::Down);
    EXPECT_NEAR(bow()->aimElevation(), start - 1.0f, 1e-3f);

    // Held: past the delay the aim turns at its speed; the pull stops at full.
    constexpr float kHeld = 1.5f;
    vt::Input::InjectKeyDown(KeyCode::Up);
    vt::Input::InjectKeyDown(KeyCode::Left);
    engine.Advance(kHeld, kFrame);
    vt::Input::InjectKeyUp(KeyCode::Up);
    vt::Input::InjectKeyUp(KeyCode::Left);
    engine.Step(kFrame);
    const float elevation = bow()->aimElevation();
    const float expected =
        1.0f + (kHeld - BowArrowController::kKeyHoldDelay) * BowArrowController::kKeyTurnSpeed;
    EXPECT_NEAR(elevation - (start - 1.0f), expected, 3.0f);
    EXPECT_FLOAT_EQ(bow()->pullLength(), 1.0f);
    const std::vector<vt::Vector3> keyed = dots();

    // A drag to the same aim draws the same curve.
    bow()->CancelPull();
    const float rad = elevation * vt::Mathf::Deg2Rad;
    const vt::Vector3 pullPoint{b.x - 3.5f * std::cos(rad), b.y - 3.5f * std::sin(rad), 0};
    Press({b.x - 0.5f, b.y, 0});
    Drag(pullPoint);
    const std::vector<vt::Vector3> dragged = dots();
    ASSERT_EQ(keyed.size(), dragged.size());
    for (size_t i = 0; i < keyed.size(); ++i)
        EXPECT_LT(vt::Vector3::Distance(keyed[i], dragged[i]), 0.05f) << "dot " << i;
    bow()->CancelPull();
    Release(pullPoint);
    ASSERT_EQ(game().pArrowUsed(), 0);

    // The keys pick up from the bow's aim; Space shoots at the pull shown.
    Key(KeyCode::Left);
    ASSERT_NEAR(bow()->aimElevation(), elevation, 0.1f);
    Key(KeyCode::Space);
    EXPECT_EQ(game().pArrowUsed(), 1);
    EXPECT_FALSE(bow()->isPulling());
    EXPECT_EQ(ParkedDots(), static_cast<int>(bows().m_ParabolaPoints.size())) << "the shot clears the curve";
    auto flying = FlyingArrows();
    ASSERT_EQ(flying.size(), 1u);
    const vt::Vector2 v = flying[0]->m_Rigidbody->velocity();
    EXPECT_NEAR(v.Magnitude(), 12.0f * (BowArrowController::kKeyStartPull + BowArrowController::kKeyPullStep),
                0.3f);
    EXPECT_NEAR(std::atan2(v.y, v.x) * vt::Mathf::Rad2Deg, elevation, 2.0f);
}

// The settings' sliders take the focus in turn; Left and Right step the focused one instead of leaving.
TEST_F(Keys, LeftAndRightStepAFocusedSlider) {
    Tap("BtnSettings");
    engine.StepFrames(30, kFrame);
    std::vector<vt::Slider*> sliders;
    for (const auto& r : UIKeyFocus::FindReachable())
        if (r.slider) sliders.push_back(r.slider);
    ASSERT_FALSE(sliders.empty()) << ::testing::PrintToString(ReachableNames());

    Key(KeyCode::Tab);
    for (int i = 0; i < 20 && focus().focused() != sliders[0]->gameObject(); ++i) Key(KeyCode::Tab);
    ASSERT_EQ(focus().focused(), sliders[0]->gameObject());
    const float before = sliders[0]->value();
    const float step = (sliders[0]->maxValue - sliders[0]->minValue) / UIKeyFocus::kSliderSteps;
    Key(KeyCode::Left);
    EXPECT_NEAR(sliders[0]->value(), std::max(before - step, sliders[0]->minValue), 1e-4f);
    EXPECT_EQ(focus().focused(), sliders[0]->gameObject()) << "the focus stays on the slider";
    Key(KeyCode::Right);
    EXPECT_NEAR(sliders[0]->value(), before, 1e-4f);
    Key(KeyCode::Return);
    EXPECT_NEAR(sliders[0]->value(), before, 1e-4f) << "Enter leaves a slider as it is";
}

// A bow that shoots to the left takes the keys mirrored: Right pulls, Up still raises the aim.
TEST_F(Keys, ABowShootingLeftPullsWithRight) {
    PlayLevel(0);
    ASSERT_NE(bow(), nullptr);
    bow()->transform().SetRotation(vt::Quaternion::Euler(0, 0, 180));
    Key(KeyCode::Right);
    ASSERT_TRUE(bow()->isPulling());
    EXPECT_NEAR(bow()->pullLength(), BowArrowController::kKeyStartPull + BowArrowController::kKeyPullStep,
                1e-4f);
    Key(KeyCode::Left);
    EXPECT_NEAR(bow()->pullLength(), BowArrowController::kKeyStartPull, 1e-4f) << "Left eases it";
    KeyTimes(KeyCode::Up, 10);
    EXPECT_NEAR(bow()->aimElevation(), 10.0f, 1e-3f);
    EXPECT_NEAR(bow()->transform().eulerAngles().z, 170.0f, 1e-3f);
    Key(KeyCode::Space);
    auto flying = FlyingArrows();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_LT(flying[0]->m_Rigidbody->velocity().x, 0.0f);
    EXPECT_GT(flying[0]->m_Rigidbody->velocity().y, 0.0f);
}

// The policy gate from the keyboard: the first key goes to Accept, the main action, though "Read the
// policy" comes first in reading order; Enter accepts and opens the game.
TEST_F(Keys, ThePolicyGateStartsOnAccept) {
    engine.LoadSceneNow(kStartScene);
    engine.StepFrames(2, kFrame);
    ASSERT_EQ(ReachableNames(), (std::vector<std::string>{"BtnPolicy", "BtnAccept", "BtnDecline"}));
    Key(KeyCode::Tab);
    EXPECT_EQ(Focused(), "BtnAccept");
    Key(KeyCode::Return);
    engine.StepFrames(4, kFrame);
    EXPECT_EQ(vt::SceneManager::ActiveSceneName(), kGamePlayScene);
}
