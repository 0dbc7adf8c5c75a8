// The levels of the special rules played through the pointer: the order of numbered dots, the birds that
// must not be shot and the group of dots marching off the screen.

#include "level_objects/non_shooting_item.h"
#include "level_objects/screen_crossing_targets.h"
#include "platform/scene.h"
#include "support/gameplay_fixture.h"
#include "ui/screens/ui_game_over.h"
#include "ui/screens/ui_level_complete_v2.h"

using namespace vantrel;

namespace {

class RuleLevels : public test::GameplayFixture {
protected:
    vt::Vector3 At(const std::string& name) {
        vt::GameObject* o = engine.scene().Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->transform().position() : vt::Vector3{};
    }
    // Shoots at the named object and lets the arrow land and the next one load.
    void ShootAtNamed(const std::string& name) {
        ShootAt(At(name));
        engine.Advance(2.5f, kFrame);
    }
    template <class Pred>
    void WaitUntil(Pred done, float most = 10.0f) {
        for (float t = 0; t < most && !done(); t += kFrame) engine.Step(kFrame);
        ASSERT_TRUE(done()) << "still waiting after " << most << " s";
    }
    // Won with three arrows, worth this many stars, and the level-complete screen follows.
    void ExpectWonAndShown(int stars) {
        EXPECT_EQ(game()._GameState, GameState::Win);
        EXPECT_EQ(game().pArrowUsed(), 3);
        EXPECT_EQ(levels().GetLevelStars(levels().pCurrentLevel() + 1, game().pArrowUsed()), stars);
        engine.Advance(2.5f, kFrame);
        EXPECT_TRUE(levelComplete()._Visible);
        EXPECT_FALSE(gameOver()._Visible);
    }
};

}  // namespace

TEST_F(RuleLevels, Level6IsWonByTheNumberedDotsInOrder) {
    PlayLevelNamed("Level_06");
    for (const char* dot : {"Sequence_1", "Sequence_2", "Sequence_3"}) {
        ShootAtNamed(dot);
        ASSERT_FALSE(gameOver()._Visible) << dot;
    }
    EXPECT_EQ(game().pArrowUsed(), 3);
    ExpectWonAndShown(3);
}

TEST_F(RuleLevels, Level6ShootingTheNearestDotFirstLosesAsItBursts) {
    PlayLevelNamed("Level_06");
    ShootAt(At("Sequence_3"));
    for (int i = 0; i < 150 && !gameOver()._Visible; ++i) engine.Step(kFrame);
    ASSERT_TRUE(gameOver()._Visible);
    EXPECT_EQ(game().GetLevelFailReason()->_Reason, eLevelFailReason::WrongSequence);
    EXPECT_EQ(game().mNumDestroyedTargets, 1) << "the failure comes with the burst, not 3 s later";
}

TEST_F(RuleLevels, Level7IsWonByWaitingForTheBirdsToPass) {
    PlayLevelNamed("Level_07");
    const std::string level = "Level_07(Clone)/";
    ShootAtNamed("Target_Red_1");  // over both birds
    // The yellow dot once the near bird has swung up and away to the left of its loop.
    WaitUntil([&] {
        const vt::Vector3 bird = At(level + "Bird_1/Flyer");
        return bird.x < -0.6f && bird.y > 1.2f;
    });
    ShootAtNamed("Target_Yellow_1");
    // The green dot once the far bird dips under its loop's middle, on its way back right.
    WaitUntil([&] {
        const vt::Vector3 bird = At(level + "Bird_2/Flyer");
        return bird.x < 4.6f && bird.y < -1.8f;
    });
    ShootAtNamed("Target_Green_1");
    for (NonShootingItem* bird : vt::FindObjectsOfType<NonShootingItem>()) EXPECT_FALSE(bird->isHit());
    EXPECT_NE(game()._GameState, GameState::Win) << "with birds about, the win waits 3 s";
    engine.Advance(3.0f, kFrame);
    ExpectWonAndShown(1);
}

TEST_F(RuleLevels, Level8IsWonByShootingTheRisingDotsBeforeTheyLeave) {
    PlayLevelNamed("Level_08");  // the group's dialog is acknowledged as the level starts
    auto* group = vt::FindObjectOfType<ScreenCrossingTargets>();
    ASSERT_NE(group, nullptr);
    const vt::Vector3 rising{0, group->m_MoveSpeed, 0};
    for (const char* dot : {"Target_Green_1", "Target_Blue_1", "Target_Red_1"}) {
        LeadShotAt(LevelPart(dot), rising);
        engine.Advance(2.5f, kFrame);
    }
    EXPECT_FALSE(group->enabled()) << "the group stops once its dots have burst";
    ExpectWonAndShown(3);
}
