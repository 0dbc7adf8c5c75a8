// The skin store's two carousels in the real gameplay scene, driven through the pointer: scrolling round,
// choosing only what may be chosen with one mark across both carousels, claiming a declined skin with a
// video, and the preview popup opened and closed during a level.
#include <cmath>
#include <string>
#include <vector>

#include "ads/ads_manager.h"
#include "bow/arrow.h"
#include "items/skin_boxes.h"
#include "items/skin_circular_menus.h"
#include "items/skin_preview_popup.h"
#include "items/skins_manager.h"
#include "items/ui_store_v2.h"
#include "platform/camera.h"
#include "platform/prefs.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/circular_scroll_list.h"
#include "platform/ui/image.h"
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
    vt::CircularScrollList& normalList() {
        return *store().m_SkinsMenu->GetComponentInChildren<vt::CircularScrollList>(true);
    }
    vt::CircularScrollList& premiumList() {
        return *store().m_PremiumSkinsMenu->GetComponentInChildren<vt::CircularScrollList>(true);
    }
    std::string NormalId(int i) {
        return skins().m_ItemsConfig->m_NormalItems[static_cast<size_t>(i)].m_ItemId;
    }

    // The level on, then the store opened from the HUD.
    void OpenStore() {
        PlayLevel(0);
        Tap("BtnStore");
        ASSERT_TRUE(store()._Visible);
        engine.Step(kFrame);
    }

    // The shown box whose centre is this many boxes from the viewport's centre.
    template <class Box>
    Box* BoxAt(vt::CircularScrollList& list, int offset = 0) {
        const vt::Rect view = list.GetComponent<vt::RectTransform>()->screenRect();
        const float x = view.center().x + static_cast<float>(offset) * list.pitch();
        for (int i = 0; i < list.boxCountInUse(); ++i) {
            vt::GameObject* box = list.GetBox(i);
            if (box->activeInHierarchy() &&
                std::fabs(box->GetComponent<vt::RectTransform>()->screenRect().center().x - x) < 1.0f)
                return box->GetComponent<Box>();
        }
        return nullptr;
    }
    SkinBox* NormalBox(int offset = 0) { return BoxAt<SkinBox>(normalList(), offset); }
    PremiumSkinBox* PremiumBox(int offset = 0) { return BoxAt<PremiumSkinBox>(premiumList(), offset); }

    void TapObject(vt::GameObject& object) {
        ASSERT_TRUE(object.activeInHierarchy()) << object.name << " is not shown";
        TapOn(*object.GetComponent<vt::RectTransform>());
    }
    // Drags the list by this many screen pixels, held still before letting go, and lets it settle.
    void DragList(vt::CircularScrollList& list, float dx) {
        vt::Vector2 at = list.GetComponent<vt::RectTransform>()->screenRect().center();
        vt::Input::InjectPointerDown(at);
        engine.Step(kFrame);
        for (int i = 1; i <= 12; ++i) {
            vt::Input::InjectPointerMove(at + vt::Vector2{dx * static_cast<float>(i) / 12.0f, 0});
            engine.Step(kFrame);
        }
        engine.StepFrames(6, kFrame);
        vt::Input::InjectPointerUp(at + vt::Vector2{dx, 0});
        engine.Advance(2.0f, kFrame);
    }
    void Wheel(vt::CircularScrollList& list, float notches) {
        vt::Input::InjectPointerMove(list.GetComponent<vt::RectTransform>()->screenRect().center());
        engine.Step(kFrame);
        vt::Input::InjectScroll(notches);
        engine.Advance(2.0f, kFrame);
    }
};

TEST_F(SkinStore, ADragAndTheWheelMoveTheCarouselRoundBothWays) {
    OpenStore();
    engine.Advance(1.0f, kFrame);  // the level's opening zoom is over: the wheel would zoom it now
    const float zoom = vt::Camera::main()->orthographicSize;
    vt::CircularScrollList& list = normalList();
    const int count = static_cast<int>(skins().GetNormalItemsLockData().size());
    ASSERT_GE(count, 3);
    EXPECT_EQ(list.selectedIndex(), 0);
    EXPECT_EQ(NormalBox(-1)->pSkinId, NormalId(count - 1)) << "the last skin waits left of the first";

    DragList(list, -list.pitch());
    EXPECT_EQ(list.selectedIndex(), 1);
    EXPECT_EQ(NormalBox()->pSkinId, NormalId(1));
    DragList(list, 2 * list.pitch());
    EXPECT_EQ(list.selectedIndex(), count - 1) << "round past the first skin to the last";
    EXPECT_EQ(NormalBox()->pSkinId, NormalId(count - 1));

    Wheel(list, -1);
    EXPECT_EQ(list.selectedIndex(), 0) << "on past the last skin to the first";
    EXPECT_EQ(NormalBox()->pSkinId, NormalId(0));
    EXPECT_FLOAT_EQ(vt::Camera::main()->orthographicSize, zoom)
        << "the wheel scrolls the store, not the level";
    Wheel(list, 1);
    EXPECT_EQ(list.selectedIndex(), count - 1);
}

