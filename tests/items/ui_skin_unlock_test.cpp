// The skin-unlock dialog in the real gameplay scene: a watched video unlocks and selects the skin, a
// failed one or a decline leaves it claimable later, and every way out starts the next level. Also the
// whole road from four won levels to the dialog, pressed through the pointer.
#include "items/ui_skin_unlock.h"

#include <string>

#include "ads/ads_manager.h"
#include "items/skins_manager.h"
#include "platform/prefs.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/gameplay_fixture.h"
#include "ui/screens/ui_level_complete_v2.h"
#include "ui/ui_button.h"
#include "ui/ui_manager.h"
#include "ui/ui_notice.h"
#include "ui/watch_video.h"

using namespace vantrel;

namespace {

// Helpers for reaching the skin dialog through the level-complete screen that owns a pointer to
// it. The dialog() defined here hides the base fixture's dialog(), which is the message dialog, so
// a test that wants the message has to write GameplayFixture::dialog().
class SkinUnlock : public test::GameplayFixture {
protected:
    SkinsManager& skins() { return *SkinsManager::Instance; }
    UILevelCompleteV2& levelComplete() { return *UIManager::Instance->_UILevelCompleteV2; }
    UISkinUnlock& dialog() { return *levelComplete().m_UISkinUnlock; }
    // Counts from zero: item 0 is the starting skin and item 1 the first one offered. An index
    // past the configured items throws through at() instead of reading beyond the list.
    std::string NormalId(size_t i) { return skins().m_ItemsConfig->m_NormalItems.at(i).m_ItemId; }

    // Matches the name of the button's own game object and returns the first hit, or null. Hidden
    // buttons are searched too, which lets Tap tell a missing button from one that is merely not
    // shown.
    UIButton* Button(UIScreen& screen, const std::string& name) {
        for (UIButton* b : screen.GetComponentsInChildren<UIButton>(true))
            if (b->gameObject()->name == name) return b;
        return nullptr;
    }
    // Taps the named button where it is drawn, as the player would.
    void Tap(UIScreen& screen, const std::string& name) {
        UIButton* b = Button(screen, name);
        // A failed ASSERT leaves Tap but not the test that called it, so the test's later checks
        // still run and may report failures that follow from this one.
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->gameObject()->activeInHierarchy()) << name << " is not shown";
        TapOn(*b->GetComponent<vt::RectTransform>());
    }
    // Opens the dialog directly, without winning levels first. The level's message is dismissed
    // beforehand, and the extra frame must pass before a button is tapped.
    void Open() {
        DismissMessage();
        dialog().SetVisibility(true);
        engine.Step(kFrame);  // its buttons take their first frame
    }
    // The bow of the level being played, once it is ready.
    std::string BowSprite() {
        engine.StepFrames(3, kFrame);
        auto* look = bow() ? bow()->GetComponent<vt::SpriteRenderer>() : nullptr;
        return look && look->sprite ? look->sprite->name : "<none>";
    }
};

TEST_F(SkinUnlock, OpeningOffersTheNextSkinWithItsIcon) {
    Open();
    EXPECT_TRUE(dialog()._Visible);
    EXPECT_EQ(dialog().mSkinId, NormalId(1));
    EXPECT_EQ(dialog().m_SkinImage->sprite, skins().GetNormalItemIcon(NormalId(1)));
    EXPECT_TRUE(dialog().m_Panel->activeSelf());
}

TEST_F(SkinUnlock, AWatchedVideoUnlocksAndSelectsTheSkinAndTheNextLevelUsesIt) {
    FinishAdLoads();
    Open();
    // Kept purely for comparison: a different level object afterwards shows that the next level
    // was started.
    vt::GameObject* level = levels().levelObject();
    Tap(dialog(), "BtnUnlock");
    ASSERT_TRUE(adNetwork().showingFullScreen());
    EXPECT_TRUE(dialog()._Visible) << "open while the video runs";
    // Tapping the button must not grant anything by itself; the skin stays locked until WatchVideo
    // carries the video through to its reward.
    EXPECT_FALSE(skins().IsItemUnlocked(NormalId(1))) << "not before the reward";
    WatchVideo();

    const std::string offered = NormalId(1);
    EXPECT_TRUE(skins().IsItemUnlocked(offered));
    EXPECT_EQ(skins().pSelectedItemId, offered);
    // The choice has to reach the saved preferences as well as the manager in memory.
    EXPECT_EQ(vt::Prefs::GetString("SelectedItemId"), offered);
    EXPECT_FALSE(dialog()._Visible);
    // The expected sprite is read from the first template of item 1 in the configuration, so
    // changing that skin's art does not break the test.
    EXPECT_EQ(BowSprite(), skins()
                               .m_ItemsConfig->m_NormalItems[1]
                               .m_Templates[0]
                               ->GetComponent<vt::SpriteRenderer>()
                               ->sprite->name);
    EXPECT_NE(levels().levelObject(), level);
}

