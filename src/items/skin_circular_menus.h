// The two skin carousels of the skin store: selecting a skin marks its box (and no box of the other
// carousel) and stores the choice; a declined normal skin can be claimed with a rewarded video.
#pragma once

#include <string>

#include "platform/component.h"

namespace vantrel {

class PremiumSkinBox;
class SkinBox;
class UINotice;
struct Reward;

class SkinsCircularMenu : public vt::Behaviour<SkinsCircularMenu> {
public:
    // The box that shows the selected mark, and the box whose video is running.
    vt::Ref<SkinBox> m_CurrentSkinBox;
    vt::Ref<SkinBox> m_SelectedSkinBoxToClaim;
    // Says so when a video button finds no video ready (may be absent).
    vt::Ref<UINotice> m_NoVideoNotice;

    // Selects an unlocked skin; a locked or claim-pending skin is not selected (its video claims it).
    void OnSkinSelect(SkinBox* selectedSkinBox);
    // Takes the selected mark off this carousel.
    void UnSelect();
    // Asks for a rewarded video for a claim-pending skin; only a watched video changes anything.
    void OnClickWatchAdToClaim(SkinBox* claimSkinBox);
    // The video was watched: the skin is unlocked, selected and stored.
    void OnAdWatchComplete(const Reward& reward);
    void SetDefaultSelected(SkinBox* skinBox) { m_CurrentSkinBox = skinBox; }

private:
    // The skin being claimed, kept apart from the box, which the carousel may hand another skin meanwhile.
    std::string mSkinIdToClaim;
};

class PremiumSkinCircularMenu : public vt::Behaviour<PremiumSkinCircularMenu> {
public:
    vt::Ref<PremiumSkinBox> m_CurrentSkinBox;

    void OnSkinSelect(PremiumSkinBox* selectedSkinBox);
    void UnSelect();
    void SetDefaultSelected(PremiumSkinBox* skinBox) { m_CurrentSkinBox = skinBox; }
};

}  // namespace vantrel