TEST_F(SkinStore, OnlyAnUnlockedSkinIsChosenAndOneBoxIsMarkedAcrossBothCarousels) {
    skins().UnlockNormalSkin(NormalId(1));
    skins().SetClaimPending(NormalId(2));
    OpenStore();
    SkinsCircularMenu& normalMenu = *normalList().GetComponent<SkinsCircularMenu>();
    SkinBox* oak = NormalBox();
    SkinBox* unlocked = NormalBox(1);
    SkinBox* locked = NormalBox(-1);
    ASSERT_TRUE(oak && unlocked && locked);
    EXPECT_TRUE(oak->isMarked());
    EXPECT_EQ(normalMenu.m_CurrentSkinBox.get(), oak) << "the selected skin's box is current without a click";
    EXPECT_TRUE(locked->m_LockedImage->activeSelf());
    EXPECT_FALSE(locked->m_SelectButton->activeSelf());
    EXPECT_TRUE(unlocked->m_SelectButton->activeSelf());
    EXPECT_FALSE(unlocked->m_LockedImage->activeSelf());

    // A locked skin: a tap on it, or a select that reaches the carousel some other way, changes nothing.
    TapObject(*locked->gameObject());
    normalMenu.OnSkinSelect(locked);
    EXPECT_EQ(skins().pSelectedItemId, NormalId(0));
    EXPECT_TRUE(oak->isMarked());
    EXPECT_FALSE(locked->isMarked());
    // So does a declined skin's select button: only its video claims it.
    Wheel(normalList(), -1);
    Wheel(normalList(), -1);
    SkinBox* pending = NormalBox();
    ASSERT_EQ(pending->pSkinId, NormalId(2));
    EXPECT_TRUE(pending->m_WatchAdButton->activeSelf());
    normalMenu.OnSkinSelect(pending);
    EXPECT_EQ(skins().pSelectedItemId, NormalId(0));

    TapObject(*unlocked->m_SelectButton);
    EXPECT_EQ(skins().pSelectedItemId, NormalId(1));
    EXPECT_EQ(vt::Prefs::GetString(skins().m_SelectedItemKey), NormalId(1));
    EXPECT_TRUE(unlocked->isMarked());
    EXPECT_FALSE(unlocked->m_SelectButton->activeSelf());
    EXPECT_FALSE(oak->isMarked());
    EXPECT_TRUE(oak->m_SelectButton->activeSelf());

    // A premium skin: always there to choose; choosing it takes the mark off the normal carousel.
    Tap("BtnPremium");
    ASSERT_TRUE(premiumList().gameObject()->activeInHierarchy());
    PremiumSkinBox* premium = PremiumBox();
    ASSERT_NE(premium, nullptr);
    EXPECT_FALSE(premium->isMarked());
    EXPECT_EQ(premium->m_Outline->enabled(), skins().ShowPremiumItemOutline(premium->pSkinId));
    TapObject(*premium->m_SelectButton);
    EXPECT_EQ(skins().pSelectedItemId, premium->pSkinId);
    EXPECT_TRUE(premium->isMarked());
    EXPECT_FALSE(unlocked->isMarked());
    for (vt::GameObject* copy : {PremiumBox(-1)->gameObject(), PremiumBox(1)->gameObject()}) {
        PremiumSkinBox* box = copy->GetComponent<PremiumSkinBox>();
        EXPECT_EQ(box->isMarked(), box->pSkinId == premium->pSkinId) << "a skin's copies carry its mark";
    }

    // And the reverse.
    Tap("BtnSkins");
    for (int offset : {-1, 0, 1}) EXPECT_FALSE(NormalBox(offset)->isMarked()) << offset;
    ASSERT_EQ(NormalBox(-1)->pSkinId, NormalId(1));  // wheeled on to the declined skin
    TapObject(*NormalBox(-1)->m_SelectButton);
    EXPECT_TRUE(NormalBox(-1)->isMarked());
    EXPECT_FALSE(premium->isMarked());

    // Done during the level: the bow is built from the skin chosen last.
    Tap("BtnPremium");
    TapObject(*PremiumBox()->m_SelectButton);
    Tap("BtnDone");
    EXPECT_FALSE(store()._Visible);
    ASSERT_NE(bow(), nullptr);
    EXPECT_EQ(
        bow()->GetComponent<vt::SpriteRenderer>()->sprite,
        skins().GetItemTemplateList(premium->pSkinId).front()->GetComponent<vt::SpriteRenderer>()->sprite);
}

