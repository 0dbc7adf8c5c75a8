// The launch counter: the first start creates the skin unlock data, every later start reads it back.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "game_content.h"
#include "items/skins_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "services/game_lauch_manager.h"
#include "support/temp_prefs.h"

using namespace vantrel;

namespace {

// Plays one launch after another in a single process: Start wakes a new skin manager and counter
// each time, while the preferences carry the state from one launch to the next.
class LaunchCounter : public ::testing::Test {
protected:
    vt::Engine engine;
    test::TempPrefs prefs;  // after the engine, which starts from a fresh process state (closed preferences)

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(LoadGameContent(std::string(VANTREL_SOURCE_DIR) + "/content", error)) << error;
    }
    // One start of the scene: a skin manager over the game's catalogue, then the counter as it wakes.
    SkinsManager* Start() {
        auto* skins = engine.scene().CreateGameObject("Skins")->AddComponent<SkinsManager>();
        skins->m_ItemsConfig = ItemsCatalogue();
        vt::GameObject* counter = engine.scene().CreateGameObject("Launch");
        // Kept inactive until its skin manager is set, because the counter does its work as it
        // wakes. Added to an active object it would wake without a manager, log an error and count
        // nothing, as the last test shows.
        counter->SetActive(false);
        counter->AddComponent<GameLauchManager>()->m_SkinManager = skins;
        counter->SetActive(true);
        return skins;
    }
};

TEST_F(LaunchCounter, TheFirstStartCreatesTheUnlockDataAndLaterStartsReadIt) {
    SkinsManager* first = Start();
    EXPECT_EQ(vt::Prefs::GetInt("Launch_Number"), 1);
    ASSERT_TRUE(vt::Prefs::HasKey("ItemsLockData"));
    const std::string firstSkin = ItemsCatalogue()->m_NormalItems[0].m_ItemId;
    const std::string secondSkin = ItemsCatalogue()->m_NormalItems[1].m_ItemId;
    EXPECT_EQ(first->pSelectedItemId, firstSkin);
    // This mark tells the two paths apart: freshly created lock data has no declined skin, so
    // finding it after the second start proves that the data was read.
    first->SetClaimPending(secondSkin);

    prefs.Reopen();
    vt::LogCapture log;
    SkinsManager* second = Start();
    EXPECT_EQ(vt::Prefs::GetInt("Launch_Number"), 2);
    EXPECT_TRUE(second->GetNormalItemsLockData()[1]._IsClaimPending) << "read back, not created afresh";
    EXPECT_FALSE(log.Contains(vt::LogLevel::Error, ""));
}

TEST_F(LaunchCounter, ALostOrDamagedCountKeepsTheUnlockDataAndNeverWraps) {
    const std::string secondSkin = ItemsCatalogue()->m_NormalItems[1].m_ItemId;
    // Made once, before the loop. All four starts below work on the same stored skins, so the mark
    // has to survive each of them.
    Start()->SetClaimPending(secondSkin);
    // A missing, zero or negative count becomes 1, as on a first start, yet the skins already
    // stored must not be created anew. The largest int stays as it is, since adding one would
    // overflow.
    const struct {
        int stored;  // INT_MIN: the key is deleted
        int after;
    } cases[] = {{0, 1},
                 {-7, 1},
                 {std::numeric_limits<int>::min(), 1},
                 {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        if (c.stored == std::numeric_limits<int>::min())
            vt::Prefs::DeleteKey("Launch_Number");
        else
            vt::Prefs::SetInt("Launch_Number", c.stored);
        prefs.Reopen();
        SkinsManager* again = Start();
        EXPECT_TRUE(again->GetNormalItemsLockData()[1]._IsClaimPending) << "the stored skins are kept";
        EXPECT_EQ(vt::Prefs::GetInt("Launch_Number"), c.after);
    }
}

TEST_F(LaunchCounter, WithoutASkinManagerNothingIsCounted) {
    vt::LogCapture log;
    // The object is active, so the counter wakes inside AddComponent, before a manager could be
    // assigned.
    engine.scene().CreateGameObject("Launch")->AddComponent<GameLauchManager>();
    EXPECT_TRUE(log.Contains(vt::LogLevel::Error, "no skin manager"));
    // With no count written, a later start that has a manager still begins at 1.
    EXPECT_FALSE(vt::Prefs::HasKey("Launch_Number"));
}

}  // namespace
