// A first session from a fresh install, every press through the pointer: the policy, the main menu, level 1
// won, its stars in the level list, coins and a hammer from the store, a bow chosen in the skin carousel,
// and back to play with that bow and the hammer.
#include <cmath>
#include <string>

#include "command_line.h"
#include "core/currency_manager.h"
#include "core/level_info.h"
#include "items/skin_boxes.h"
#include "items/skins_manager.h"
#include "items/ui_store_v2.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/ui/rect_transform.h"
#include "powerups/reward_manager.h"
#include "support/gameplay_fixture.h"
#include "ui/screens/ui_level_selection.h"
#include "ui/screens/ui_power_up_store_menu.h"
#include "ui/screens/ui_store.h"
#include "ui/ui_button.h"
#include "ui/ui_manager.h"

using namespace vantrel;

namespace {

class FreshInstall : public test::GameplayFixture {
protected:
    // main() with no flags: the policy gate comes first.
    void SetUp() override {
        AddGameModules(engine, false);
        std::string error;
        ASSERT_TRUE(LoadGameContent(std::string(VANTREL_SOURCE_DIR) + "/content", error)) << error;
        RegisterScenes();
        ASSERT_TRUE(LoadFirstScene(engine, CommandLine{}));
        engine.StepFrames(2, kFrame);
    }
    UIManager& ui() { return *UIManager::Instance; }
    // The shown element named `name` below this object.
    vt::RectTransform* Below(vt::GameObject& root, const std::string& name) {
        for (vt::RectTransform* rect : vt::FindObjectsOfType<vt::RectTransform>())
            if (rect->gameObject()->name == name && rect->gameObject()->activeInHierarchy())
                for (vt::Transform* t = &rect->transform(); t; t = t->parent())
                    if (t == &root.transform()) return rect;
        return nullptr;
    }
    void TapBelow(vt::GameObject& root, const std::string& name) {
        vt::RectTransform* rect = Below(root, name);
        ASSERT_NE(rect, nullptr) << name;
        TapOn(*rect);
    }
};

}  // namespace

TEST_F(FreshInstall, PolicyMenuWinStarsStoreSkinAndBackToPlay) {
    Tap("BtnAccept");
    engine.StepFrames(6, kFrame);
    ASSERT_EQ(vt::SceneManager::ActiveSceneName(), kGamePlayScene);
    ASSERT_TRUE(mainMenu()._Visible);

    // Level 1, won with aimed shots.
    Tap("BtnPlay");
    engine.StepFrames(3, kFrame);
    Tap("BtnOk");  // its opening message
    engine.Advance(1.05f, kFrame);
    WinByAimedShots();
    ASSERT_EQ(game()._GameState, GameState::Win);
    engine.Advance(3.6f, kFrame);
    Tap("BtnNext");
    engine.StepFrames(3, kFrame);
    engine.Advance(1.05f, kFrame);

    // Home, to the level list: level 1 shows its stars, level 2 is open, level 3 locked.
    Tap("BtnMenu");
    Tap("BtnYes");
    engine.StepFrames(2, kFrame);
    UILevelSelection& list = *ui()._UILevelSelection;
    ASSERT_TRUE(list._Visible);
    const int stars = LevelInfo::GetLevelInfo(0)->_Stars;
    ASSERT_GE(stars, 1);
    EXPECT_NE(Below(*list.gameObject(), "Star" + std::to_string(stars)), nullptr);

    // The store: a coin pack, then a hammer on the power-up tab.
    TapBelow(*list.gameObject(), "BtnStore");
    UIStore& store = *ui()._UIStore;
    ASSERT_TRUE(store._Visible);
    TapBelow(*store.gameObject(), "BtnGet");
    Tap("BtnOk");
    ASSERT_GE(CurrencyManager::pInstance->pTotalCoins(), 100);
    TapBelow(*store.gameObject(), "BtnPowerUps");
    UIItem* hammer = nullptr;
    for (const auto& entry : store.m_UIPowerUpStoreMenu->mMenuVisibleItemList)
        if (entry && entry->pText() == RewardManager::kHammer) hammer = entry.get();
    ASSERT_NE(hammer, nullptr);
    TapBelow(*hammer->gameObject(), "BtnBuy");
    EXPECT_EQ(RewardManager::GetPowerUpQuantityFromName(RewardManager::kHammer), 1);
    TapBelow(*store.gameObject(), "BtnBack");
    ASSERT_TRUE(mainMenu()._Visible);

    // The skin store from the main menu: the premium bow in the middle of its carousel.
    Tap("BtnStore");
    UIStoreV2& skinStore = *ui()._UIStoreV2;
    ASSERT_TRUE(skinStore._Visible);
    TapBelow(*skinStore.gameObject(), "BtnPremium");
    engine.StepFrames(2, kFrame);
    PremiumSkinBox* middle = nullptr;
    auto offCentre = [](PremiumSkinBox* box) {
        return std::fabs(box->GetComponent<vt::RectTransform>()->screenRect().center().x - 640);
    };
    for (PremiumSkinBox* box : vt::FindObjectsOfType<PremiumSkinBox>())
        if (!middle || offCentre(box) < offCentre(middle)) middle = box;
    ASSERT_NE(middle, nullptr);
    const std::string chosen = middle->pSkinId;
    SkinsManager& skins = *vt::FindObjectOfType<SkinsManager>();
    ASSERT_NE(skins.pSelectedItemId, chosen) << "a fresh install plays the first bow";
    TapOn(*middle->m_SelectButton->GetComponent<vt::RectTransform>());
    TapBelow(*skinStore.gameObject(), "BtnDone");
    EXPECT_EQ(skins.pSelectedItemId, chosen);

    // Play: the level reached, with the chosen bow and the bought hammer.
    ASSERT_TRUE(mainMenu()._Visible);
    Tap("BtnPlay");
    engine.StepFrames(3, kFrame);
    engine.Advance(1.05f, kFrame);
    EXPECT_EQ(levels().pCurrentLevel(), 1);
    ASSERT_NE(bow(), nullptr);
    EXPECT_EQ(skins.pSelectedItemId, chosen);
    std::string bowTemplate;
    for (const Item& item : skins.m_ItemsConfig->m_PremiumItems)
        if (item.m_ItemId == chosen) bowTemplate = item.m_Templates.at(0)->name;
    EXPECT_EQ(bow()->gameObject()->name, bowTemplate + "(Clone)");
    Tap("BtnHammer");
    EXPECT_EQ(RewardManager::GetPowerUpQuantityFromName(RewardManager::kHammer), 0) << "the hammer is used";
}
