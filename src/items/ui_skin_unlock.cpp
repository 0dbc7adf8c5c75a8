/*
 * Runs one unlock offer from opening to the next level. Opening fixes the skin id, which every
 * later step reads from mSkinId; the player's choice or the video's outcome then settles it.
 * Settling hides the dialog, records the result with the skin manager and moves on. The visibility
 * flag tells the video callbacks whether the offer is still open.
 */
#include "items/ui_skin_unlock.h"

#include "ads/reward.h"
#include "core/game_manager.h"
#include "items/skins_manager.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/ui_item.h"
#include "ui/ui_notice.h"
#include "ui/watch_video.h"

namespace vantrel {

void UISkinUnlock::GoToNextLevel() {
    if (GameManager* gm = GameManager::pInstance.get()) gm->GoToNextLevel();
}

void UISkinUnlock::SetVisibility(bool isVisible) {
    SkinsManager* skins = SkinsManager::Instance.get();
    if (isVisible) {
        mSkinId = skins ? skins->GetNextItemIdToUnlock() : std::string();
        if (mSkinId.empty()) {
            vt::Log::Warning("No skin is left to unlock; going on to the next level");
            GoToNextLevel();
            return;
        }
    }
    UIScreen::SetVisibility(isVisible);
    if (!isVisible) return;
    // skins needs no test here: without a manager the id is empty and the method has already
    // returned.
    if (m_SkinImage) m_SkinImage->sprite = skins->GetNormalItemIcon(mSkinId);
    if (m_TxtSkinName) m_TxtSkinName->text = skins->GetNormalItemDisplayName(mSkinId);
}

void UISkinUnlock::OnClick(UIItem* item, const vt::PointerEventData* eventData) {
    UIScreen::OnClick(item, eventData);
    const std::string& name = item->gameObject()->name;
    if (name == "BtnUnlock")
        OnClickClaim();
    else if (name == "BtnNoThanks")
        OnClickNoThanks();
}

void UISkinUnlock::OnClickClaim() {
    // The dialog stays open while the video runs; with no video ready the notice says so and the offer
    // stays as it is.
    vt::Ref<UISkinUnlock> self(this);
    RequestRewardedVideo(
        [self](const Reward& reward) {
            // The dialog may be gone by the time the video ends, so both callbacks test self
            // first.
            if (self) self->OnRewardVideoAdPlayed(reward);
        },
        [self] {
            if (self) self->OnRewardFail();
        },
        m_NoVideoNotice.get());
}

void UISkinUnlock::OnRewardVideoAdPlayed(const Reward& reward) {
    (void)reward;
    // If the back key has already declined the offer, a late outcome must not advance the level a
    // second time.
    if (!_Visible) return;
    if (SkinsManager* skins = SkinsManager::Instance.get()) {
        skins->UnlockNormalSkin(mSkinId);
        skins->pSelectedItemId = mSkinId;
        skins->SaveSelectedItemId();
    }
    SetVisibility(false);
    GoToNextLevel();
}

void UISkinUnlock::OnRewardFail() {
    if (!_Visible) return;
    OnClickNoThanks();
}

bool UISkinUnlock::OnBackKey() {
    OnClickNoThanks();
    return true;
}

void UISkinUnlock::OnClickNoThanks() {
    SetVisibility(false);
    // Hiding leaves mSkinId untouched, so it still names the declined skin here.
    if (SkinsManager* skins = SkinsManager::Instance.get()) skins->SetClaimPending(mSkinId);
    GoToNextLevel();
}

}  // namespace vantrel
