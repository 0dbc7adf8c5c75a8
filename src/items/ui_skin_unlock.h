// The skin-unlock dialog: offers the next normal skin for a rewarded video once the level-complete bar
// is full. Watching unlocks and selects it; declining (or a video without a reward) leaves it claimable
// later. Either way the next level follows.
#pragma once

#include <string>

#include "ui/ui_screen.h"

namespace vt {
class GameObject;
class Image;
class Text;
}  // namespace vt

namespace vantrel {

struct Reward;
class UINotice;

class UISkinUnlock : public vt::Behaviour<UISkinUnlock, UIScreen> {
public:
    vt::Ref<vt::Image> m_SkinImage;
    vt::Ref<vt::Text> m_TxtSkinName;  // may be empty
    // Says so when "Unlock" finds no video ready (may be absent).
    vt::Ref<UINotice> m_NoVideoNotice;

    // The offered skin, taken each time the dialog opens.
    std::string mSkinId;

    // Opening takes the skin manager's next skin to unlock. With none left there is nothing to offer: the
    // dialog stays hidden and the next level starts.
    void SetVisibility(bool isVisible) override;
    // "BtnUnlock" asks for the video, "BtnNoThanks" declines.
    void OnClick(UIItem* item, const vt::PointerEventData* eventData) override;

    void OnClickClaim();
    void OnClickNoThanks();
    // The back key is "No thanks".
    bool OnBackKey() override;
    // The video's two outcomes; either is ignored once the offer is settled (the dialog is hidden).
    void OnRewardVideoAdPlayed(const Reward& reward);
    void OnRewardFail();

private:
    static void GoToNextLevel();
};

}  // namespace vantrel
