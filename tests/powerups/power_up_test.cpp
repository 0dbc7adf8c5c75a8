// The HUD power-ups played through the pointer in the real gameplay scene: the counts and their labels,
// the hammer, and the long-trajectory arrow.
#include <algorithm>

#include "bow/trajectory_preview.h"
#include "core/currency_manager.h"
#include "level_objects/sequence_target.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "powerups/booster_manager.h"
#include "powerups/hammer_power_up.h"
#include "powerups/reward_manager.h"
#include "powerups/ui_power_up.h"
#include "support/gameplay_fixture.h"
#include "ui/screens/ui_power_up_store_menu.h"
#include "ui/screens/ui_powerup_reward_claim_db.h"
#include "ui/screens/ui_store.h"
#include "ui/ui_button.h"

namespace test {
namespace {

using vantrel::RewardManager;

class PowerUps : public GameplayFixture {
protected:
    // The panel shows once the controls tutorial is done, its buttons once their own tutorials are.
    void UnlockPanel() {
        for (const char* tutorial : {"Controls", "HammerButtonPress", "LongTrajectoryArrow"})
            vt::Prefs::SetInt(tutorial, 1);
    }
    RewardManager& rewards() { return *vt::FindObjectOfType<RewardManager>(); }
    vantrel::UIPowerUp& panel() { return *vt::FindObjectOfType<vantrel::UIPowerUp>(true); }
    std::string Label(const char* button) {
        vantrel::UIButton* b = std::string(button) == "BtnHammer" ? panel().m_BtnHammer.get()
                                                                  : panel().m_BtnLongTrajectoryArrow.get();
        return b->pText().value_or("<none>");
    }
    int Count(const char* name) { return RewardManager::GetPowerUpQuantityFromName(name); }
    int Hammers() { return static_cast<int>(vt::FindObjectsOfType<vantrel::HammerPowerUp>().size()); }
    // The coins and power-up store, open on its power-up tab.
    bool StoreShown() {
        auto* store = vt::FindObjectOfType<vantrel::UIStore>(true);
        return store && store->_Visible && store->m_UIPowerUpStoreMenu->_Visible;
    }
    // Plays a level with this many of each power-up owned.
    void PlayWith(const std::string& level, int hammers, int longArrows) {
        UnlockPanel();
        vt::Prefs::SetInt(RewardManager::kHammer, hammers);
        vt::Prefs::SetInt(RewardManager::kLongTrajectoryHint, longArrows);
        PlayLevelNamed(level);
    }
    void TapWorld(vt::Vector3 world) {
        Press(world);
        Release(world);
    }
};

TEST_F(PowerUps, LabelsFollowTheStoredCountsAndTheTutorialsAndSurviveARestartOfTheScene) {
    // First run: nothing owned, and the tutorials not done yet.
    PlayLevel(0);
    EXPECT_EQ(Count(RewardManager::kHammer), 0);
    EXPECT_EQ(Label("BtnHammer"), "");
    EXPECT_EQ(Label("BtnLongTrajectoryArrow"), "");
    UnlockPanel();
    PlayLevel(0);
    EXPECT_EQ(Label("BtnHammer"), "+");
    EXPECT_TRUE(panel()._Visible);
    EXPECT_EQ(panel().m_BtnHammer->pState(), vantrel::State::INTERACTIVE);

    // Claims add (1, or 2 after the video) and relabel at once; the count is kept under the name.
    rewards().SavePowerupQuantity(RewardManager::kHammer, 1);
    rewards().SavePowerupQuantity(RewardManager::kHammer, 2);
    rewards().OnPowerUpAdded(RewardManager::kLongTrajectoryHint, 1);
    EXPECT_EQ(Label("BtnHammer"), "3");
    EXPECT_EQ(Label("BtnLongTrajectoryArrow"), "1");
    EXPECT_EQ(vt::Prefs::GetInt("Hammer", 0), 3);

    ASSERT_TRUE(engine.LoadSceneNow(vantrel::kGamePlayScene));
    engine.StepFrames(3, kFrame);
    PlayLevel(0);
    EXPECT_EQ(Label("BtnHammer"), "3");
    EXPECT_EQ(Label("BtnLongTrajectoryArrow"), "1");
    const auto* data = std::any_cast<vantrel::PowerUpUIButtonInfo>(&panel().m_BtnHammer->pData());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->_Quantity, 3);
}

// Before its lesson a power-up's button does nothing, unless the player owns one (bought in the store):
// then it works at once from the next level on.
TEST_F(PowerUps, ABoughtPowerUpWorksBeforeItsLesson) {
    vt::Prefs::SetInt("Controls", 1);
    PlayLevel(1);
    EXPECT_EQ(panel().m_BtnHammer->pState(), vantrel::State::NON_INTERACTIVE);
    rewards().OnPowerUpAdded(RewardManager::kHammer, 1);
    PlayLevel(1);
    EXPECT_EQ(panel().m_BtnHammer->pState(), vantrel::State::INTERACTIVE);
    EXPECT_EQ(panel().m_BtnLongTrajectoryArrow->pState(), vantrel::State::NON_INTERACTIVE);
    Tap("BtnHammer");
    EXPECT_EQ(Hammers(), 1);
    EXPECT_EQ(Count(RewardManager::kHammer), 0);
}

TEST_F(PowerUps, GrantsReachTheCountsTheButtonsAndTheCoins) {
    PlayWith("Level_01", 0, 0);
    // The reward dialog offers a real power-up with its icon; claiming it adds one.
    const vantrel::RewardInfo drawn = rewards().GetRandomPowerUpInfo();
    ASSERT_NE(rewards().GetPowerupInfoFromName(drawn._PowerupName), nullptr);
    EXPECT_NE(drawn._PowerUpIcon, nullptr);
    vantrel::UIManager::Instance->_UIPowerupClaimDb->Show(drawn);
    Tap("BtnClaim");
    EXPECT_EQ(Count(drawn._PowerupName.c_str()), 1);

    // A purchase makes a button at zero work in the same level.
    rewards().OnPowerUpAdded(RewardManager::kHammer, 1);
    EXPECT_EQ(Label("BtnHammer"), "1");
    Tap("BtnHammer");
    EXPECT_EQ(Hammers(), 1);
    EXPECT_FALSE(StoreShown());

    // A currency entry pays coins and keeps no count.
    vantrel::RewardInfo coins;
    coins._PowerupName = "Coins";
    coins._IsCurrency = true;
    rewards().m_PowerupInfo.push_back(coins);
    const int before = vantrel::CurrencyManager::pInstance->pTotalCoins();
    rewards().OnPowerUpAdded("Coins", 5);
    EXPECT_EQ(vantrel::CurrencyManager::pInstance->pTotalCoins(), before + 5);
    EXPECT_FALSE(vt::Prefs::HasKey("Coins"));
}

TEST_F(PowerUps, APowerUpAtZeroOpensTheStoreAndIsNotUsed) {
    for (const char* button : {"BtnHammer", "BtnLongTrajectoryArrow"}) {
        SCOPED_TRACE(button);
        PlayWith("Level_01", 0, 0);
        ASSERT_FALSE(StoreShown());
        Tap(button);
        EXPECT_TRUE(StoreShown());
        EXPECT_EQ(Hammers(), 0);
        EXPECT_EQ(Count(RewardManager::kHammer), 0);
        EXPECT_EQ(Count(RewardManager::kLongTrajectoryHint), 0);
        EXPECT_FALSE(rewards().mIsUsingPowerUp);
        vt::FindObjectOfType<vantrel::UIStore>(true)->SetVisibility(false);
    }
}

TEST_F(PowerUps, TheHammerSmashesExactlyTheNextTappedTargetAndCountsIt) {
    PlayWith("Level_01", 1, 0);
    const int destroyed = game().mNumDestroyedTargets;
    auto targets = LevelTargets();
    ASSERT_FALSE(targets.empty());
    Tap("BtnHammer");
    ASSERT_EQ(Hammers(), 1);
    EXPECT_EQ(Count(RewardManager::kHammer), 0) << "spent when it is spawned";
    EXPECT_EQ(Label("BtnHammer"), "+");

    // A second press while it waits is ignored, even at zero (no store).
    Tap("BtnHammer");
    EXPECT_EQ(Hammers(), 1);
    EXPECT_FALSE(StoreShown());

    // A tap on empty sky leaves it waiting.
    const vt::Vector3 b = bow()->transform().position();
    TapWorld({b.x + 2, b.y + 6, 0});
    engine.Advance(0.5f, kFrame);
    EXPECT_EQ(Hammers(), 1);
    EXPECT_EQ(game().mNumDestroyedTargets, destroyed);

    vantrel::Target* struck = targets.back();
    TapWorld(struck->transform().position());
    engine.Advance(0.5f, kFrame);  // the swing lands
    EXPECT_TRUE(struck->IsBursted());
    for (vantrel::Target* t : targets) {
        if (t != struck) {
            EXPECT_FALSE(t->IsBursted());
        }
    }
    EXPECT_EQ(game().mNumDestroyedTargets, destroyed + 1);
    EXPECT_EQ(Hammers(), 0);
    EXPECT_FALSE(rewards().mIsUsingPowerUp) << "the strike frees the buttons";

    // Gone with its strike: the next tap on a target does nothing, and the empty hammer opens the store.
    if (targets.size() > 1) {
        TapWorld(targets.front()->transform().position());
        engine.Advance(0.5f, kFrame);
        EXPECT_FALSE(targets.front()->IsBursted());
    }
    Tap("BtnHammer");
    EXPECT_TRUE(StoreShown());
}

TEST_F(PowerUps, SmashingTheLastTargetWinsAndAHammerWithNothingToSmashCostsNothing) {
    PlayWith("Level_01", 2, 0);
    auto targets = LevelTargets();
    for (size_t i = 1; i < targets.size(); ++i) targets[i]->BurstTarget();
    Tap("BtnHammer");
    TapWorld(targets[0]->transform().position());
    engine.Advance(0.5f, kFrame);
    EXPECT_EQ(game()._GameState, vantrel::GameState::Win);
    EXPECT_EQ(Count(RewardManager::kHammer), 1);

    Tap("BtnHammer");
    EXPECT_EQ(Hammers(), 0);
    EXPECT_EQ(Count(RewardManager::kHammer), 1);
    EXPECT_FALSE(rewards().mIsUsingPowerUp);
}

TEST_F(PowerUps, AHammeredSequenceDotCountsAsItsHitInTheSequence) {
    PlayWith("Level_06", 1, 0);
    vantrel::SequenceTarget* second = nullptr;
    for (vantrel::Target* t : LevelTargets())
        if (t->gameObject()->name == "Sequence_2") second = dynamic_cast<vantrel::SequenceTarget*>(t);
    ASSERT_NE(second, nullptr);
    Tap("BtnHammer");
    TapWorld(second->transform().position());
    engine.Advance(0.5f, kFrame);
    EXPECT_TRUE(second->IsBursted());
    ASSERT_NE(game().GetLevelFailReason(), nullptr) << "out of turn: the sequence must hear of it";
    EXPECT_EQ(game().GetLevelFailReason()->_Reason, vantrel::eLevelFailReason::WrongSequence);
}

TEST_F(PowerUps, TheLongTrajectoryArrowShowsALongerCurveAndIsUsedOnce) {
    PlayWith("Level_01", 0, 1);
    const vt::Vector3 b = bow()->transform().position();
    const vt::Vector3 pull{b.x - 0.3f, b.y - 3.0f, 0};  // full pull, nearly straight up
    // Where the preview of this pull, held, ends: the last dot shown of the first flight path.
    auto end = [&] {
        Press({b.x - 0.5f, b.y, 0});
        Drag(pull);
        vt::Vector3 last{0, 1e9f, 0};
        for (size_t i = 0; i < 30; ++i)
            if (bows().m_ParabolaPoints[i]->activeSelf())
                last = bows().m_ParabolaPoints[i]->transform().position();
        return last;
    };
    const std::string normalName = bow()->loadedArrow()->name;
    // The usual curve ends while the arrow still climbs or hangs high over the bow.
    EXPECT_GT(end().y, b.y + 2.0f);
    Release(pull);
    engine.Advance(4.0f, kFrame);  // that arrow has come down, the next is loaded
    ASSERT_NE(bow()->loadedArrow(), nullptr);

    Tap("BtnLongTrajectoryArrow");
    ASSERT_NE(bow()->loadedArrow(), nullptr);
    EXPECT_NE(bow()->loadedArrow()->name, normalName);
    EXPECT_EQ(Count(RewardManager::kLongTrajectoryHint), 0);
    // The long one follows it back down, below the bow.
    EXPECT_LT(end().y, b.y);
    Release(pull);
    EXPECT_FALSE(rewards().mIsUsingPowerUp) << "freed by its release";

    // The next arrow is the normal one again, and the empty button now opens the store.
    engine.Advance(1.2f, kFrame);
    ASSERT_NE(bow()->loadedArrow(), nullptr);
    EXPECT_EQ(bow()->loadedArrow()->name, normalName);
    Tap("BtnLongTrajectoryArrow");
    EXPECT_TRUE(StoreShown());
}

TEST_F(PowerUps, ALongTrajectoryArrowPressedDuringTheReloadIsStillTheOneShot) {
    PlayWith("Level_01", 0, 1);
    const vt::Vector3 b = bow()->transform().position();
    Shoot({b.x - 1.0f, b.y + 2.5f, 0});  // into the grass
    Tap("BtnLongTrajectoryArrow");
    engine.Advance(1.2f, kFrame);  // the reload after the shot
    ASSERT_NE(bow()->loadedArrow(), nullptr);
    EXPECT_NE(bow()->loadedArrow()->name.find("LongTrajectory"), std::string::npos);
    EXPECT_TRUE(rewards().mIsUsingPowerUp);
}

TEST_F(PowerUps, NoLongTrajectoryArrowAfterTheLastArrowOfTheLevel) {
    PlayWith("Level_01", 0, 1);
    SpendArrows();  // the last one is still in the air
    Tap("BtnLongTrajectoryArrow");
    EXPECT_EQ(bow()->loadedArrow(), nullptr) << "no shot beyond the level's arrows";
    EXPECT_EQ(Count(RewardManager::kLongTrajectoryHint), 1);
    EXPECT_FALSE(rewards().mIsUsingPowerUp);
}

TEST_F(PowerUps, ABoosterPressedOverTheLongArrowComesWithTheNextArrow) {
    PlayWith("Level_01", 0, 1);
    const vt::Vector3 b = bow()->transform().position();
    Tap("BtnLongTrajectoryArrow");
    Tap("BtnGhostArrow");
    ASSERT_NE(bow()->loadedArrow(), nullptr);
    EXPECT_NE(bow()->loadedArrow()->name.find("LongTrajectory"), std::string::npos) << "not swapped away";
    Shoot({b.x - 1.0f, b.y + 2.5f, 0});
    EXPECT_EQ(vantrel::BoosterManager::pInstance->pArmedBooster(), vantrel::eBooster::GhostArrow)
        << "the long arrow's shot does not spend the booster";
    engine.Advance(1.2f, kFrame);
    ASSERT_NE(bow()->loadedArrow(), nullptr);
    EXPECT_NE(bow()->loadedArrow()->name.find("Ghost"), std::string::npos);
}

}  // namespace
}  // namespace test
