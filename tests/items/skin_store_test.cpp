// The skin store's two tabs in the real gameplay scene: locks on locked skins, selecting by pressing a
// box, one selected mark across both tabs, and the chosen skin's bow once the store is done with.
#include <stdexcept>
#include <string>

#include "ads/ads_manager.h"
#include "items/skin_grid.h"
#include "items/skins_manager.h"
#include "items/ui_store_v2.h"
#include "platform/prefs.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/gameplay_fixture.h"
#include "ui/ui_manager.h"
#include "ui/ui_notice.h"
#include "ui/watch_video.h"

using namespace vantrel;

namespace {

class SkinStore : public test::GameplayFixture {
protected:
    SkinsManager& skins() { return *SkinsManager::Instance; }
    UIStoreV2& store() { return *UIManager::Instance->_UIStoreV2; }
    SkinGrid& normalTab() { return *store().m_SkinsMenu->GetComponent<SkinGrid>(); }
    SkinGrid& premiumTab() { return *store().m_PremiumSkinsMenu->GetComponent<SkinGrid>(); }

    const SkinGrid::Box& Box(SkinGrid& grid, const std::string& id) {
        for (const SkinGrid::Box& b : grid.m_Boxes)
            if (b._ItemId == id) return b;
        throw std::runtime_error("no box " + id);
    }
    bool Locked(SkinGrid& grid, const std::string& id) { return Box(grid, id).m_LockedImage->activeSelf(); }
    bool Marked(SkinGrid& grid, const std::string& id) { return Box(grid, id).m_SelectedImage->activeSelf(); }

    // Taps the middle of a drawn control.
    void Tap(vt::GameObject* control) {
        ASSERT_TRUE(control->activeInHierarchy()) << control->name;
        const vt::Vector2 at = control->GetComponent<vt::RectTransform>()->screenRect().center();
        vt::Input::InjectPointerDown(at);
        engine.Step(kFrame);
        vt::Input::InjectPointerUp(at);
        engine.Step(kFrame);
    }
    void TapBox(SkinGrid& grid, const std::string& id) {
        Tap(Box(grid, id).m_SkinIcon->gameObject()->parentObject());
    }
};

TEST_F(SkinStore, LockedSkinsCannotBeChosenAndOneMarkFollowsTheChoiceAcrossTabs) {
    PlayLevel(0);
    const auto& normal = skins().m_ItemsConfig->m_NormalItems;
    const std::string premium = skins().GetPremiumItemIds().front();
    skins().UnlockNormalSkin(normal[2].m_ItemId);
    store().SetVisibility(true);
    engine.Step(kFrame);

    EXPECT_FALSE(Locked(normalTab(), normal[0].m_ItemId));
    EXPECT_TRUE(Locked(normalTab(), normal[1].m_ItemId));
    EXPECT_FALSE(Locked(normalTab(), normal[2].m_ItemId));
    EXPECT_TRUE(Marked(normalTab(), normal[0].m_ItemId));

    TapBox(normalTab(), normal[1].m_ItemId);
    EXPECT_EQ(skins().pSelectedItemId, normal[0].m_ItemId) << "a locked skin stays unchosen";
    TapBox(normalTab(), normal[2].m_ItemId);
    EXPECT_EQ(skins().pSelectedItemId, normal[2].m_ItemId);
    EXPECT_EQ(vt::Prefs::GetString("SelectedItemId"), normal[2].m_ItemId);
    EXPECT_TRUE(Marked(normalTab(), normal[2].m_ItemId));
    EXPECT_FALSE(Marked(normalTab(), normal[0].m_ItemId));

    Tap(store().m_BtnPremium->gameObject());
    ASSERT_TRUE(premiumTab().gameObject()->activeInHierarchy());
    EXPECT_FALSE(normalTab().gameObject()->activeInHierarchy());
    EXPECT_FALSE(Locked(premiumTab(), premium)) << "premium skins are always available";
    EXPECT_FALSE(Marked(premiumTab(), premium));
    TapBox(premiumTab(), premium);
    EXPECT_EQ(skins().pSelectedItemId, premium);
    EXPECT_TRUE(Marked(premiumTab(), premium));

    Tap(store().m_BtnSkins->gameObject());
    EXPECT_FALSE(Marked(normalTab(), normal[2].m_ItemId)) << "only one skin in the store is marked";

    // Done during the level: the bow is rebuilt from the premium skin.
    int finished = 0;
    store().OnSkinSelectionCompleteCallback.Add([&] { ++finished; });
    game()._GameState = GameState::Paused;
    vt::GameObject* done = nullptr;
    for (vt::Button* b : store().GetComponentsInChildren<vt::Button>())
        if (b->gameObject()->name == "BtnDone") done = b->gameObject();
    ASSERT_NE(done, nullptr);
    Tap(done);
    EXPECT_EQ(finished, 1);
    ASSERT_NE(bow(), nullptr);
    EXPECT_EQ(bow()->GetComponent<vt::SpriteRenderer>()->sprite,
              skins().GetItemTemplateList(premium).front()->GetComponent<vt::SpriteRenderer>()->sprite);
}

// A skin declined at its unlock offer shows a video button in the store: with no video ready the store
// says so and the skin stays locked; with a video watched it unlocks and becomes the chosen skin.
TEST_F(SkinStore, APendingSkinsVideoButtonTellsWhenNoVideoIsReadyAndUnlocksWithOne) {
    const auto& normal = skins().m_ItemsConfig->m_NormalItems;
    const std::string pending = normal[1].m_ItemId;
    skins().SetClaimPending(pending);
    DismissMessage();
    GameplayFixture::Tap("BtnStore");
    ASSERT_TRUE(store()._Visible);
    vt::GameObject* video = Box(normalTab(), pending).m_WatchAdButton.get();
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->activeSelf());
    EXPECT_FALSE(Box(normalTab(), normal[2].m_ItemId).m_WatchAdButton->activeSelf())
        << "only the pending one";
    const std::string before = skins().pSelectedItemId;

    Tap(video);
    EXPECT_TRUE(normalTab().m_NoVideoNotice->IsShown());
    EXPECT_EQ(normalTab().m_NoVideoNotice->line(), kNoVideoReadyLine);
    EXPECT_FALSE(skins().IsItemUnlocked(pending));
    EXPECT_TRUE(skins().GetNormalItemsLockData()[1]._IsClaimPending);
    EXPECT_EQ(skins().pSelectedItemId, before);
    EXPECT_TRUE(video->activeSelf());

    AdsManager::instance->m_RewardedAdManager.m_LocalVideo = RewardedAdManager::eLocalVideo::Rewarded;
    Tap(video);
    EXPECT_TRUE(skins().IsItemUnlocked(pending));
    EXPECT_EQ(skins().pSelectedItemId, pending);
    EXPECT_EQ(vt::Prefs::GetString(skins().m_SelectedItemKey), pending);
    EXPECT_FALSE(video->activeSelf());
    EXPECT_TRUE(Marked(normalTab(), pending));
}

}  // namespace