// A declined skin's video button: a video closed early or none ready leaves everything as it was; a video
// watched to its reward unlocks the skin, selects it and stores both.
TEST_F(SkinStore, AClaimPendingSkinIsUnlockedByAWatchedVideoAndNotByAFailedOne) {
    OpenStore();
    SkinBox* box = NormalBox(1);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->pSkinId, NormalId(1));
    EXPECT_TRUE(box->m_LockedImage->activeSelf());
    // Declined meanwhile (as the unlock dialog does): the store shows it as it is when it opens again.
    Tap("BtnDone");
    skins().SetClaimPending(NormalId(1));
    Tap("BtnStore");
    ASSERT_EQ(box->pSkinId, NormalId(1));
    vt::GameObject& video = *box->m_WatchAdButton;
    EXPECT_TRUE(video.activeSelf());
    EXPECT_FALSE(box->m_LockedImage->activeSelf());
    EXPECT_FALSE(NormalBox(-1)->m_WatchAdButton->activeSelf()) << "only the declined skin";
    const std::string lockData = vt::Prefs::GetString(skins().m_LockDataKey);

    TapObject(video);
    CloseVideoEarly();
    EXPECT_FALSE(adNetwork().showingFullScreen());
    EXPECT_FALSE(skins().IsItemUnlocked(NormalId(1)));
    EXPECT_TRUE(skins().GetNormalItemsLockData()[1]._IsClaimPending);
    EXPECT_EQ(skins().pSelectedItemId, NormalId(0));
    EXPECT_EQ(vt::Prefs::GetString(skins().m_LockDataKey), lockData);
    EXPECT_TRUE(video.activeSelf());
    EXPECT_TRUE(NormalBox()->isMarked());

    NoVideoReady();
    UINotice& notice = *normalList().GetComponent<SkinsCircularMenu>()->m_NoVideoNotice;
    TapObject(video);
    EXPECT_TRUE(notice.IsShown());
    EXPECT_EQ(notice.line(), kNoVideoReadyLine);
    EXPECT_FALSE(skins().IsItemUnlocked(NormalId(1)));

    adNetwork().m_FailLoads = false;
    rewardedAds().LoadRewardedAd();
    FinishAdLoads();
    TapObject(video);
    ASSERT_TRUE(adNetwork().showingFullScreen());
    EXPECT_FALSE(skins().IsItemUnlocked(NormalId(1))) << "not before the reward";
    WatchVideo();
    EXPECT_TRUE(skins().IsItemUnlocked(NormalId(1)));
    EXPECT_FALSE(skins().GetNormalItemsLockData()[1]._IsClaimPending);
    EXPECT_EQ(skins().pSelectedItemId, NormalId(1));
    EXPECT_EQ(vt::Prefs::GetString(skins().m_SelectedItemKey), NormalId(1));
    EXPECT_NE(
        vt::Prefs::GetString(skins().m_LockDataKey)
            .find("{\"_ItemId\":\"" + NormalId(1) + "\",\"_IsUnlocked\":true,\"_IsClaimPending\":false}"),
        std::string::npos);
    EXPECT_FALSE(video.activeSelf());
    EXPECT_TRUE(box->isMarked());
    EXPECT_FALSE(NormalBox()->isMarked());
    EXPECT_EQ(normalList().GetComponent<SkinsCircularMenu>()->m_CurrentSkinBox.get(), box);
}

