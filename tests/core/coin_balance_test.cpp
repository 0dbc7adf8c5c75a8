// The coin balance: stored at every write and announced once per write, also when it does not change;
// the scene's start announces the stored balance to whoever subscribed before it.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/currency_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "support/temp_prefs.h"

using namespace vantrel;

TEST(CoinBalance, EveryWriteIsStoredAndAnnouncedOnce) {
    vt::Engine engine;
    test::TempPrefs prefs;
    vt::Prefs::SetInt("TotalCoins", 40);
    auto* coins = engine.scene().CreateGameObject("Coins")->AddComponent<CurrencyManager>();
    EXPECT_EQ(CurrencyManager::pInstance.get(), coins);
    std::vector<int> heard;
    coins->OnCoinsUpdate.Add([&](int balance) { heard.push_back(balance); });

    engine.Step(1.0f / 60);
    EXPECT_EQ(heard, std::vector<int>{40}) << "the stored balance, announced at start";
    coins->pTotalCoins(40);
    coins->pTotalCoins(-5);  // callers check before spending; the balance itself has no bounds
    EXPECT_EQ(heard, (std::vector<int>{40, 40, -5}));
    EXPECT_EQ(coins->pTotalCoins(), -5);
    prefs.Reopen();
    EXPECT_EQ(vt::Prefs::GetInt("TotalCoins"), -5);
}

TEST(CoinBalance, AdditionsStopAtTheLargestBalanceAndANegativeStoredOneStartsAtZero) {
    vt::Engine engine;
    test::TempPrefs prefs;
    vt::Prefs::SetInt("TotalCoins", -40);
    auto* coins = engine.scene().CreateGameObject("Coins")->AddComponent<CurrencyManager>();
    vt::LogCapture log;
    engine.Step(1.0f / 60);
    EXPECT_EQ(coins->pTotalCoins(), 0);
    EXPECT_TRUE(log.Contains(vt::LogLevel::Error, "-40"));

    coins->pTotalCoins(std::numeric_limits<int>::max() - 5);
    coins->AddCoins(100);
    EXPECT_EQ(coins->pTotalCoins(), std::numeric_limits<int>::max()) << "no wrap round to a debt";
    coins->AddCoins(-10);
    EXPECT_EQ(coins->pTotalCoins(), std::numeric_limits<int>::max() - 10);
    prefs.Reopen();
    EXPECT_EQ(vt::Prefs::GetInt("TotalCoins"), std::numeric_limits<int>::max() - 10);
}
