// The bow-spot lesson: over its own screen, a hand first points at the bow-reposition button, then (once
// it is pressed) at a bow spot; the screen goes as soon as the bow is put on any spot. Seen once: the
// lesson is remembered when the bow first moves, and a level played again after that shows none.
#pragma once

#include <vector>

#include "platform/component.h"

namespace vt {
class Animator;
}

namespace vantrel {

class BowPositionUpdater;
class UIScreen;

class BowRePositionTutorialManager : public vt::Behaviour<BowRePositionTutorialManager> {
public:
    static constexpr const char* kScreenName = "UIBowRepositionTutorial";
    static constexpr const char* kCompletedKey = "BowRepositionTutorial";

    std::vector<vt::Ref<BowPositionUpdater>> m_BowPositionUpdaters;

    template <class F>
    void Fields(F& f) {
        f.ComponentList("m_BowPositionUpdaters", m_BowPositionUpdaters);
    }

    void Start() override;
    // The level going mid-lesson takes the screen with it, so nothing is left over the next level.
    void OnDestroy() override;

    void OnBowRepositionButtonPressedCallback();
    void OnBowAreaSelectedCallback();

private:
    void StopListening();

    vt::Ref<UIScreen> mUIBowRepositionTutorial;
    vt::Ref<vt::Animator> mAnimator;
    bool mListeningToButton = false;
    bool mListeningToSpots = false;
};

}  // namespace vantrel