TEST_F(SkinUnlock, AVideoClosedBeforeItsRewardCountsAsDeclining) {
    FinishAdLoads();
    Open();
    vt::GameObject* level = levels().levelObject();
    Tap(dialog(), "BtnUnlock");
    CloseVideoEarly();
    engine.StepFrames(2, kFrame);
    EXPECT_FALSE(dialog()._Visible);
    // Declining keeps two facts apart: the skin is flagged as claimable but remains locked, and
    // the selection stays on item 0.
    EXPECT_TRUE(skins().GetNormalItemsLockData()[1]._IsClaimPending);
    EXPECT_FALSE(skins().IsItemUnlocked(NormalId(1)));
    EXPECT_EQ(skins().pSelectedItemId, NormalId(0));
    EXPECT_NE(levels().levelObject(), level);
}

TEST_F(SkinUnlock, WithNoVideoReadyTheDialogStaysAndNoThanksStillDeclines) {
    NoVideoReady();
    Open();
    vt::GameObject* level = levels().levelObject();
    Tap(dialog(), "BtnUnlock");
    // The tap still asks for a video once, even though none can be shown.
    EXPECT_EQ(rewardedAds().requests(), 1);
    EXPECT_FALSE(adNetwork().showingFullScreen());
    EXPECT_TRUE(dialog()._Visible);
    ASSERT_TRUE(dialog().m_NoVideoNotice);
    EXPECT_TRUE(dialog().m_NoVideoNotice->IsShown());
    EXPECT_EQ(dialog().m_NoVideoNotice->line(), kNoVideoReadyLine);
    EXPECT_FALSE(skins().IsItemUnlocked(NormalId(1)));
    // An unavailable video is not a decline: the level stays and no claim is flagged until the
    // player taps No Thanks.
    EXPECT_EQ(levels().levelObject(), level);
    EXPECT_FALSE(skins().GetNormalItemsLockData()[1]._IsClaimPending);

    Tap(dialog(), "BtnNoThanks");
    engine.StepFrames(2, kFrame);
    EXPECT_FALSE(dialog()._Visible);
    EXPECT_TRUE(skins().GetNormalItemsLockData()[1]._IsClaimPending);
    // This looks for the flag anywhere in the saved text, whichever item it belongs to; the check
    // above it is the one that ties the flag to item 1.
    EXPECT_NE(vt::Prefs::GetString("ItemsLockData").find("\"_IsClaimPending\":true"), std::string::npos);
    EXPECT_NE(levels().levelObject(), level);
    EXPECT_EQ(BowSprite(), "Bow") << "the starting bow stays selected";
}

TEST_F(SkinUnlock, WithNoSkinLeftToOfferTheNextLevelStartsAtOnce) {
    // Unlocks item 0 as well, which leaves nothing for the dialog to offer when Open shows it.
    for (size_t i = 0; i < skins().GetNormalItemsLockData().size(); ++i)
        skins().UnlockNormalSkin(NormalId(i));
    vt::GameObject* level = levels().levelObject();
    Open();
    engine.StepFrames(2, kFrame);
    EXPECT_FALSE(dialog()._Visible);
    EXPECT_NE(levels().levelObject(), level);
}

TEST_F(SkinUnlock, FourWinsOfferTheNextSkinAndDecliningMovesTheBarOnToTheOneAfter) {
    // Ends the level by calling the game directly, then waits for the screen and for the bar's
    // animation. The ASSERT leaves just this lambda if the screen is missing.
    auto win = [&] {
        game().LevelComplete();
        engine.Advance(2.1f, kFrame);  // the item-progress screen
        ASSERT_TRUE(levelComplete()._Visible);
        engine.Advance(1.1f, kFrame);  // the bar fills its quarter
    };
    // Tolerates levels without a message: it gives one three frames to open and presses OK if it
    // did.
    auto dismissMessage = [&] {
        engine.StepFrames(3, kFrame);
        if (GameplayFixture::dialog() && GameplayFixture::dialog()->_Visible)
            GameplayFixture::dialog()->PressOk();
    };
    dismissMessage();
    // Each win adds a quarter, so these three bring the bar to 0.75 and Next goes past the skin
    // dialog. The fourth win below completes it at 1.
    for (int i = 0; i < 3; ++i) {
        win();
        Tap(levelComplete(), "BtnNext");
        EXPECT_FALSE(dialog()._Visible) << "win " << i + 1;
        dismissMessage();
    }
    win();
    EXPECT_TRUE(levelComplete().mShowNewSkinUI);
    Tap(levelComplete(), "BtnNext");
    ASSERT_TRUE(dialog()._Visible);
    EXPECT_EQ(dialog().mSkinId, NormalId(1));
    EXPECT_EQ(dialog().m_SkinImage->sprite, skins().GetNormalItemIcon(NormalId(1)));

    Tap(dialog(), "BtnNoThanks");
    EXPECT_FALSE(dialog()._Visible);
    EXPECT_TRUE(skins().GetNormalItemsLockData()[1]._IsClaimPending);
    // Item 1 is still locked, yet the search for the next skin passes over it because its claim is
    // pending.
    EXPECT_EQ(skins().GetNextItemIdToUnlock(), NormalId(2));
    dismissMessage();
    EXPECT_EQ(game()._GameState, GameState::Running) << "the next level is on";

    win();
    EXPECT_EQ(levelComplete().m_ProgressBarIcon->sprite, skins().GetNormalItemIcon(NormalId(2)));
    // The fifth win counts from zero again, giving 0.25 and not 1.25.
    EXPECT_FLOAT_EQ(vt::Prefs::GetFloat("Progress"), 0.25f) << "a fresh bar for the next skin";
}

}  // namespace
