/*
 * Show stores the power-up's name, and both claim paths later send that name out with a count. A
 * plain claim raises its event directly from OnClick, while the doubled claim goes through a
 * rewarded video and ends in OnRewardVideoComplete.
 */
#include "ui/screens/ui_powerup_reward_claim_db.h"

#include "ads/reward_log.h"
#include "platform/game_object.h"
#include "platform/ui/image.h"
#include "ui/ui_item.h"
#include "ui/ui_notice.h"
#include "ui/watch_video.h"

namespace vantrel {

void UIPowerupRewardClaimDb::Show(const RewardInfo& powerupInfo) {
    if (m_PowerUpIcon) {
        if (m_PowerUpIcon->_Background) m_PowerUpIcon->_Background->sprite = powerupInfo._PowerUpIcon;
        m_PowerUpIcon->pText(powerupInfo._PowerupName);
        m_PowerUpIcon->pData(powerupInfo);
    }
    mRewardNameForClaim = powerupInfo._PowerupName;
    SetVisibility(true);
}

void UIPowerupRewardClaimDb::OnClick(UIItem* item, const vt::PointerEventData* eventData) {
    UIScreen::OnClick(item, eventData);
    const std::string& name = item->gameObject()->name;
    if (name == "BtnClaim") {
        OnSingleClaimSelected.Invoke(mRewardNameForClaim, 1);
        SetVisibility(false);
    } else if (name == "BtnClaimX" || name == "BtnWatchVideo") {
        // The reward arrives after this call has returned, so the callback holds a Ref and tests
        // it before it touches the dialog. Until then the dialog stays open.
        vt::Ref<UIPowerupRewardClaimDb> self(this);
        RequestRewardedVideo(
            [self](const Reward& reward) {
                if (self) self->OnRewardVideoComplete(reward);
            },
            {}, m_NoVideoNotice.get());
    }
}

void UIPowerupRewardClaimDb::OnRewardVideoComplete(const Reward& reward) {
    LogRewardEarned(reward);
    OnMultipleClaimSelected.Invoke(mRewardNameForClaim, 2);
    SetVisibility(false);
}

}  // namespace vantrel
