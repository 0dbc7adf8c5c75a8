// The coins and power-up store in the real gameplay scene, played through the pointer: opening it from a
// power-up that has run out, buying power-ups for coins, coin packs, and what every balance shows.
#include <any>
#include <string>

#include "core/currency_manager.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "powerups/hammer_power_up.h"
#include "powerups/reward_manager.h"
#include "powerups/ui_power_up.h"
#include "support/gameplay_fixture.h"
#include "ui/screens/ui_coins_store_menu.h"
#include "ui/screens/ui_power_up_store_menu.h"
#include "ui/screens/ui_store.h"
#include "ui/ui_button.h"

namespace test {
namespace {

using vantrel::RewardManager;
using vantrel::State;

class Store : public GameplayFixture {
protected:
    RewardManager& rewards() { return *vt::FindObjectOfType<RewardManager>(); }
    vantrel::UIPowerUp& panel() { return *vt::FindObjectOfType<vantrel::UIPowerUp>(true); }
    vantrel::UIStore& store() { return *vantrel::UIManager::Instance->_UIStore; }
    vantrel::CurrencyManager& coins() { return *vantrel::CurrencyManager::pInstance; }
    int Hammers() { return RewardManager::GetPowerUpQuantityFromName(RewardManager::kHammer); }
    int HammerPrice() { return rewards().GetPowerupInfoFromName(RewardManager::kHammer)->_CoinsValue; }
    std::string StoreBalance() { return store().m_TxtTotalCoins->text; }
    std::string HudBalance() { return hud().m_TxtTotalCons->text; }

    // Level 1 with the power-up panel on, no hammers owned, and this balance.
    void PlayWithCoins(int balance) {
        for (const char* tutorial : {"Controls", "HammerButtonPress", "LongTrajectoryArrow"})
            vt::Prefs::SetInt(tutorial, 1);
        vt::Prefs::SetInt(RewardManager::kHammer, 0);
        PlayLevelNamed("Level_01");
        coins().pTotalCoins(balance);
    }
    // The empty hammer button opens the store on its power-up tab.
    void OpenFromHammer() {
        Tap("BtnHammer");
        ASSERT_TRUE(store()._Visible);
    }

    // The entry of a tab whose caption reads `caption`, and the button it carries.
    vantrel::UIItem* Entry(vantrel::UIMenu& menu, const std::string& caption) {
        for (const auto& entry : menu.mMenuVisibleItemList)
            if (entry && entry->pText() == caption) return entry.get();
        return nullptr;
    }
    vt::RectTransform* ButtonOf(vantrel::UIMenu& menu, const std::string& caption) {
        vantrel::UIItem* entry = Entry(menu, caption);
        return entry ? entry->GetComponentInChildren<vantrel::UIButton>()->pRectTransform() : nullptr;
    }
    vt::RectTransform* BuyButton(const std::string& powerUp) {
        return ButtonOf(*store().m_UIPowerUpStoreMenu, powerUp);
    }
    void TapButton(vt::RectTransform* button) {
        ASSERT_NE(button, nullptr) << "no such entry";
        TapOn(*button);
    }
    // Two fingers tap the same button together: both clicks arrive in one frame.
    void TapTwiceInOneFrame(vt::RectTransform* button) {
        ASSERT_NE(button, nullptr) << "no such entry";
        engine.Step(kFrame);  // the button laid out and listening
        const vt::Vector2 at = button->screenRect().center();
        vt::Input::InjectTouchDown(1, at);
        vt::Input::InjectTouchDown(2, at);
        engine.Step(kFrame);
        vt::Input::InjectTouchUp(1, at);
        vt::Input::InjectTouchUp(2, at);
        engine.Step(kFrame);
    }
    bool MessageShown(const std::string& text) {
        return dialog()->_Visible && dialog()->description() == text && dialog()->m_BtnOk->activeSelf() &&
               !dialog()->m_BtnYes->activeSelf() && !dialog()->m_BtnNo->activeSelf();
    }
};

TEST_F(Store, AnEmptyPowerUpOpensThePowerUpTabOverTheHeldLevelAndBackResumesIt) {
    PlayWithCoins(0);
    // A coin entry of the catalogue is not for sale.
    vantrel::RewardInfo coinEntry;
    coinEntry._PowerupName = "Coins";
    coinEntry._IsCurrency = true;
    rewards().m_PowerupInfo.push_back(coinEntry);
    OpenFromHammer();
    EXPECT_EQ(rewards().m_UIStore.get(), &store());

    // On the power-up tab, though opening shows the coins first: its button is the disabled one.
    EXPECT_TRUE(store().m_UIPowerUpStoreMenu->_Visible);
    EXPECT_FALSE(store().m_UICoinsStoreMenu->_Visible);
    EXPECT_EQ(store().m_BtnPowerUps->pState(), State::DISABLED);
    EXPECT_EQ(store().m_BtnCoins->pState(), State::INTERACTIVE);
    engine.Step(kFrame);  // the coins tab's entries removed at the end of the frame
    EXPECT_EQ(ShownItem("BtnGet"), nullptr);

    // One entry per power-up of the catalogue, with its icon, its price and its record on the button.
    vantrel::UIPowerUpStoreMenu& tab = *store().m_UIPowerUpStoreMenu;
    ASSERT_EQ(tab.mMenuVisibleItemList.size(), 2u);
    for (const char* name : {RewardManager::kHammer, RewardManager::kLongTrajectoryHint}) {
        SCOPED_TRACE(name);
        const vantrel::RewardInfo& info = *rewards().GetPowerupInfoFromName(name);
        vantrel::UIItem* entry = Entry(tab, name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->_Background->sprite, info._PowerUpIcon);
        vt::Text* price = nullptr;
        for (vt::Text* t : entry->GetComponentsInChildren<vt::Text>())
            if (t->gameObject()->name == "TxtCoins") price = t;
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->text, std::to_string(info._CoinsValue) + " Coins");
        const auto* data =
            std::any_cast<vantrel::RewardInfo>(&entry->GetComponentInChildren<vantrel::UIButton>()->pData());
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->_PowerupName, name);
    }

