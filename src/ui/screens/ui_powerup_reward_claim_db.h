// The reward dialog a full reward bar opens: shows the power-up won and lets the player claim one, or two
// after a rewarded video.
#pragma once

#include <cstdint>
#include <string>

#include "platform/event.h"
#include "powerups/reward_info.h"
#include "ui/ui_screen.h"

namespace vt {
class GameObject;
}

namespace vantrel {

struct Reward;
class UINotice;

class UIPowerupRewardClaimDb : public vt::Behaviour<UIPowerupRewardClaimDb, UIScreen> {
public:
    // Shows the offered power-up: its icon as the background sprite, its name as the caption.
    vt::Ref<UIItem> m_PowerUpIcon;
    // The power-up's name and how many the player takes.
    vt::Event<const std::string&, int32_t> OnSingleClaimSelected;
    vt::Event<const std::string&, int32_t> OnMultipleClaimSelected;
    std::string mRewardNameForClaim;
    // Says so when a watch-video button finds no video ready (may be absent).
    vt::Ref<UINotice> m_NoVideoNotice;

    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override;
    // It has no back: the back key stays with it, and the screens beneath never see it.
    bool OnBackKey() override { return true; }

    // Puts the power-up on the dialog (the record goes on the icon item as its data) and shows it.
    void Show(const RewardInfo& powerupInfo);
    // The reward of the claim-twice video.
    void OnRewardVideoComplete(const Reward& reward);
};

}  // namespace vantrel
