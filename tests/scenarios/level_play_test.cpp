// Whole levels of the real content played through the pointer, as a player would.
#include "ads/ads_manager.h"
#include "ads/reward.h"
#include "bow/arrow.h"
#include "core/level_timer.h"
#include "effects/pool_manager.h"
#include "level_objects/burst_particles.h"
#include "level_objects/non_shooting_item.h"
#include "level_objects/object_follow_path.h"
#include "level_objects/target.h"
#include "platform/content/content.h"
#include "platform/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/prefs.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"
#include "platform/ui/text.h"
#include "support/gameplay_fixture.h"
#include "ui/screens/ui_game_over.h"
#include "ui/screens/ui_game_play.h"
#include "ui/screens/ui_level_complete_v2.h"
#include "ui/screens/ui_level_timer.h"
#include "ui/screens/ui_powerup_reward_claim_db.h"
#include "ui/ui_item.h"
#include "ui/ui_manager.h"

using namespace vantrel;

using Outcome = test::GameplayFixture;

TEST_F(Outcome, Level1IsWonByAimedShots) {
    PlayLevelNamed("Level_01");
    ASSERT_EQ(levels().pCurrentLevel(), 0);
    WinByAimedShots();
    ASSERT_EQ(game()._GameState, GameState::Win);
    engine.Advance(2.5f, kFrame);
    EXPECT_TRUE(levelComplete()._Visible);
    EXPECT_EQ(vt::Prefs::GetInt("LevelNumber"), 1);
}

// Against a 20 s level timer, aimed one target at a time: the arrow through the blue target falls on
// the green one on its ledge, so three arrows win (three stars).
TEST_F(Outcome, Level12IsWonAgainstItsTimer) {
    PlayLevelNamed("Level_12");
    LevelTimer* timer = vt::FindObjectOfType<LevelTimer>();
    ASSERT_NE(timer, nullptr);
    auto* screen = vt::FindObjectOfType<UILevelTimer>(true);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->_Visible);
    EXPECT_FLOAT_EQ(timer->m_TimeLimit, 20.0f);
    EXPECT_GT(timer->mCurrentTime, 18.9f) << "the clock waited for the opening message";
    WinByAimedShots();
    ASSERT_EQ(game()._GameState, GameState::Win);
    EXPECT_EQ(game().pArrowUsed(), 3);
    EXPECT_EQ(levels().GetLevelStars(levels().pCurrentLevel() + 1, game().pArrowUsed()), 2);
    EXPECT_GT(timer->mCurrentTime, 5.0f);
    engine.Advance(2.5f, kFrame);
    EXPECT_TRUE(levelComplete()._Visible);
    EXPECT_FALSE(screen->_Visible) << "the timer hides under the end screen";
}