    // The level waits behind the store: no clock, no aiming.
    EXPECT_EQ(game()._GameState, vantrel::GameState::Paused);
    // The tab buttons switch, and a second opening starts on the coins again.
    Tap("BtnCoins");
    EXPECT_TRUE(store().m_UICoinsStoreMenu->_Visible);
    EXPECT_EQ(store().m_BtnCoins->pState(), State::DISABLED);
    Tap("BtnPowerUps");
    EXPECT_TRUE(store().m_UIPowerUpStoreMenu->_Visible);

    int backs = 0;
    store().OnBackCallback.Add([&] { ++backs; });
    Tap("BtnBack");
    EXPECT_FALSE(store()._Visible);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(game()._GameState, vantrel::GameState::Running);
    store().SetVisibility(true);
    EXPECT_TRUE(store().m_UICoinsStoreMenu->_Visible);
    EXPECT_FALSE(store().m_UIPowerUpStoreMenu->_Visible);
    // The back key is its back button.
    vt::Input::InjectBackButton();
    engine.Step(kFrame);
    EXPECT_FALSE(store()._Visible);
    EXPECT_EQ(backs, 2);
}

TEST_F(Store, APowerUpIsBoughtWhenTheBalanceCoversItsPriceExactlyAndNotForOneCoinLess) {
    struct Case {
        int shortBy;  // coins below the price
        bool bought;
    };
    // Refused first: the hammer bought then waits for its target into the next level.
    for (const Case c : {Case{1, false}, Case{0, true}}) {
        SCOPED_TRACE(c.shortBy);
        PlayWithCoins(0);
        const int balance = HammerPrice() - c.shortBy;
        coins().pTotalCoins(balance);
        OpenFromHammer();
        // The dialog's OK answers only the message it shows, not an earlier caller's.
        bool earlierOk = false;
        dialog()->OnOk = [&] { earlierOk = true; };
        TapButton(BuyButton(RewardManager::kHammer));
        EXPECT_EQ(Hammers(), c.bought ? 1 : 0);
        EXPECT_EQ(coins().pTotalCoins(), c.bought ? 0 : balance);
        EXPECT_EQ(vt::Prefs::GetInt("TotalCoins", -1), coins().pTotalCoins());
        EXPECT_EQ(StoreBalance(), std::to_string(coins().pTotalCoins()));
        EXPECT_EQ(HudBalance(), std::to_string(coins().pTotalCoins()));
        EXPECT_EQ(MessageShown(vantrel::UIPowerUpStoreMenu::kNotEnoughCoins), !c.bought);
        EXPECT_TRUE(store()._Visible) << "the store stays open";
        if (!c.bought) {
            Tap("BtnOk");
            EXPECT_FALSE(dialog()->_Visible);
            EXPECT_TRUE(store()._Visible);
            EXPECT_FALSE(earlierOk);
            store().SetVisibility(false);
            continue;
        }
        // The hammer button shows it at once and, back in the level, works.
        EXPECT_EQ(panel().m_BtnHammer->pText(), "1");
        Tap("BtnPlay");
        EXPECT_FALSE(store()._Visible);
        Tap("BtnHammer");
        EXPECT_EQ(vt::FindObjectsOfType<vantrel::HammerPowerUp>().size(), 1u);
        EXPECT_EQ(Hammers(), 0);
    }
}