// The preview, opened from the store during a level: the bow on the stage draws and shoots in a loop
// through the preview camera; going back mid-pull shoots nothing more, gives the view back, and the level
// plays on to its win.
TEST_F(SkinStore, ThePreviewLoopsWhileOpenAndClosingItMidPullLeavesTheLevelAsItWas) {
    OpenStore();
    vt::Camera* mainCamera = vt::Camera::main();
    SkinPreviewPopup& popup = *skins().m_SkinsPreviewPopup;
    const auto stageArrows = [] {
        std::vector<Arrow*> out;
        for (Arrow* a : vt::FindObjectsOfType<Arrow>())
            if (a->transform().position().x < -100) out.push_back(a);
        return out;
    };

    const std::string shown = NormalBox(1)->pSkinId;
    TapObject(*NormalBox(1)->m_PreviewButton);
    ASSERT_TRUE(popup.gameObject()->activeInHierarchy());
    const vt::Ref<vt::GameObject> bow = popup.m_Bow;
    ASSERT_NE(bow, nullptr);
    EXPECT_EQ(bow->GetComponent<vt::SpriteRenderer>()->sprite,
              skins().GetItemTemplateList(shown).front()->GetComponent<vt::SpriteRenderer>()->sprite)
        << "the box's own skin, locked or not";
    EXPECT_NE(vt::Camera::main(), mainCamera) << "the preview camera shows the stage";
    EXPECT_FALSE(mainCamera->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(bow->transform().localScale().x, 1.3f);
    engine.Step(kFrame);
    EXPECT_EQ(bow->GetComponent<BowArrowController>(), nullptr) << "the preview bow takes no aim";
    EXPECT_FLOAT_EQ(store().gameObject()->GetComponent<vt::CanvasGroup>()->alpha, 0.0f)
        << "the store is out of the way of the stage";

    // One round: wait, pull (the string follows), shot, and a fresh arrow a second later.
    engine.Advance(1.5f, kFrame);
    EXPECT_NEAR(popup.m_BowString->GetPosition(1).x, -0.85f, 0.06f);
    EXPECT_TRUE(stageArrows().size() == 1 && !stageArrows()[0]->isArrowMoving());
    engine.Advance(0.6f, kFrame);
    ASSERT_EQ(stageArrows().size(), 1u);
    EXPECT_TRUE(stageArrows()[0]->isArrowMoving()) << "shot";
    EXPECT_FLOAT_EQ(popup.m_BowString->GetPosition(1).x, -0.35f) << "the string is back";
    engine.Advance(1.0f, kFrame);
    EXPECT_EQ(stageArrows().size(), 2u) << "the next arrow is nocked";

    // Back in the middle of the next pull.
    engine.Advance(1.4f, kFrame);
    ASSERT_TRUE(popup.m_Arrow && !popup.m_Arrow->GetComponent<Arrow>()->isArrowMoving());
    ASSERT_LT(popup.m_BowString->GetPosition(1).x, -0.5f) << "mid-pull";
    Tap("BtnBack");
    EXPECT_FALSE(popup.gameObject()->activeSelf());
    EXPECT_EQ(vt::Camera::main(), mainCamera);
    EXPECT_TRUE(store()._Visible);
    EXPECT_FLOAT_EQ(store().gameObject()->GetComponent<vt::CanvasGroup>()->alpha, 1.0f);
    engine.Advance(3.5f, kFrame);
    EXPECT_FALSE(bow) << "the preview bow is gone";
    EXPECT_TRUE(stageArrows().empty()) << "the drawn arrow is not shot, and the earlier shot has landed";
    engine.Advance(3.0f, kFrame);
    EXPECT_TRUE(stageArrows().empty()) << "no arrow nocked after going back";

    // Back in the second after a shot and straight in again: the arrow the closed loop had due does not
    // join the new one.
    TapObject(*NormalBox()->m_PreviewButton);
    engine.Advance(2.3f, kFrame);
    ASSERT_EQ(stageArrows().size(), 1u);
    vt::Input::InjectBackButton();  // the back key closes the popup, not the store under it
    engine.Step(kFrame);
    EXPECT_FALSE(popup.gameObject()->activeSelf());
    ASSERT_TRUE(store()._Visible);
    TapObject(*NormalBox()->m_PreviewButton);
    engine.Advance(0.9f, kFrame);
    EXPECT_EQ(stageArrows().size(), 1u);
    Tap("BtnBack");

    Tap("BtnDone");
    EXPECT_TRUE(hud()._Visible);
    EXPECT_EQ(game()._GameState, GameState::Running);
    WinByAimedShots();
    EXPECT_EQ(game()._GameState, GameState::Win);
}

}  // namespace
