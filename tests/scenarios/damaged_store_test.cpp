// The real game opened over a damaged preference store: it always reaches a playable level, and what the
// player earned survives every entry that did not.
#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "audio/sound_manager.h"
#include "core/currency_manager.h"
#include "platform/prefs.h"
#include "platform/ui/text.h"
#include "support/gameplay_fixture.h"
#include "ui/ui_manager.h"

using namespace vantrel;

namespace {

class DamagedStore : public test::GameplayFixture {
protected:
    void SetUp() override {}  // each test damages the store first, then opens the game

    void WriteStore(const std::string& bytes) {
        const std::filesystem::path file = vt::Prefs::FilePath();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        prefs.Reopen();
    }
    // Opens the game and presses Play; true when a level stands ready with its HUD.
    void OpenAndPlay() {
        OpenGame();
        if (HasFatalFailure()) return;
        Tap("BtnPlay");
        engine.StepFrames(3, kFrame);
        DismissMessage();
        engine.Advance(1.05f, kFrame);
    }
    void ExpectPlayableLevel(int index) {
        EXPECT_EQ(levels().pCurrentLevel(), index);
        EXPECT_NE(levels().levelObject(), nullptr) << "a level is built";
        EXPECT_TRUE(UIManager::Instance->_UIGamePlay->_Visible) << "the HUD shows";
        EXPECT_FALSE(mainMenu()._Visible);
    }
};

TEST_F(DamagedStore, AStoredLevelPastTheTableOpensTheLastLevel) {
    vt::Prefs::SetInt("LevelNumber", std::numeric_limits<int>::max());
    OpenAndPlay();
    ExpectPlayableLevel(levels().mMaxLevels() - 1);
}

TEST_F(DamagedStore, ABadEntryCostsOnlyItself) {
    // "GameSound" holds a type the store does not know; the level reached and the coins are kept.
    WriteStore(R"({"GameSound":{"bool":true},"LevelNumber":{"int":2},"TotalCoins":{"int":500}})");
    OpenAndPlay();
    ExpectPlayableLevel(2);
    EXPECT_EQ(CurrencyManager::pInstance->pTotalCoins(), 500);
}

TEST_F(DamagedStore, AStoreNestedPastWhatIsParsedIsSetAsideAndTheGameStartsFresh) {
    WriteStore(std::string(200000, '['));
    OpenAndPlay();
    ExpectPlayableLevel(0);
}

}  // namespace

namespace {
TEST_F(DamagedStore, StoredVolumesAndCountsShowWithinTheirRange) {
    vt::Prefs::SetFloat("GameSound", std::nanf(""));
    vt::Prefs::SetInt("SplitShotCount", -4);
    OpenAndPlay();
    EXPECT_FLOAT_EQ(SoundManager::pSfxVolume(), 1.0f) << "a volume that is no number is the default";
    EXPECT_EQ(UIManager::Instance->_UIGamePlay->m_TxtSplitShotCount->text, "0");
}
}  // namespace