TEST_F(Store, TwoBuyClicksInOneFrameNeverSpendCoinsThatAreNotThere) {
    PlayWithCoins(0);
    const int price = HammerPrice();
    OpenFromHammer();
    // Enough for both: both clicks count.
    coins().pTotalCoins(2 * price);
    TapTwiceInOneFrame(BuyButton(RewardManager::kHammer));
    EXPECT_EQ(Hammers(), 2);
    EXPECT_EQ(coins().pTotalCoins(), 0);
    EXPECT_EQ(StoreBalance(), "0");
    EXPECT_FALSE(dialog()->_Visible);

    // Enough for one and a half: one is bought, the other is refused.
    coins().pTotalCoins(price + price / 2);
    TapTwiceInOneFrame(BuyButton(RewardManager::kHammer));
    EXPECT_EQ(Hammers(), 3);
    EXPECT_EQ(coins().pTotalCoins(), price / 2);
    EXPECT_EQ(StoreBalance(), std::to_string(price / 2));
    EXPECT_TRUE(MessageShown(vantrel::UIPowerUpStoreMenu::kNotEnoughCoins));
}

TEST_F(Store, ACoinPackWhileTheStoreIsOpenUpdatesEveryShownBalance) {
    PlayWithCoins(30);
    OpenFromHammer();
    EXPECT_EQ(StoreBalance(), "30");
    Tap("BtnCoins");
    bool earlierOk = false;
    dialog()->OnOk = [&] { earlierOk = true; };
    TapButton(ButtonOf(*store().m_UICoinsStoreMenu, "500 Coins"));
    EXPECT_EQ(coins().pTotalCoins(), 530);
    EXPECT_EQ(vt::Prefs::GetInt("TotalCoins", -1), 530);
    EXPECT_EQ(StoreBalance(), "530");
    EXPECT_EQ(HudBalance(), "530");
    EXPECT_TRUE(MessageShown("Added 500 Coins!"));
    Tap("BtnOk");
    EXPECT_FALSE(earlierOk);
    EXPECT_TRUE(store()._Visible);

    // The coins bought buy a power-up, and both balances follow.
    Tap("BtnPowerUps");
    TapButton(BuyButton(RewardManager::kHammer));
    EXPECT_EQ(StoreBalance(), std::to_string(530 - HammerPrice()));
    EXPECT_EQ(HudBalance(), StoreBalance());

    // Closed, the store no longer follows the balance.
    Tap("BtnBack");
    coins().pTotalCoins(7);
    EXPECT_EQ(StoreBalance(), std::to_string(530 - HammerPrice()));
    EXPECT_EQ(HudBalance(), "7");
}

TEST_F(Store, ABoughtPowerUpIsKeptAcrossARestartOfTheGame) {
    PlayWithCoins(HammerPrice());
    OpenFromHammer();
    TapButton(BuyButton(RewardManager::kHammer));
    ASSERT_EQ(Hammers(), 1);

    prefs.Reopen();
    ASSERT_TRUE(engine.LoadSceneNow(vantrel::kGamePlayScene));
    engine.StepFrames(3, kFrame);
    PlayLevelNamed("Level_01");
    EXPECT_EQ(Hammers(), 1);
    EXPECT_EQ(coins().pTotalCoins(), 0);
    EXPECT_EQ(panel().m_BtnHammer->pText(), "1");
    const auto* data = std::any_cast<vantrel::PowerUpUIButtonInfo>(&panel().m_BtnHammer->pData());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->_Quantity, 1);
}

}  // namespace
}  // namespace test
