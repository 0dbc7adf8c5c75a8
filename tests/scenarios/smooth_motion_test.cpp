// What the player sees of physics moves on every frame: at 60 frames a second (physics runs at 50) a
// flying arrow and the pieces of the target it bursts are never shown standing still for a frame and
// then jumping twice as far.
#include <algorithm>
#include <vector>

#include "level_objects/target.h"
#include "platform/physics/rigidbody2d.h"
#include "support/gameplay_fixture.h"

using namespace vantrel;

namespace {

using Gameplay = test::GameplayFixture;

// How far each tracked object is shown to move from one frame to the next, over `frames` frames.
constexpr float kFrame = 1.0f / 60.0f;

std::vector<float> FrameSteps(vt::Engine& engine, const std::vector<vt::Transform*>& tracked, int frames) {
    std::vector<float> steps;
    std::vector<vt::Vector3> last;
    for (vt::Transform* t : tracked) last.push_back(t->position());
    for (int f = 0; f < frames; ++f) {
        engine.Step(kFrame);
        for (size_t i = 0; i < tracked.size(); ++i) {
            const vt::Vector3 now = tracked[i]->position();
            steps.push_back((now - last[i]).Magnitude());
            last[i] = now;
        }
    }
    return steps;
}

void ExpectEven(const std::vector<float>& steps, const char* what) {
    ASSERT_FALSE(steps.empty());
    const auto [least, most] = std::minmax_element(steps.begin(), steps.end());
    EXPECT_GT(*least, 0.0f) << what << " stood still for a frame";
    // The speed changes slowly, so from frame to frame the shown step changes little.
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_LT(std::max(steps[i], steps[i - 1]) / std::max(std::min(steps[i], steps[i - 1]), 1e-6f), 1.5f)
            << what << " jumped at frame " << i;
}

TEST_F(Gameplay, AFlyingArrowAndTheBurstPiecesMoveOnEveryFrame) {
    PlayLevel(0);
    std::vector<Target*> targets = LevelTargets();
    ASSERT_FALSE(targets.empty());
    Target* target = targets[0];
    ShootAt(target->transform().position());
    std::vector<Arrow*> flying = FlyingArrows();
    ASSERT_EQ(flying.size(), 1u);
    engine.Step(kFrame);  // the first step after the release
    ExpectEven(FrameSteps(engine, {&flying[0]->transform()}, 15), "the arrow");

    for (int i = 0; i < 120 && !target->IsBursted(); ++i) engine.Step(kFrame);
    ASSERT_TRUE(target->IsBursted());
    std::vector<vt::Transform*> pieces;
    for (const auto& piece : target->m_RigidBodies)
        if (piece) pieces.push_back(&piece->transform());
    ASSERT_FALSE(pieces.empty());
    engine.Step(kFrame);  // thrown
    ExpectEven(FrameSteps(engine, pieces, 20), "a burst piece");
}

}  // namespace
